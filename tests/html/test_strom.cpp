// The HTML tree panel on the real main window: its state between runs, its contents,
// its double-click, and the two tools of the Html menu that work on the selection.
#include "dialogtest.h"
#include "html/barva_dlg.h"
#include "html/html_menu.h"
#include "html/strom.h"
#include "kalvotest.h"
#include "settings/ini.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"
#include "usertexts/zaznam.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <numeric>

#include <memory>

namespace {
const QString Sip = QStringLiteral(" › ");

void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Every node as "caption › caption = code", depth first.
void Vypis(QTreeWidgetItem* u, const QString& cesta, QStringList& v)
{
    const QString c = cesta.isEmpty() ? u->text(0) : cesta + Sip + u->text(0);
    v << c + QStringLiteral(" = ") + QString::number(u->data(0, Qt::UserRole).toInt());
    for (int i = 0; i < u->childCount(); ++i)
        Vypis(u->child(i), c, v);
}
QStringList Vypis(QTreeWidget* t)
{
    QStringList v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        Vypis(t->topLevelItem(i), QString(), v);
    return v;
}

QTreeWidgetItem* Uzel(QTreeWidget* t, const QString& cesta)
{
    QTreeWidgetItem* u = nullptr;
    for (const QString& cast : cesta.split(Sip)) {
        QTreeWidgetItem* dalsi = nullptr;
        const int n = u ? u->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n && !dalsi; ++i) {
            QTreeWidgetItem* x = u ? u->child(i) : t->topLevelItem(i);
            if (x->text(0) == cast)
                dalsi = x;
        }
        if (!dalsi)
            return nullptr;
        u = dalsi;
    }
    return u;
}

// The splitter set as a drag leaves it: the tree sirka wide, the tabs the rest.
void tahni(QSplitter* s, QTreeWidget* t, int sirka)
{
    QList<int> v = s->sizes();
    const int celkem = std::accumulate(v.begin(), v.end(), 0);
    v.fill(0);
    v[0] = celkem - sirka;
    v[s->indexOf(t)] = sirka;
    s->setSizes(v);
}

// A double-click of the mouse on the node, as the user gives it.
void Dvojklik(QTreeWidget* t, QTreeWidgetItem* u)
{
    for (QTreeWidgetItem* p = u->parent(); p; p = p->parent())
        p->setExpanded(true);
    t->scrollToItem(u);
    const QPoint kde = t->visualItemRect(u).center();
    // The second press of a double-click comes before the double-click event itself.
    QWidget* v = t->viewport();
    QTest::mousePress(v, Qt::LeftButton, {}, kde);
    QTest::mouseRelease(v, Qt::LeftButton, {}, kde);
    QTest::mousePress(v, Qt::LeftButton, {}, kde);
    QMouseEvent dvoj(QEvent::MouseButtonDblClick, kde, v->mapToGlobal(kde), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(v, &dvoj);
    QTest::mouseRelease(v, Qt::LeftButton, {}, kde);
}

// The text of an editor with its selection written as "{...}".
QString SVyberem(TMEdit* m)
{
    QString t = m->text();
    t.insert(m->selStart() + m->selLength(), u'}');
    t.insert(m->selStart(), u'{');
    return t;
}

void Nastav(TMEdit* m, const QString& sVyberem)
{
    QString t = sVyberem;
    const int s = t.indexOf(u'{');
    t.remove(s, 1);
    const int e = t.indexOf(u'}');
    t.remove(e, 1);
    m->setText(t);
    m->setSel(s, e - s);
}

// The window loses and regains the focus, as when the user comes back from a dialog.
void Aktivuj(TFH& fh)
{
    QWidget jiny;
    jiny.show();
    jiny.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&jiny));
    fh.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fh));
}
}  // namespace

class StromTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void start_data();
    void start();
    void sirkaMeziBehy();
    void sirkaBezDokumentu_data();
    void sirkaBezDokumentu();
    void obsah();
    void dvojklik_data();
    void dvojklik();
    void dvojklikBezDokumentu();
    void dvojklikNaprazdno();
    void barva_data();
    void barva();
    void barvaPredvolba();
    void zavorky_data();
    void zavorky();
    void zavorkyKlavesou();
    void vlastniPoAktivaci();
    void plneniPropoustiUdalosti();

private:
    std::unique_ptr<TFH> okno(const TestProstredi& p, const QList<Registrace>& navic = {});
    QTreeWidget* zobrazeny(TFH& fh);
};

