// The command registry as subsystems use it, on the real main window.
#include "kalvotest.h"
#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"
#include "shell/okno/menu_tabulka.h"
#include "shell/okno/tfh.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

class TestPrikazy : public QObject {
    Q_OBJECT
    static void klavesa(TFH& fh, QKeyCombination k)
    {
        QWidget* cil = fh.DejActMemo() ? fh.DejActMemo()->sciWidget() : static_cast<QWidget*>(&fh);
        QTest::keyClick(cil, k.key(), k.keyboardModifiers());
    }

private slots:
    void radkyAPrikazy();
    void obnovyVPoradi();
    void potrebaDokumentu();
    void hooky();
    void nabidkaOdjinud();
    void polozkyZaBehu();
    void jedenStavNaZmenu();
};

void TestPrikazy::radkyAPrikazy()
{
    // Every command has a row; every row has a command or says it is not built yet.
    TestProstredi p;
    TFH fh;
    QVERIFY2(fh.prikazy().dvojite().isEmpty(), qPrintable(fh.prikazy().dvojite().join(u' ')));
    QSet<QString> radky;
    const QVector<MenuRadek> t = MenuTabulka(fh.prikazy());
    for (int i = 0; i < t.size(); ++i) {
        const MenuRadek& r = t[i];
        const QString jmeno = QString::fromUtf8(r.jmeno);
        radky.insert(jmeno);
        const bool podmenu = i + 1 < t.size() && t[i + 1].uroven > r.uroven;
        if (r.uroven == 0 || podmenu || jmeno.isEmpty() || QByteArray(r.titulek) == "-")
            continue;
        const bool prikaz = fh.prikazy().najdi(jmeno) != nullptr;
        const bool nehotovo = r.priznaky & MpNehotovo;
        QVERIFY2(prikaz != nehotovo, qPrintable(jmeno + (prikaz ? u" has a command and the not-built mark"_qs
                                                               : u" has neither a command nor the not-built mark"_qs)));
        if (nehotovo) {
            fh.ObnovMenu(fh.akce(jmeno)->property("cesta").toStringList().value(0));
            QVERIFY2(!fh.akce(jmeno)->isEnabled(), qPrintable(jmeno));
        }
    }
    for (const QString& j : fh.prikazy().jmena())
        QVERIFY2(radky.contains(j), qPrintable(j + u" has no menu row"_qs));
}

void TestPrikazy::obnovyVPoradi()
{
    // Two subsystems refresh one menu and one submenu; the submenu's run when one of its
    // items is dispatched by its shortcut, after the menu's.
    TestProstredi p;
    p.bezPrazdneho();
    QStringList beh;
    auto test = [&beh](Prikazy& r) {
        r.obnova(QStringLiteral("MVzhled"), [&beh](Hostitel&) { beh << QStringLiteral("A"); });
        r.obnova(QStringLiteral("MVzhled"), [&beh](Hostitel&) { beh << QStringLiteral("B"); });
        r.obnova(QStringLiteral("MVNacti"), [&beh](Hostitel&) { beh << QStringLiteral("sub"); });
    };
    TFH fh(nullptr, Subsystemy() << test);
    fh.ObnovMenu(QStringLiteral("MVzhled"));
    QCOMPARE(beh, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    beh.clear();
    fh.NewMemo(QStringLiteral("a.txt"));
    klavesa(fh, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_W));   // MVNacti0
    QCOMPARE(beh, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("sub")}));
}

void TestPrikazy::potrebaDokumentu()
{
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    // Without a document a command that needs one is disabled and does nothing.
    fh.ObnovMenu(QStringLiteral("MEdit"));
    QVERIFY(!fh.akce(QStringLiteral("MEselAll"))->isEnabled());
    QVERIFY(!fh.Spust(QStringLiteral("MEselAll")));
    TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
    m->setText(QStringLiteral("abc"));
    m->setSel(0, 0);
    // A selection is needed for copy: the item follows it.
    fh.ObnovMenu(QStringLiteral("MEdit"));
    QVERIFY(fh.akce(QStringLiteral("MEselAll"))->isEnabled());
    QVERIFY(!fh.akce(QStringLiteral("MECopy"))->isEnabled());
    QVERIFY(fh.Spust(QStringLiteral("MEselAll")));
    QCOMPARE(m->selLength(), 3);
    fh.ObnovMenu(QStringLiteral("MEdit"));
    QVERIFY(fh.akce(QStringLiteral("MECopy"))->isEnabled());
}

void TestPrikazy::hooky()
{
    TestProstredi p;
    const QString soubor = p.dir.filePath(QStringLiteral("start.txt"));
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QStringList beh;
    auto test = [&beh](Prikazy& r) {
        r.poStartu([&beh](Hostitel& h) { beh << QStringLiteral("start %1").arg(h.pocetMemo()); });
        r.priAktivaci([&beh](Hostitel&) { beh << QStringLiteral("aktivace"); });
        r.priZavreni([&beh](Hostitel& h) { beh << QStringLiteral("zavreni %1").arg(h.pocetMemo()); });
    };
    {
        TFH fh(nullptr, Subsystemy() << test);
        fh.NastavArgumenty({QFile::encodeName(soubor)});
        QVERIFY(UkazOkno(fh));
        // After the start files are open.
        QCOMPARE(beh.value(0), QStringLiteral("start 1"));
        fh.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fh));
        QTRY_VERIFY(beh.contains(QStringLiteral("aktivace")));
        fh.close();
    }
    // Closing hooks run before the tabs close.
    QCOMPARE(beh.last(), QStringLiteral("zavreni 1"));
}

