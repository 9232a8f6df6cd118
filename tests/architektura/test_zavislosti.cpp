// Which parts of the tree may include which: the common pieces and the code-page logic
// stand alone, the editor control knows no window, and features reach the main window
// only through the host interface and each other only through their public headers.
// The window's folder names no menu item or button of another subsystem.
#include <QDirIterator>
#include <QHash>
#include <QSet>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QStringList funkce = {QStringLiteral("editing/"), QStringLiteral("html/"), QStringLiteral("usertexts/"), QStringLiteral("clipboard/"), QStringLiteral("spelling/"), QStringLiteral("settings/")};

// What a feature may include of the window's own folder; the host folder is open to all.
const QStringList hostitel = {QStringLiteral("shell/okno/umisteni.h")};

// What a feature may include of another feature.
const QStringList verejne = {QStringLiteral("clipboard/schranka.h"), QStringLiteral("settings/ini.h"),       QStringLiteral("settings/schema.h"),
                             QStringLiteral("settings/historie.h"),  QStringLiteral("settings/klavesnice.h"), QStringLiteral("settings/nastaveni.h"),
                             QStringLiteral("html/html_prikazy.h"),  QStringLiteral("html/strom.h"),
                             QStringLiteral("editing/zamena.h"),     QStringLiteral("usertexts/zaznam.h"),   QStringLiteral("editing/pismena.h")};

// Code-page logic: the tables, loading and saving passes, safe writing and its journal.
bool jeKodovaLogika(const QString& soubor)
{
    static const QRegularExpression re(QStringLiteral("^(common/(kodovani|zapis|obnova|posix_io|po_kusech|predani)|shell/dokumenty/(nacteni|rozpoznani|bigramy_cs|ulozeni))\\.(h|cpp|inc)$"));
    return re.match(soubor).hasMatch();
}

QString oblast(const QString& cesta)
{
    for (const QString& f : funkce)
        if (cesta.startsWith(f))
            return f;
    return QString();
}

// Why soubor (a path under kalvo/) may not include hlavicka, or an empty string.
QString poruseni(const QString& soubor, const QString& hlavicka)
{
    if (soubor.startsWith(u"common/") && !hlavicka.startsWith(u"common/"))
        return QStringLiteral("the common pieces include only each other");
    if (jeKodovaLogika(soubor) && !jeKodovaLogika(hlavicka))
        return QStringLiteral("the code-page logic includes only itself");
    if (soubor.startsWith(u"shell/editor/") && !hlavicka.startsWith(u"shell/editor/"))
        return QStringLiteral("the editor control knows nothing of the rest");
    if (soubor.startsWith(u"hostitel/") && hlavicka.startsWith(u"shell/okno/"))
        return QStringLiteral("the host interface knows no window");
    if (soubor.startsWith(u"shell/okno/") && !oblast(hlavicka).isEmpty() && !hlavicka.startsWith(u"settings/"))
        return QStringLiteral("the window takes features through the registry, menus too");
    if (soubor.startsWith(u"shell/dokumenty/") && hlavicka == u"shell/okno/tfh.h")
        return QStringLiteral("the file commands use the host interface");
    const QString moje = oblast(soubor);
    if (moje.isEmpty())
        return QString();
    if (hlavicka.startsWith(u"shell/okno/") && !hostitel.contains(hlavicka))
        return QStringLiteral("features use the host interface, not the window");
    const QString jeho = oblast(hlavicka);
    if (!jeho.isEmpty() && jeho != moje && !verejne.contains(hlavicka))
        return QStringLiteral("features use another feature's public header only");
    return QString();
}
// The headers a source includes by a quoted path.
QStringList vlozene(const QString& text)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList h;
    for (auto m = include.globalMatch(text); m.hasNext();)
        h << m.next().captured(1);
    return h;
}

// The groups of nodes that reach each other through graf's edges, each sorted and
// joined by ", "; groups in order.
QStringList cyklyGrafu(const QHash<QString, QSet<QString>>& graf)
{
    auto dosah = [&graf](const QString& od) {
        QSet<QString> videno;
        QStringList cesta{od};
        while (!cesta.isEmpty())
            for (const QString& dal : graf.value(cesta.takeLast()))
                if (!videno.contains(dal)) {
                    videno.insert(dal);
                    cesta << dal;
                }
        return videno;
    };
    QHash<QString, QSet<QString>> dosahy;
    for (auto it = graf.constBegin(); it != graf.constEnd(); ++it)
        dosahy.insert(it.key(), dosah(it.key()));
    QSet<QString> skupiny;
    for (auto it = dosahy.constBegin(); it != dosahy.constEnd(); ++it) {
        if (!it.value().contains(it.key()))
            continue;   // on no cycle
        QStringList s;
        for (const QString& j : it.value())
            if (dosahy.value(j).contains(it.key()))
                s << j;
        s.sort();
        skupiny.insert(s.join(u", "_qs));
    }
    QStringList v(skupiny.begin(), skupiny.end());
    v.sort();
    return v;
}