void StromTest::cleanup() { BarvaDlgSeam::Konec(); }

std::unique_ptr<TFH> StromTest::okno(const TestProstredi&, const QList<Registrace>& navic)
{
    auto fh = std::make_unique<TFH>(nullptr, Subsystemy() << navic);
    if (!UkazOkno(*fh))
        return nullptr;
    return fh;
}

QTreeWidget* StromTest::zobrazeny(TFH& fh)
{
    if (!JeStromVidet(fh))
        fh.Spust(QStringLiteral("MPHTMLTree"));
    return DejStrom(fh);
}

void StromTest::start_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("videt");
    QTest::addColumn<int>("sirka");
    QTest::newRow("as at the last exit, shown") << QByteArray("[HTMLStrom]\nanone=2\nposlanone=1\nwidth=250\n") << true << 250;
    QTest::newRow("as at the last exit, hidden") << QByteArray("[HTMLStrom]\nanone=2\nposlanone=0\nwidth=250\n") << false << 0;
    QTest::newRow("never, whatever was last") << QByteArray("[HTMLStrom]\nanone=0\nposlanone=1\nwidth=250\n") << false << 0;
    QTest::newRow("always, default width") << QByteArray("[HTMLStrom]\nanone=1\n") << true << 190;
    QTest::newRow("unknown choice") << QByteArray("[HTMLStrom]\nanone=7\nposlanone=1\n") << false << 0;
    QTest::newRow("damaged width") << QByteArray("[HTMLStrom]\nanone=1\nwidth=-40\n") << true << 100;
    QTest::newRow("nothing stored") << QByteArray() << false << 0;
}

void StromTest::start()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, videt);
    QFETCH(int, sirka);
    TestProstredi p;
    Zapis(p.ini(), ini);
    auto fh = okno(p);
    QVERIFY(fh);
    QCOMPARE(JeStromVidet(*fh), videt);
    QAction* prikaz = fh->akce(QStringLiteral("MPHTMLTree"));
    QCOMPARE(prikaz->text(), videt ? QStringLiteral("Skryj HTML &strom") : QStringLiteral("Zobraz HTML &strom"));
    QCOMPARE(prikaz->data().toInt(), videt ? 1 : 0);
    if (!videt)
        return;
    QTreeWidget* t = DejStrom(*fh);
    QTRY_COMPARE(t->width(), sirka);
    QCOMPARE(t->parentWidget()->objectName(), QStringLiteral("RSTP"));
    // The tree stands right of the tabs.
    QVERIFY(t->geometry().left() > fh->findChild<QTabWidget*>(QStringLiteral("Page"))->geometry().right());
    QVERIFY(t->topLevelItemCount() > 0);
}

void StromTest::sirkaMeziBehy()
{
    TestProstredi p;
    Zapis(p.ini(), "[HTMLStrom]\nanone=2\nposlanone=1\nwidth=220\n");
    {
        auto fh = okno(p);
        QVERIFY(fh);
        QTreeWidget* t = DejStrom(*fh);
        QVERIFY(t && JeStromVidet(*fh));
        auto* s = qobject_cast<QSplitter*>(t->parentWidget());
        // Never narrower than 100 pixels.
        tahni(s, t, 40);
        QTRY_COMPARE(t->width(), 100);
        tahni(s, t, 160);
        QTRY_COMPARE(t->width(), 160);
        fh->close();
    }
    QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("width"), 0), 160);
    QCOMPARE(CtiIniLog(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("poslanone"), false), true);
    {
        auto fh = okno(p);
        QVERIFY(fh);
        QTreeWidget* t = DejStrom(*fh);
        QVERIFY(t && JeStromVidet(*fh));
        QTRY_COMPARE(t->width(), 160);
        // Hiding stores the width; Ctrl+F9 flips the command.
        tahni(qobject_cast<QSplitter*>(t->parentWidget()), t, 130);
        QTRY_COMPARE(t->width(), 130);
        QTest::keyClick(fh->DejActMemo()->sciWidget(), Qt::Key_F9, Qt::ControlModifier);
        QVERIFY(!JeStromVidet(*fh));
        QCOMPARE(fh->akce(QStringLiteral("MPHTMLTree"))->text(), QStringLiteral("Zobraz HTML &strom"));
        QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("width"), 0), 130);
        QVERIFY(fh->DejActMemo()->sciWidget()->hasFocus());
        fh->close();
    }
    QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("width"), 0), 130);
    QCOMPARE(CtiIniLog(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("poslanone"), true), false);
}