void TestPrikazy::nabidkaOdjinud()
{
    // A registered menu takes the table's place for it; an unfilled place is left out,
    // and a menu registered twice is a fault.
    TestProstredi p;
    {
        TFH fh(nullptr, {});
        QVERIFY(!fh.menu(QStringLiteral("MHtml")));
        QVERIFY(fh.menu(QStringLiteral("MPomucky")));
    }
    static const QVector<MenuRadek> radky = {
        {0, "MHtml", "&Zkouška", "", "", 0, MpZadny},
        {1, "MTZkouska", "Položka", "", "", 0, MpZadny},
    };
    int spusteno = 0;
    auto test = [&spusteno](Prikazy& r) {
        r.nabidka(radky);
        r.prikaz(QStringLiteral("MTZkouska"), [&spusteno](Hostitel&) { ++spusteno; });
    };
    TFH fh(nullptr, {test});
    QMenu* m = fh.menu(QStringLiteral("MHtml"));
    QVERIFY(m);
    QCOMPARE(m->title(), QStringLiteral("&Zkouška"));
    QCOMPARE(m->actions().size(), 1);
    // Between the history and the tools, as the table says.
    const QList<QAction*> lista = fh.menuBar()->actions();
    QCOMPARE(lista.indexOf(m->menuAction()), lista.indexOf(fh.menu(QStringLiteral("MPomucky"))->menuAction()) - 1);
    QVERIFY(fh.Spust(QStringLiteral("MTZkouska")));
    QCOMPARE(spusteno, 1);
    Prikazy dvakrat;
    dvakrat.nabidka(radky);
    dvakrat.nabidka(radky);
    QCOMPARE(dvakrat.dvojite(), QStringList{QStringLiteral("MHtml")});
}

void TestPrikazy::polozkyZaBehu()
{
    // Items made at run time: their shortcut works at once in an editor that was open
    // before, it is Scintilla's no longer, and a rebuild in the menu's refresh is safe.
    TestProstredi p;
    p.bezPrazdneho();
    int spusteno = 0;
    QPointer<QAction> polozka;
    const QKeySequence zkratka(QStringLiteral("Ctrl+L"));   // Scintilla's "cut line"
    auto postav = [&](Hostitel& h) {
        if (polozka)
            h.OdeberPolozku(polozka);
        polozka = h.PridejPolozku(h.menu(QStringLiteral("MVlozit")), nullptr, QStringLiteral("pokus"), zkratka,
                                  [&spusteno](Hostitel&) { ++spusteno; });
    };
    auto test = [&](Prikazy& r) { r.obnova(QStringLiteral("MVlozit"), postav); };
    TFH fh(nullptr, Subsystemy() << test);
    TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
    m->setText(QStringLiteral("radek\rdalsi"));
    m->setSel(0, 0);
    fh.ObnovMenu(QStringLiteral("MVlozit"));
    QVERIFY(polozka);
    QCOMPARE(polozka->shortcut(), zkratka);
    klavesa(fh, QKeyCombination(Qt::ControlModifier, Qt::Key_L));
    QCOMPARE(spusteno, 1);
    QCOMPARE(m->text(), QStringLiteral("radek\rdalsi"));
    // An editor opened later has no binding for the key either.
    TMEdit* n = fh.NewMemo(QStringLiteral("b.txt"));
    n->setText(QStringLiteral("x"));
    klavesa(fh, QKeyCombination(Qt::ControlModifier, Qt::Key_L));
    QCOMPARE(spusteno, 2);
    QCOMPARE(n->text(), QStringLiteral("x"));
    // Removed, the item neither runs nor leaves its key behind in the dispatch.
    fh.OdeberPolozku(polozka);
    QVERIFY(!polozka);
    const int predtim = spusteno;
    fh.Spust(QStringLiteral("MIDatum"));
    QCOMPARE(spusteno, predtim);
}

void TestPrikazy::jedenStavNaZmenu()
{
    // A typed character refreshes the command state once.
    TestProstredi p;
    p.bezPrazdneho();
    int stavu = 0;
    auto test = [&stavu](Prikazy& r) { r.priStavu([&stavu](Hostitel&) { ++stavu; }); };
    TFH fh(nullptr, Subsystemy() << test);
    TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
    QApplication::processEvents();
    stavu = 0;
    QTest::keyClick(m->sciWidget(), Qt::Key_A);
    QApplication::processEvents();
    QCOMPARE(stavu, 1);
    QCOMPARE(m->DocState, 3);
}

QTEST_MAIN(TestPrikazy)
#include "test_prikazy.moc"