// The quoted names in text that are items (menu rows, toolbar buttons) but not own.
QStringList cizePolozky(const QString& text, const QSet<QString>& polozky, const QSet<QString>& vlastni)
{
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z]\\w*)\""));
    QStringList cizi;
    for (auto m = literal.globalMatch(text); m.hasNext();) {
        const QString j = m.next().captured(1);
        if (polozky.contains(j) && !vlastni.contains(j))
            cizi << j;
    }
    return cizi;
}

// Every .h and .cpp under kalvo/, by its path there.
QHash<QString, QString> zdroje()
{
    const QString koren = QStringLiteral(KALVO_ZDROJE "/kalvo/");
    QHash<QString, QString> vse;
    QDirIterator it(koren, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        QFile f(cesta);
        if (f.open(QIODevice::ReadOnly))
            vse.insert(cesta.mid(koren.size()), QString::fromUtf8(f.readAll()));
    }
    return vse;
}
}  // namespace

class TestZavislosti : public QObject {
    Q_OBJECT
private slots:
    void pravidla_data();
    void pravidla();
    void strom();
    void cykly_data();
    void cykly();
    void slozkyBezCyklu();
    void cizi_data();
    void cizi();
    void polozkyVOkne();
};

void TestZavislosti::pravidla_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("hlavicka");
    QTest::addColumn<bool>("smi");
    QTest::newRow("common -> window") << "common/zpravadlg.cpp" << "shell/okno/tfh.h" << false;
    QTest::newRow("common -> common") << "common/zpravadlg.cpp" << "common/zpravadlg.h" << true;
    QTest::newRow("code page -> settings") << "common/kodovani.cpp" << "settings/ini.h" << false;
    QTest::newRow("code page -> editor") << "shell/dokumenty/ulozeni.cpp" << "shell/editor/tmedit.h" << false;
    QTest::newRow("loader -> pieces") << "shell/dokumenty/nacteni.cpp" << "common/po_kusech.h" << true;
    QTest::newRow("file commands -> window") << "shell/dokumenty/soubory.cpp" << "shell/okno/tfh.h" << false;
    QTest::newRow("editor -> window") << "shell/editor/tmedit.cpp" << "hostitel/hostitel.h" << false;
    QTest::newRow("feature -> window") << "html/html_prikazy.cpp" << "shell/okno/tfh.h" << false;
    QTest::newRow("window -> a feature's menu") << "shell/okno/menu_tabulka.cpp" << "html/html_menu.h" << false;
    QTest::newRow("window -> settings") << "shell/okno/tfh.cpp" << "settings/ini.h" << true;
    QTest::newRow("feature -> menu table") << "editing/edit_prikazy.cpp" << "shell/okno/menu_tabulka.h" << false;
    QTest::newRow("feature -> host") << "spelling/kontrola.cpp" << "hostitel/hostitel.h" << true;
    QTest::newRow("feature -> file dialog") << "html/novy_html.cpp" << "hostitel/soubor_dlg.h" << true;
    QTest::newRow("host -> window") << "hostitel/prikazy.cpp" << "shell/okno/tfh.h" << false;
    QTest::newRow("feature -> other's internals") << "html/strom.cpp" << "editing/hledani/hledani.h" << false;
    QTest::newRow("feature -> other's entry") << "editing/edit_prikazy.cpp" << "clipboard/schranka.h" << true;
    QTest::newRow("html -> replace loop") << "html/nastroje.cpp" << "editing/zamena.h" << true;
    QTest::newRow("user texts -> tree mark") << "usertexts/menu.cpp" << "html/strom.h" << true;
    QTest::newRow("feature -> own") << "editing/hledani/hled.cpp" << "editing/hledani/hledani.h" << true;
}

void TestZavislosti::pravidla()
{
    QFETCH(QString, soubor);
    QFETCH(QString, hlavicka);
    QFETCH(bool, smi);
    QCOMPARE(poruseni(soubor, hlavicka).isEmpty(), smi);
}

void TestZavislosti::strom()
{
    QStringList chyby;
    const QHash<QString, QString> vse = zdroje();
    for (auto it = vse.constBegin(); it != vse.constEnd(); ++it)
        for (const QString& h : vlozene(it.value())) {
            const QString proc = poruseni(it.key(), h);
            if (!proc.isEmpty())
                chyby << it.key() + u" -> "_qs + h + u": "_qs + proc;
        }
    QVERIFY(vse.size() > 50);   // the tree was found
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
}