void StromTest::sirkaBezDokumentu_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::addColumn<int>("sirka");
    QTest::newRow("default width, 1000x700") << QSize(1000, 700) << 190;
    QTest::newRow("stored width, 800x600") << QSize(800, 600) << 200;
    QTest::newRow("wide tree, small window") << QSize(500, 400) << 300;
}

void StromTest::sirkaBezDokumentu()
{
    // Without tabs the tree keeps its width at the right edge, and keeps it when they return.
    QFETCH(QSize, velikost);
    QFETCH(int, sirka);
    TestProstredi p;
    Zapis(p.ini(), "[Nastaveni]\nPrazdny=0\n[HTMLStrom]\nanone=1\n"
                   + (sirka == 190 ? QByteArray() : "width=" + QByteArray::number(sirka) + "\n"));
    auto fh = this->okno(p);
    QVERIFY(fh);
    fh->showNormal();
    fh->resize(velikost);
    QTreeWidget* t = DejStrom(*fh);
    QVERIFY(t && JeStromVidet(*fh));
    const QWidget* s = t->parentWidget();
    const auto uPraveho = [&] { return t->width() == sirka && t->geometry().right() == s->width() - 1; };
    QTRY_VERIFY2(uPraveho(), qPrintable(QStringLiteral("tree %1 px wide at %2 in %3").arg(t->width())
                                            .arg(t->geometry().left()).arg(s->width())));
    for (int kolo = 0; kolo < 2; ++kolo) {
        TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
        QTRY_VERIFY(uPraveho());
        fh->ZrusMemo(m);
        QTRY_VERIFY(uPraveho());
        // The window grows and shrinks without tabs: the space left of the tree follows.
        fh->resize(velikost + QSize(100, 0));
        QTRY_VERIFY(uPraveho());
        fh->resize(velikost);
        QTRY_VERIFY(uPraveho());
    }
    fh->Spust(QStringLiteral("MPHTMLTree"));
    QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("HTMLStrom"), QStringLiteral("width"), 0), sirka);
}

void StromTest::obsah()
{
    TestProstredi p;
    auto fh = okno(p);
    QVERIFY(fh);
    QTreeWidget* t = zobrazeny(*fh);
    QVERIFY(t);
    // The tree follows the menu's rows: every row but separators and the last two items.
    QStringList cekam;
    QStringList cesta;
    const QVector<MenuRadek>& radky = HtmlMenuRadky();
    int posledni = radky.size();
    for (int pocet = 0; pocet < 2;)
        if (radky[--posledni].uroven == 1)
            ++pocet;
    for (int i = 1; i < posledni; ++i) {
        const MenuRadek& r = radky[i];
        cesta.resize(r.uroven - 1);
        if (QByteArray(r.titulek) == "-")
            continue;
        // A node shows the caption as the menu shows it, without its & marks.
        cesta << QString::fromUtf8(r.titulek).remove(u'&');
        cekam << cesta.join(Sip) + QStringLiteral(" = ") + QString::number(r.tag);
    }
    const QStringList je = Vypis(t);
    QCOMPARE(je, cekam);
    QCOMPARE(je.first(), QStringLiteral("Nový dokument = -1"));
    QVERIFY(je.contains(QStringLiteral("Vlastní = 0")));
    QVERIFY(je.contains(QStringLiteral("<BR>zalomení řádku › bez parametrů = 1")));
    QVERIFY(je.contains(QStringLiteral("kód barvy = -2")));
    QCOMPARE(je.last(), QStringLiteral("pryč z označeného: [ , ] = -3"));
    QCOMPARE(Uzel(t, QStringLiteral("Vlastní"))->childCount(), 0);
    for (const QString& r : je)
        QVERIFY2(!r.contains(QLatin1String("Zobrazit")) && !r.startsWith(QLatin1String(" =")), qPrintable(r));
    // Collapsed, and filled afresh at every showing rather than added to.
    QVERIFY(!Uzel(t, QStringLiteral("<TABLE>tabulka"))->isExpanded());
    fh->Spust(QStringLiteral("MPHTMLTree"));
    fh->Spust(QStringLiteral("MPHTMLTree"));
    QCOMPARE(Vypis(DejStrom(*fh)), cekam);
}

void StromTest::dvojklik_data()
{
    QTest::addColumn<QString>("uzel");
    QTest::addColumn<QString>("akce");   // the menu item doing the same; "" for none
    QTest::addColumn<bool>("popis");
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("po");
    QTest::newRow("br bare") << "<BR>zalomení řádku › bez parametrů" << "MTBrBez" << true << "{}" << "<BR>\r{}";
    QTest::newRow("hr submenu") << "<HR>horizontální pruh" << "" << true << "a{b}c" << "a{b}c";
    QTest::newRow("br with parameters, descriptions off")
        << "<BR>zalomení řádku › včetně parametrů" << "MTBrPar" << false << "{}"
        << "<BR [CLEAR=\"left/all/right/none\"]>\r{}</BR>";
    QTest::newRow("br with parameters, descriptions on")
        << "<BR>zalomení řádku › včetně parametrů" << "MTBrPar" << true << "{}"
        << "<BR \r[CLEAR=\"Zadej odkud bude pokračovat text přerušený obrázkem:left/all/right/none\"]\r>\r{}\r</BR>";
    QTest::newRow("nested, selection kept") << "<TABLE>tabulka › <TR>řádek › bez parametrů" << "MTTrBez" << false
                                            << "{x}" << "\r<TR>\r{x}\r</TR>";
    QTest::newRow("plain item") << "Zvýraznění textu › <B>tučně" << "MTB" << true << "a {b} c" << "a <B>{b}</B> c";
    QTest::newRow("brackets tool") << "pryč z označeného: [ , ]" << "MTZavorky" << true << "{[A] [B]}"
                                   << "A B{}";
}

void StromTest::dvojklik()
{
    QFETCH(QString, uzel);
    QFETCH(QString, akce);
    QFETCH(bool, popis);
    QFETCH(QString, pred);
    QFETCH(QString, po);
    TestProstredi p;
    p.bezPrazdneho();
    auto fh = okno(p);
    QVERIFY(fh);
    QTreeWidget* t = zobrazeny(*fh);
    TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
    if (!popis)
        QVERIFY(fh->Spust(QStringLiteral("MTInfoAnoNE")));
    QCOMPARE(fh->akce(QStringLiteral("MTInfoAnoNE"))->isChecked(), popis);
    Nastav(m, pred);
    QTreeWidgetItem* u = Uzel(t, uzel);
    QVERIFY(u);
    Dvojklik(t, u);
    QCOMPARE(SVyberem(m), po);
    QCOMPARE(fh->pocetMemo(), 1);
    QVERIFY(m->sciWidget()->hasFocus());
    if (akce.isEmpty())
        return;
    // The menu's own command gives the same.
    TMEdit* m2 = fh->NewMemo(QStringLiteral("b.htm"));
    Nastav(m2, pred);
    QVERIFY(fh->Spust(akce));
    QCOMPARE(SVyberem(m2), po);
    // Enter on the node, from the keyboard, too.
    TMEdit* m3 = fh->NewMemo(QStringLiteral("c.htm"));
    Nastav(m3, pred);
    t->setCurrentItem(u);
    t->setFocus();
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(SVyberem(m3), po);
}

void StromTest::dvojklikBezDokumentu()
{
    // Only "Nový dokument" works with no document open.
    TestProstredi p;
    p.bezPrazdneho();
    auto fh = okno(p);
    QVERIFY(fh);
    BarvaDlgSeam::Skriptuj({QColor(Qt::red)});
    QTreeWidget* t = zobrazeny(*fh);
    for (const char* c : {"<BR>zalomení řádku › bez parametrů", "<BODY>specifikace těla dokumentu", "kód barvy",
                          "pryč z označeného: [ , ]"}) {
        Dvojklik(t, Uzel(t, QString::fromUtf8(c)));
        QCOMPARE(fh->pocetMemo(), 0);
    }
    QVERIFY(BarvaDlgSeam::Zaznamy().isEmpty());
    Dvojklik(t, Uzel(t, QStringLiteral("Nový dokument")));
    QCOMPARE(fh->pocetMemo(), 1);
    QVERIFY(fh->DejActMemo()->text().startsWith(QLatin1String("<!DOCTYPE HTML")));
    QCOMPARE(fh->DejActMemo()->FileName, QStringLiteral("new.htm"));
}