void TestZavislosti::cykly_data()
{
    // Edges "a>b": folder a includes a header of folder b.
    QTest::addColumn<QString>("hrany");
    QTest::addColumn<QStringList>("ocekavano");
    QTest::newRow("two folders") << QStringLiteral("a>b b>a") << QStringList{QStringLiteral("a, b")};
    QTest::newRow("a ring of three") << QStringLiteral("a>b b>c c>a x>a") << QStringList{QStringLiteral("a, b, c")};
    QTest::newRow("a chain") << QStringLiteral("a>b b>c a>c") << QStringList();
    QTest::newRow("two rings joined one way")
        << QStringLiteral("a>b b>a c>d d>c a>c") << QStringList{QStringLiteral("a, b"), QStringLiteral("c, d")};
}

void TestZavislosti::cykly()
{
    QFETCH(QString, hrany);
    QFETCH(QStringList, ocekavano);
    QHash<QString, QSet<QString>> graf;
    for (const QString& h : hrany.split(u' '))
        graf[h.section(u'>', 0, 0)].insert(h.section(u'>', 1));
    QCOMPARE(cyklyGrafu(graf), ocekavano);
}

void TestZavislosti::slozkyBezCyklu()
{
    // A folder is the directory under kalvo/ that holds the file.
    const QHash<QString, QString> vse = zdroje();
    QHash<QString, QSet<QString>> graf;
    for (auto it = vse.constBegin(); it != vse.constEnd(); ++it) {
        const QString slozka = it.key().section(u'/', 0, -2);
        for (const QString& h : vlozene(it.value())) {
            const QString jeho = h.section(u'/', 0, -2);
            if (h.contains(u'/') && jeho != slozka)
                graf[slozka].insert(jeho);
        }
    }
    QVERIFY(graf.value(QStringLiteral("shell/okno")).contains(QStringLiteral("shell/editor")));   // the tree was read
    const QStringList c = cyklyGrafu(graf);
    QVERIFY2(c.isEmpty(), qPrintable(u"folders including each other: "_qs + c.join(u"; "_qs)));
}

void TestZavislosti::cizi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ocekavano");
    QTest::newRow("another's button") << QStringLiteral("if (j == QLatin1String(\"SBUloz\"))")
                                      << QStringList{QStringLiteral("SBUloz")};
    QTest::newRow("another's item") << QStringLiteral("Spust(QStringLiteral(\"MSNovy\"));")
                                    << QStringList{QStringLiteral("MSNovy")};
    QTest::newRow("own command") << QStringLiteral("p.prikaz(QStringLiteral(\"MKMax\"), f);") << QStringList();
    QTest::newRow("no item") << QStringLiteral("setObjectName(QStringLiteral(\"Page\"));") << QStringList();
}

void TestZavislosti::cizi()
{
    QFETCH(QString, text);
    QFETCH(QStringList, ocekavano);
    const QSet<QString> polozky{QStringLiteral("SBUloz"), QStringLiteral("MSNovy"), QStringLiteral("MKMax")};
    QCOMPARE(cizePolozky(text, polozky, {QStringLiteral("MKMax")}), ocekavano);
}

void TestZavislosti::polozkyVOkne()
{
    // Items are the menu rows {level, "name", ...} and the toolbar rows {"SB...", ...};
    // the window's own are those its folder registers. The menu table declares them all.
    static const QRegularExpression radek(QStringLiteral("\\{\\s*\\d+,\\s*\"([A-Za-z]\\w*)\""));
    static const QRegularExpression tlacitko(QStringLiteral("\\{\\s*\"(SB\\w+)\""));
    static const QRegularExpression registrace(
        QStringLiteral("(?:prikaz|obnova)\\(\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
    const QString tabulka = QStringLiteral("shell/okno/menu_tabulka.cpp");
    const QHash<QString, QString> vse = zdroje();
    QSet<QString> polozky, vlastni;
    for (auto it = vse.constBegin(); it != vse.constEnd(); ++it) {
        for (const QRegularExpression* re : {&radek, &tlacitko})
            for (auto m = re->globalMatch(it.value()); m.hasNext();)
                polozky.insert(m.next().captured(1));
        if (it.key().startsWith(u"shell/okno/"))
            for (auto m = registrace.globalMatch(it.value()); m.hasNext();)
                vlastni.insert(m.next().captured(1));
    }
    QVERIFY(polozky.contains(QStringLiteral("MECopy")) && polozky.contains(QStringLiteral("SBUloz"))
            && polozky.contains(QStringLiteral("MTBrBez")));
    QVERIFY(vlastni.contains(QStringLiteral("MKMax")));
    QStringList chyby;
    for (auto it = vse.constBegin(); it != vse.constEnd(); ++it)
        if (it.key().startsWith(u"shell/okno/") && it.key() != tabulka)
            for (const QString& j : cizePolozky(it.value(), polozky, vlastni))
                chyby << it.key() + u": "_qs + j;
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestZavislosti)
#include "test_zavislosti.moc"