void StromTest::dvojklikNaprazdno()
{
    // No node selected, or a node whose item has gone since the fill: nothing happens.
    TestProstredi p;
    p.bezPrazdneho();
    const QString hu = p.dir.path() + QStringLiteral("/kalvo_hu.dtn");
    TVlastniZaznam z;
    z.Popis = QStringLiteral("pryč");
    z.Pred = RozdelText(QStringLiteral("X"));
    int pozice = 1;
    QVERIFY(VlozZaznam(pozice, hu, z));
    auto fh = okno(p);
    QVERIFY(fh);
    QTreeWidget* t = zobrazeny(*fh);
    TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
    Nastav(m, QStringLiteral("ab{}"));
    t->setCurrentItem(nullptr);
    t->clearSelection();
    TreeHT1DblClick(*fh);
    QTest::keyClick(t, Qt::Key_Return);
    QTreeWidgetItem* u = Uzel(t, QStringLiteral("Vlastní › pryč"));
    QVERIFY(u);
    QCOMPARE(u->data(0, Qt::UserRole).toInt(), -1001);
    // The text goes and the submenu is rebuilt; the tree keeps its node.
    QVERIFY(QFile::resize(hu, 0));
    fh->stav<VlastniStav>().ObnovVlastni = true;
    fh->ObnovMenu(QStringLiteral("MTVlastni"));
    Dvojklik(t, u);
    QCOMPARE(SVyberem(m), QStringLiteral("ab{}"));
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
}

void StromTest::barva_data()
{
    QTest::addColumn<QColor>("barva");
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("po");
    QTest::newRow("pure red at the caret") << QColor(255, 0, 0) << "x{}y" << "xFF0000{}y";
    QTest::newRow("pure blue over a selection") << QColor(0, 0, 255) << "a{#RRGGBB}b" << "a0000FF{}b";
    QTest::newRow("leading zeros, capitals") << QColor(1, 2, 171) << "{}" << "0102AB{}";
    QTest::newRow("cancelled") << QColor() << "a{b}c" << "a{b}c";
}

void StromTest::barva()
{
    QFETCH(QColor, barva);
    QFETCH(QString, pred);
    QFETCH(QString, po);
    TestProstredi p;
    p.bezPrazdneho();
    auto fh = okno(p);
    QVERIFY(fh);
    TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
    Nastav(m, pred);
    BarvaDlgSeam::Skriptuj({barva});
    QVERIFY(fh->Spust(QStringLiteral("MTBarva")));
    QCOMPARE(SVyberem(m), po);
    QCOMPARE(BarvaDlgSeam::Zaznamy().size(), 1);
    QVERIFY(m->sciWidget()->hasFocus());
}

void StromTest::barvaPredvolba()
{
    // The dialog starts from the colour chosen last; a cancel keeps it.
    TestProstredi p;
    p.bezPrazdneho();
    auto fh = okno(p);
    QVERIFY(fh);
    fh->NewMemo(QStringLiteral("a.htm"));
    BarvaDlgSeam::Skriptuj({QColor(10, 20, 30), QColor(), QColor(Qt::green)});
    for (int i = 0; i < 3; ++i)
        QVERIFY(fh->Spust(QStringLiteral("MTBarva")));
    QCOMPARE(BarvaDlgSeam::Zaznamy(), QList<QColor>({QColor(Qt::black), QColor(10, 20, 30), QColor(10, 20, 30)}));
    QCOMPARE(fh->DejActMemo()->text(), QStringLiteral("0A141E00FF00"));
}

void StromTest::zavorky_data()
{
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("po");
    QTest::newRow("two attributes, outside kept")
        << "[x] <HR {[SIZE=\"2\"] [NOSHADE]}> [y]" << "[x] <HR SIZE=\"2\" NOSHADE{}> [y]";
    QTest::newRow("no brackets") << "a{bc}d" << "abc{}d";
    QTest::newRow("nothing selected") << "[a{}]" << "[a{}]";
    QTest::newRow("nested and unbalanced") << "{[[a]] ]b[}" << "a b{}";
    QTest::newRow("selection edge cuts a pair") << "[a{b] [c}]" << "[ab c{}]";
    QTest::newRow("lines") << "{[A]\r[B]\r}x" << "A\rB\r{}x";
}

void StromTest::zavorky()
{
    QFETCH(QString, pred);
    QFETCH(QString, po);
    TestProstredi p;
    p.bezPrazdneho();
    auto fh = okno(p);
    QVERIFY(fh);
    TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
    Nastav(m, pred);
    m->emptyUndo();
    QVERIFY(fh->Spust(QStringLiteral("MTZavorky")));
    QCOMPARE(SVyberem(m), po);
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
    // One step back restores the text.
    QString puvodni = pred;
    puvodni.remove(u'{').remove(u'}');
    m->undo();
    QCOMPARE(m->text(), puvodni);
}

void StromTest::zavorkyKlavesou()
{
    TestProstredi p;
    p.bezPrazdneho();
    auto fh = okno(p);
    QVERIFY(fh);
    QTest::keyClick(fh.get(), Qt::Key_F6);   // no document: nothing
    QCOMPARE(fh->pocetMemo(), 0);
    TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
    Nastav(m, QStringLiteral("<{[B]}>"));
    QTest::keyClick(m->sciWidget(), Qt::Key_F6);
    QCOMPARE(SVyberem(m), QStringLiteral("<B{}>"));
}

void StromTest::vlastniPoAktivaci()
{
    // The user-text menus rebuild "Vlastní" from the HTML text file while the mark is set.
    TestProstredi p;
    p.bezPrazdneho();
    const QString hu = p.dir.path() + QStringLiteral("/kalvo_hu.dtn");
    auto pridej = [&hu](const QString& text) {
        TVlastniZaznam z;
        z.Popis = text;
        z.Pred = RozdelText(text);
        int pozice = PocetZaznamu(hu) + 1;
        QVERIFY(VlozZaznam(pozice, hu, z));
    };
    pridej(QStringLiteral("první"));
    auto fh = okno(p);
    QVERIFY(fh);
    TMEdit* m = fh->NewMemo(QStringLiteral("a.htm"));
    QTreeWidget* t = zobrazeny(*fh);
    QCOMPARE(Vypis(t).mid(1, 2), QStringList({QStringLiteral("Vlastní = 0"), QStringLiteral("Vlastní › první = -1001")}));

    // A change without the mark is not seen; with it, the next activation rebuilds.
    pridej(QStringLiteral("nové HTML"));
    Aktivuj(*fh);
    QVERIFY(!Uzel(t, QStringLiteral("Vlastní › nové HTML")));
    fh->stav<VlastniStav>().ObnovVlastni = true;
    Aktivuj(*fh);
    QVERIFY(!fh->stav<VlastniStav>().ObnovVlastni);
    QTreeWidgetItem* u = Uzel(t, QStringLiteral("Vlastní › nové HTML"));
    QVERIFY(u);
    QCOMPARE(u->data(0, Qt::UserRole).toInt(), -1002);
    Dvojklik(t, u);
    QCOMPARE(m->text(), QStringLiteral("nové HTML"));

    // A hidden panel is left alone and filled when shown.
    fh->Spust(QStringLiteral("MPHTMLTree"));
    pridej(QStringLiteral("třetí"));
    fh->stav<VlastniStav>().ObnovVlastni = true;
    Aktivuj(*fh);
    QVERIFY(fh->stav<VlastniStav>().ObnovVlastni);
    fh->Spust(QStringLiteral("MPHTMLTree"));
    QVERIFY(Uzel(DejStrom(*fh), QStringLiteral("Vlastní › třetí")));
    QVERIFY(!fh->stav<VlastniStav>().ObnovVlastni);
}

void StromTest::plneniPropoustiUdalosti()
{
    TestProstredi p;
    auto fh = okno(p);
    QVERIFY(fh);
    QTreeWidget* t = zobrazeny(*fh);
    const QStringList cely = Vypis(t);
    QMenu* html = fh->menu(QStringLiteral("MHtml"));

    // Events are handled while the tree fills.
    int behem = -1;
    QTimer::singleShot(0, t, [&] { behem = t->topLevelItemCount(); });
    StromDleMenu(html, t, 2);
    QVERIFY(behem > 0 && behem < t->topLevelItemCount());
    QCOMPARE(Vypis(t), cely);

    // A fill started meanwhile takes over; the tree ends complete, not doubled.
    QTimer::singleShot(0, t, [&] { StromDleMenu(html, t, 2); });
    StromDleMenu(html, t, 2);
    QCOMPARE(Vypis(t), cely);

    // The tree may go while it fills.
    QPointer<QTreeWidget> jiny = new QTreeWidget;
    QTimer::singleShot(0, jiny, [&] { delete jiny.data(); });
    StromDleMenu(html, jiny, 2);
    QVERIFY(!jiny);
}

QTEST_MAIN(StromTest)
#include "test_strom.moc"
