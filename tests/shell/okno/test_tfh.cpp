// The real main window on the offscreen platform.
#include "editing/hledani/hledstav.h"
#include "kalvotest.h"
#include "settings/ini.h"
#include "shell/okno/menu_tabulka.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QAbstractTextDocumentLayout>
#include <QtTest>
#include <sys/stat.h>

class TestTFH : public QObject {
    Q_OBJECT
    static QTabWidget* page(TFH& fh) { return fh.findChild<QTabWidget*>(QStringLiteral("Page")); }
    static void klavesa(TFH& fh, int kombinace)
    {
        const QKeyCombination k = QKeyCombination::fromCombined(kombinace);
        QWidget* cil = fh.DejActMemo() ? fh.DejActMemo()->sciWidget() : static_cast<QWidget*>(&fh);
        QTest::keyClick(cil, k.key(), k.keyboardModifiers());
    }

private slots:
    void tabulkaMenu();
    void cislovaniZalozek();
    void zmenaATitulek();
    void ampersandVeJmene();
    void poziceKurzoru();
    void navigace();
    void zamky();
    void psaniNeprekresluje();
    void obnovaMenu();
    void zakazanaZkratka();
    void bezDokumentu();
    void tlacitkaJakoPolozky();
    void umisteniOkna_data();
    void umisteniOkna();
    void altNepise_data();
    void altNepise();
    void ramNaObrazovce_data();
    void ramNaObrazovce();
    void predani();
    void napoveda_data();
    void napoveda();
    void iniNelzeZapsat();
    void zpravyStartu_data();
    void zpravyStartu();
    void predaniPredStartem();
};

void TestTFH::tabulkaMenu()
{
    // No shortcut may belong to two commands, and every object name is unique, the
    // registered menus' included.
    TestProstredi p;
    TFH fh;
    const QVector<MenuRadek> tabulka = MenuTabulka(fh.prikazy());
    QVERIFY(std::any_of(tabulka.begin(), tabulka.end(), [](const MenuRadek& r) {
        return QByteArray(r.jmeno) == "MTBrBez";
    }));
    QSet<QString> zkratky, jmena;
    for (const MenuRadek& r : tabulka) {
        const QString z = QKeySequence(QString::fromUtf8(r.zkratka)).toString();
        if (!z.isEmpty()) {
            QVERIFY2(!zkratky.contains(z), qPrintable(z));
            zkratky.insert(z);
        }
        const QString j = QString::fromUtf8(r.jmeno);
        if (!j.isEmpty()) {
            QVERIFY2(!jmena.contains(j), qPrintable(j));
            jmena.insert(j);
        }
    }
    for (const TlacitkoRadek& t : TlacitkaTabulka())
        QVERIFY2(fh.akce(QString::fromLatin1(t.prikaz)), t.prikaz);
}

void TestTFH::cislovaniZalozek()
{
    TestProstredi p;
    TFH fh;
    for (int i = 0; i < 3; ++i)
        fh.NewMemo(QStringLiteral("new.txt"));
    QCOMPARE(fh.DejMEdit(2)->objectName(), QStringLiteral("M3"));
    fh.ZrusMemo(fh.DejMEdit(1));
    QCOMPARE(fh.DejNewCisloPage(), 2);
    TMEdit* m = fh.NewMemo(QStringLiteral("x.txt"));
    QCOMPARE(m->objectName(), QStringLiteral("M2"));
    QCOMPARE(fh.DejMEdit(2), m);   // still added at the end
    QCOMPARE(fh.DejActMemo(), m);
    QCOMPARE(fh.windowTitle(), QStringLiteral("Kalvo: x.txt"));
}

void TestTFH::zmenaATitulek()
{
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = fh.NewMemo(QStringLiteral("new.txt"));
    QCOMPARE(m->DocState, 2);
    QTest::keyClicks(m->sciWidget(), QStringLiteral("ab"));
    QCOMPARE(m->DocState, 3);
    QCOMPARE(page(fh)->tabText(0), QStringLiteral("new.txt*"));
    m->undo();
    m->undo();
    QCOMPARE(m->text(), QString());
    QCOMPARE(m->DocState, 3);
    QCOMPARE(page(fh)->tabText(0), QStringLiteral("new.txt*"));
    // A rewrite with the notification detached leaves state and caption alone.
    m->DocState = 0;
    fh.NastavTitulek(m);
    m->OdpojZmeny();
    m->setText(QStringLiteral("x"));
    m->PripojZmeny();
    QCOMPARE(m->DocState, 0);
    QCOMPARE(page(fh)->tabText(0), QStringLiteral("new.txt"));
}

void TestTFH::ampersandVeJmene()
{
    // An '&' of a file name is part of the name: no shortcut mark hides it, and its tab
    // does not take the Alt chord of the letter after it.
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowActive(&fh));
    fh.NewMemo(QStringLiteral("/tmp/Tom&Jerry.txt"));
    TMEdit* b = fh.NewMemo(QStringLiteral("b.txt"));
    klavesa(fh, (Qt::ALT | Qt::Key_J).toCombined());
    QCOMPARE(fh.DejActMemo(), b);
    QCOMPARE(b->text(), QString());
    QCOMPARE(fh.windowTitle(), QStringLiteral("Kalvo: b.txt"));
    fh.AktivujIndex(0);
    QCOMPARE(fh.windowTitle(), QStringLiteral("Kalvo: /tmp/Tom&Jerry.txt"));
}

void TestTFH::poziceKurzoru()
{
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = fh.NewMemo(QStringLiteral("new.txt"));
    fh.AktPozici();
    QCOMPARE(fh.panelPozice()->text(), QStringLiteral("1:1"));
    m->setText(QStringLiteral("prvni\rdruhy\rtreti radek"));
    m->setSel(2, 12 + 3 - 2);   // from line 1 to just before the fourth character of line 3
    fh.AktPozici();
    QCOMPARE(fh.panelPozice()->text(), QStringLiteral("3:4"));
    QVERIFY(fh.tlacitko(QStringLiteral("SBKopirovat"))->isEnabled());
    m->setSel(4, 0);
    fh.AktPozici();
    QCOMPARE(fh.panelPozice()->text(), QStringLiteral("1:5"));
    QVERIFY(!fh.tlacitko(QStringLiteral("SBKopirovat"))->isEnabled());
    fh.ZrusMemo(m);
    QCOMPARE(fh.panelPozice()->text(), QString());
}

void TestTFH::zamky()
{
    TestProstredi p;
    p.bezPrazdneho();
    SkriptKlavesnice k;
    NastavPlatformuKlavesnice(&k);
    TFH fh;
    QVERIFY(UkazOkno(fh));
    fh.NewMemo(QStringLiteral("new.txt"));
    QLabel* caps = nullptr;
    for (QLabel* l : fh.findChildren<QLabel*>())
        if (l->text() == QStringLiteral(" CAPS "))
            caps = l;
    QVERIFY(caps && !caps->isEnabled());
    // Typing asks nothing of the keyboard; the lock key shows the new state.
    k.caps = true;
    const int dotazu = k.dotazu;
    klavesa(fh, Qt::Key_A);
    QCOMPARE(k.dotazu, dotazu);
    QVERIFY(!caps->isEnabled());
    klavesa(fh, Qt::Key_CapsLock);
    QVERIFY(caps->isEnabled());
    NastavPlatformuKlavesnice(nullptr);
}

// Counts the paint events of one widget.
struct Kresleni : QObject {
    int pocet = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        pocet += e->type() == QEvent::Paint;
        return false;
    }
};

void TestTFH::psaniNeprekresluje()
{
    // Typing changes the caret panel and the text, not the tab or the toolbar: a key
    // that set the same tab text or switched a button off and on again repainted them.
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    fh.NewMemo(QStringLiteral("new.txt"));
    klavesa(fh, Qt::Key_A);   // the first key marks the tab and enables undo
    QTest::qWait(50);
    Kresleni zalozka, lista;
    page(fh)->tabBar()->installEventFilter(&zalozka);
    fh.findChild<QToolBar*>(QStringLiteral("SpeedBar1"))->installEventFilter(&lista);
    int zmen = 0;
    for (QToolBar* t : fh.findChildren<QToolBar*>())
        for (QAction* a : t->actions())
            connect(a, &QAction::changed, &fh, [&zmen] { ++zmen; });
    for (int i = 0; i < 3; ++i) {
        klavesa(fh, Qt::Key_B);
        QTest::qWait(20);
    }
    QCOMPARE(zmen, 0);
    QCOMPARE(zalozka.pocet, 0);
    QCOMPARE(lista.pocet, 0);
    QCOMPARE(fh.DejActMemo()->text(), QStringLiteral("abbb"));
}

void TestTFH::navigace()
{
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    fh.NewMemo(QStringLiteral("/a/jedna.txt"));
    fh.NewMemo(QStringLiteral("/a/dva.txt"));
    fh.NewMemo(QStringLiteral("/a/tri.txt"));
    klavesa(fh, QKeyCombination(Qt::AltModifier, Qt::Key_5).toCombined());
    QCOMPARE(fh.aktIndex(), 2);
    klavesa(fh, QKeyCombination(Qt::ControlModifier, Qt::Key_Tab).toCombined());
    QCOMPARE(fh.aktIndex(), 0);
    QCOMPARE(fh.windowTitle(), QStringLiteral("Kalvo: /a/jedna.txt"));
    klavesa(fh, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab).toCombined());
    QCOMPARE(fh.aktIndex(), 2);
    klavesa(fh, QKeyCombination(Qt::AltModifier, Qt::Key_2).toCombined());
    QCOMPARE(fh.aktIndex(), 1);
    QCOMPARE(fh.windowTitle(), QStringLiteral("Kalvo: /a/dva.txt"));
    // The number row by its place: Alt with the Czech layout's "ě" (the key of 3) reaches
    // Alt+3, and Shift+Ctrl with "!" (the key of 1) the insert text key Shift+Ctrl+1,
    // which types nothing while no text stands behind it.
    const struct { Qt::Key klavesa; Qt::KeyboardModifiers mod; quint32 kod; const char* text; int index; } rada[] = {
        {Qt::Key(0x11b), Qt::AltModifier, 12, "\u011b", 2},
        {Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier, 10, "!", -1},
    };
    fh.DE();   // the insert texts' keys are taken at a command-state refresh
    for (const auto& r : rada) {
        fh.AktivujIndex(1);
        QKeyEvent e(QEvent::KeyPress, r.klavesa, r.mod, r.kod, 0, 0, QString::fromUtf8(r.text));
        QApplication::sendEvent(fh.DejActMemo()->sciWidget(), &e);
        QCOMPARE(fh.aktIndex(), r.index < 0 ? 1 : r.index);
        QCOMPARE(fh.DejActMemo()->text(), QString());             // nothing typed
    }
    // Shift+click on the strip closes the active document (unchanged: no prompt).
    QTabBar* lista = page(fh)->tabBar();
    QTest::mouseClick(lista, Qt::LeftButton, Qt::ShiftModifier, lista->tabRect(0).center());
    QCOMPARE(fh.pocetMemo(), 2);
    QCOMPARE(fh.DejMEdit(1)->FileName, QStringLiteral("/a/tri.txt"));
}

void TestTFH::obnovaMenu()
{
    TestProstredi p;
    TFH fh;
    auto zap = [&](const char* j) { return fh.akce(QString::fromLatin1(j))->isEnabled(); };
    fh.ObnovMenu(QStringLiteral("MEdit"));
    QVERIFY(!zap("MERadkaPrycKdyz"));
    QVERIFY(!zap("MEDelete"));
    fh.ObnovMenu(QStringLiteral("MSoubor"));
    QVERIFY(!zap("MSZavrit"));
    QVERIFY(!zap("MSUloz"));
    QVERIFY(zap("MSNovy"));
    fh.ObnovMenu(QStringLiteral("MHled"));
    QVERIFY(!zap("MFFind"));

    TMEdit* m = fh.NewMemo(QStringLiteral("new.txt"));
    fh.ObnovMenu(QStringLiteral("MSoubor"));
    QVERIFY(!zap("MSUloz"));    // state 2
    QVERIFY(!zap("MSZnovu"));
    m->setText(QStringLiteral("x"));
    QCOMPARE(m->DocState, 3);
    fh.ObnovMenu(QStringLiteral("MSoubor"));
    QVERIFY(zap("MSUloz"));
    QVERIFY(!zap("MSZnovu"));
    fh.ObnovMenu(QStringLiteral("MHled"));
    QVERIFY(!zap("MFFindNext"));   // nothing searched yet
    fh.stav<HledStav>().HledText = QStringLiteral("x");
    fh.ObnovMenu(QStringLiteral("MHled"));
    QVERIFY(zap("MFFindNext"));
    fh.ObnovMenu(QStringLiteral("MVzhled"));
    QVERIFY(!zap("MVNacti"));      // only a saved document reloads
    m->DocState = 0;
    fh.ObnovMenu(QStringLiteral("MVzhled"));
    QVERIFY(zap("MVNacti"));
    fh.ObnovMenu(QStringLiteral("MEdit"));
    QVERIFY(zap("MERadkaPrycKdyz"));   // available again once a document is open
}

void TestTFH::zakazanaZkratka()
{
    // Ctrl+Shift+V (capitals) is disabled without a selection: the key must not
    // reach the editor or the command.
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = fh.NewMemo(QStringLiteral("new.txt"));
    m->setText(QStringLiteral("abc"));
    m->setSel(3, 0);
    klavesa(fh, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_V).toCombined());
    QCOMPARE(m->text(), QStringLiteral("abc"));
    QVERIFY(!fh.akce(QStringLiteral("MEPVseVel"))->isEnabled());
    // Ctrl+Insert is the copy command with its layout guard, not Scintilla's own binding:
    // a refused guard copies nothing.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    PisIniText(p.ini(), QStringLiteral("Nastaveni"), QStringLiteral("UlozCZCislo"), QStringLiteral("FFFF"));
    ZpravaSeam::Pridej(TlNe);
    m->selectAll();
    klavesa(fh, QKeyCombination(Qt::ControlModifier, Qt::Key_Insert).toCombined());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x"));
    QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
    klavesa(fh, QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert).toCombined());
    QCOMPARE(m->text(), QStringLiteral("x"));
    // Items not built yet stay disabled: test_prikazy checks every marked row.
    fh.ObnovMenu(QStringLiteral("MPomucky"));
    QVERIFY(fh.akce(QStringLiteral("MPAbout"))->isEnabled());
}

void TestTFH::bezDokumentu()
{
    TestProstredi p;
    PisIniLog(p.ini(), QStringLiteral("Nastaveni"), QStringLiteral("Prazdny"), false);
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QCOMPARE(fh.pocetMemo(), 0);
    QCOMPARE(fh.windowTitle(), QStringLiteral("Kalvo"));
    for (const TlacitkoRadek& t : TlacitkaTabulka()) {
        const QString j = QString::fromLatin1(t.jmeno);
        const bool smi = j == QLatin1String("SBNovy") || j == QLatin1String("SBOtevri");
        QCOMPARE(fh.tlacitko(j)->isEnabled(), smi);
    }
    QVERIFY(!page(fh)->isVisible());
    // "Vlož&it" keeps only its user texts' dialog; its other items need a document.
    fh.ObnovMenu(QStringLiteral("MVlozit"));
    for (QAction* a : fh.menu(QStringLiteral("MVlozit"))->actions())
        if (!a->isSeparator() && a->isVisible())
            QVERIFY2(a->isEnabled() == (a->objectName() == QLatin1String("MIUser")), qPrintable(a->objectName()));
}

void TestTFH::tlacitkaJakoPolozky()
{
    // A button is enabled exactly when the menu item it runs is, in every document state;
    // one marked so also needs a tab.
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    auto porovnej = [&fh](const char* stav) {
        fh.DE();
        for (const TlacitkoRadek& t : TlacitkaTabulka()) {
            QAction* polozka = fh.akce(QString::fromLatin1(t.prikaz));
            fh.ObnovMenu(polozka->property("cesta").toStringList().value(0));
            const bool zap = polozka->isEnabled() && (fh.pocetMemo() > 0 || !(t.priznaky & TpZalozka));
            QVERIFY2(fh.tlacitko(QString::fromLatin1(t.jmeno))->isEnabled() == zap,
                     qPrintable(QString::fromLatin1(t.jmeno) + u' ' + QString::fromLatin1(stav)));
        }
    };
    porovnej("no document");
    TMEdit* m = fh.NewMemo(QStringLiteral("a.htm"));
    porovnej("new document");
    QTest::keyClicks(m->sciWidget(), QStringLiteral("abc"));
    m->setSel(1, 1);
    porovnej("typed, selection");
    m->undo();
    m->setSel(0, 0);
    porovnej("undone, no selection");
}

void TestTFH::umisteniOkna_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QRect>("ocekavano");
    QTest::addColumn<bool>("max");
    QTest::newRow("first start") << QString() << QRect(-1, -1, 472, 310) << false;
    QTest::newRow("stored") << "[Okno]\nState=2\nLeft=40\nTop=50\nWidth=600\nHeight=400\n" << QRect(40, 50, 600, 400)
                            << false;
    QTest::newRow("negative position") << "[okno]\nstate=2\nleft=-30\ntop=-5\nwidth=500\nheight=300\n"
                                       << QRect(0, 0, 500, 300) << false;
    QTest::newRow("maximised") << "[Okno]\nState=1\nLeft=10\nTop=20\nWidth=480\nHeight=320\n"
                               << QRect(10, 20, 480, 320) << true;
    // A stored placement never makes a window larger than the screen or puts it off it.
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("huge size") << "[Okno]\nState=2\nLeft=0\nTop=0\nWidth=2147483647\nHeight=2147483647\n"
                               << plocha << false;
    QTest::newRow("off the screen") << "[Okno]\nState=2\nLeft=99999\nTop=99999\nWidth=480\nHeight=320\n"
                                    << QRect(plocha.right() - 479, plocha.bottom() - 319, 480, 320) << false;
    QTest::newRow("huge and maximised") << "[Okno]\nState=1\nLeft=5\nTop=5\nWidth=99999\nHeight=480\n"
                                        << QRect(-1, -1, plocha.width(), 480) << true;
}

void TestTFH::umisteniOkna()
{
    QFETCH(QString, ini);
    QFETCH(QRect, ocekavano);
    QFETCH(bool, max);
    TestProstredi p;
    if (!ini.isEmpty()) {
        QFile f(p.ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.toUtf8());
    }
    const int ulozenaSirka = CtiIniCislo(p.ini(), QStringLiteral("Okno"), QStringLiteral("Width"), 0);
    TFH fh;
    QCOMPARE(fh.isMaximized() || bool(fh.windowState() & Qt::WindowMaximized), max);
    const QRect normal = max ? fh.normalGeometry() : fh.geometry();
    QCOMPARE(normal.size(), ocekavano.size());
    if (ocekavano.x() >= 0)
        QCOMPARE(fh.pos(), ocekavano.topLeft());
    QVERIFY(UkazOkno(fh));
    fh.close();
    // Closing stores the placement; a maximised window writes only "State".
    QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("Okno"), QStringLiteral("State"), 0), max ? 1 : 2);
    // The frame, which comes on top of the client area, stays on the screen too.
    const int ramu = fh.frameGeometry().width() - fh.width();
    if (!max)
        QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("Okno"), QStringLiteral("Width"), 0),
                 qMin(ocekavano.width(), fh.screen()->availableGeometry().width() - ramu));
    else
        QCOMPARE(CtiIniCislo(p.ini(), QStringLiteral("Okno"), QStringLiteral("Width"), 0), ulozenaSirka);
}

void TestTFH::altNepise_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("modifikatory");
    QTest::addColumn<QString>("napsano");
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+W") << int(Qt::Key_W) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << QString();
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier) << QString();
    QTest::newRow("plain q still types") << int(Qt::Key_Q) << int(Qt::NoModifier) << QStringLiteral("q");
}

void TestTFH::altNepise()
{
    // An Alt chord that no menu or command takes types nothing.
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    QFETCH(QString, napsano);
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowActive(&fh));
    TMEdit* m = fh.DejActMemo();
    QVERIFY(m);
    QTest::keyClick(m->sciWidget(), Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
    QCOMPARE(m->text(), napsano);
    m->DocState = 0;
}

void TestTFH::ramNaObrazovce_data()
{
    // The stored size is the client area's: the frame comes on top of it.
    const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QRect>("ulozeno");
    QTest::newRow("the whole screen") << plocha;
    QTest::newRow("larger than the screen") << QRect(plocha.topLeft(), plocha.size() + QSize(2, 25));
    QTest::newRow("in the bottom right corner") << QRect(plocha.right() - 400, plocha.bottom() - 300, 401, 301);
    QTest::newRow("small, in the middle") << QRect(plocha.center() - QPoint(200, 150), QSize(400, 300));
}

void TestTFH::ramNaObrazovce()
{
    QFETCH(QRect, ulozeno);
    TestProstredi p;
    {
        QFile f(p.ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Okno]\nState=2\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\n")
                    .arg(ulozeno.x()).arg(ulozeno.y()).arg(ulozeno.width()).arg(ulozeno.height()).toUtf8());
    }
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    const QRect plocha = fh.screen()->availableGeometry();
    QTRY_VERIFY2(plocha.contains(fh.frameGeometry()), qPrintable(QStringLiteral("%1x%2").arg(fh.frameGeometry().width())
                                                                     .arg(fh.frameGeometry().height())));
    // A window that fits keeps its stored place and size.
    const QRect ram = fh.frameGeometry();
    if (plocha.contains(ulozeno.marginsAdded(fh.windowHandle()->frameMargins())))
        QCOMPARE(fh.geometry().size(), ulozeno.size());
    else
        QVERIFY(ram.right() == plocha.right() || ram.bottom() == plocha.bottom());
    fh.close();
}

void TestTFH::napoveda_data()
{
    QTest::addColumn<bool>("znovu");   // F1 again after the page was scrolled to its end
    QTest::newRow("first F1") << false;
    QTest::newRow("F1 again") << true;
}

void TestTFH::napoveda()
{
    // The page opens at its topic with the topic's heading whole, and no heading is cut
    // by the top or the bottom edge; it names every code page the editor reads and writes.
    QFETCH(bool, znovu);
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    QVERIFY(fh.Spust(QStringLiteral("MPNapoveda")));
    auto* dlg = fh.findChild<QDialog*>(QStringLiteral("Napoveda"));
    QVERIFY(dlg);
    QVERIFY(QTest::qWaitForWindowExposed(dlg));
    auto* b = dlg->findChild<QTextBrowser*>(QStringLiteral("NapovedaText"));
    QVERIFY(b);
    if (znovu) {
        b->verticalScrollBar()->setValue(b->verticalScrollBar()->maximum());
        QVERIFY(fh.Spust(QStringLiteral("MPNapoveda")));
    }
    const int od = b->verticalScrollBar()->value();
    const int vyska = b->viewport()->height();
    bool tema = false;
    for (QTextBlock k = b->document()->begin(); k.isValid(); k = k.next()) {
        if (k.blockFormat().headingLevel() == 0)
            continue;
        const QRectF r = b->document()->documentLayout()->blockBoundingRect(k).translated(0, -od);
        const bool videt = r.bottom() > 0 && r.top() < vyska;
        QVERIFY2(!videt || (r.top() >= 0 && r.bottom() <= vyska),
                 qPrintable(QStringLiteral("\"%1\" at %2..%3 of %4").arg(k.text()).arg(r.top()).arg(r.bottom()).arg(vyska)));
        for (auto f = k.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().anchorNames().contains(QStringLiteral("info")))
                tema = videt;
    }
    QVERIFY(tema);
    const QString text = b->toPlainText();
    for (const char* stranka : {"Windows 1250", "Kamenický", "Latin 2", "ISO 8859-2", "UTF-8", "UTF-16"})
        QVERIFY2(text.contains(QString::fromUtf8(stranka)), stranka);
}

void TestTFH::predani()
{
    TestProstredi p;
    QFile a(p.dir.filePath(QStringLiteral("a.txt")));
    QVERIFY(a.open(QIODevice::WriteOnly));
    a.write("alfa\r\n");
    a.close();
    PisIniLog(p.ini(), QStringLiteral("Nastaveni"), QStringLiteral("Prazdny"), false);
    TFH fh;
    QVERIFY(UkazOkno(fh));
    // A name without a folder is found in the program folder; a missing file is skipped
    // silently; a folder is named in a message; the same file again is reported as open.
    fh.PrevzitSoubory({"a.txt", QFile::encodeName(p.dir.filePath(QStringLiteral("chybi.txt"))),
                       QFile::encodeName(p.dir.path()), QFile::encodeName(p.dir.filePath(QStringLiteral("a.txt")))});
    QTRY_COMPARE(ZpravaSeam::Zaznamy().size(), 2);
    QCOMPARE(fh.pocetMemo(), 1);
    QCOMPARE(QFileInfo(fh.DejActMemo()->FileName).canonicalFilePath(), QFileInfo(a).canonicalFilePath());
    QCOMPARE(fh.DejActMemo()->text(), QStringLiteral("alfa\r"));
    QVERIFY(ZpravaSeam::Zaznamy().at(0).text.contains(p.dir.path()));
    QCOMPARE(ZpravaSeam::Zaznamy().at(1).text, QStringLiteral("Soubor je již otevřen"));
}

// A settings file that refuses every write: the start files and a hand-over still
// open, each refused write is reported, and the window lives on.
void TestTFH::iniNelzeZapsat()
{
    TestProstredi p;
    QVERIFY(QDir().mkdir(p.ini()));
    QList<QByteArray> jmena;
    for (const char* j : {"a.txt", "b.txt", "c.txt"}) {
        QFile f(p.dir.filePath(QString::fromLatin1(j)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(j);
        jmena << QFile::encodeName(f.fileName());
    }
    TFH fh;
    fh.NastavArgumenty(jmena.mid(0, 2));
    QVERIFY(UkazOkno(fh));
    QCOMPARE(fh.pocetMemo(), 2);
    fh.PrevzitSoubory(jmena.mid(2));
    QTRY_COMPARE(fh.pocetMemo(), 3);
    QCOMPARE(fh.DejActMemo()->text(), QStringLiteral("c.txt"));
    QVERIFY(!ZpravaSeam::Zaznamy().isEmpty());
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        QCOMPARE(z.text, QStringLiteral("Unable to write to %1").arg(p.ini()));
}

void TestTFH::zpravyStartu_data()
{
    QTest::addColumn<QString>("ini");          // "/": the settings file is a folder
    QTest::addColumn<QStringList>("soubory");  // start files: "fifo", "bad name" or a name
    QTest::addColumn<QStringList>("zpravy");   // what the messages say, in order
    const QString zmena = QStringLiteral("Požadované rozložení klávesnice bylo změněno");
    const QString nelze = QStringLiteral("nelze jej otevřít");
    const QString jmeno = QStringLiteral("Název souboru není platný text v UTF-8");
    const QString rozlozeni = QStringLiteral("[Nastaveni]\nPrazdny=0\nUlozCZ=1\nUlozCZCislo=FFFF\n");
    QTest::newRow("a file that cannot be opened") << QString() << QStringList{QStringLiteral("fifo")} << QStringList{nelze};
    QTest::newRow("a name that is no text") << QString() << QStringList{QStringLiteral("bad name")} << QStringList{jmeno};
    QTest::newRow("the layout could not be set") << rozlozeni << QStringList() << QStringList{zmena};
    QTest::newRow("settings cannot be written") << QStringLiteral("/") << QStringList() << QStringList{QStringLiteral("Unable to write to")};
    QTest::newRow("all of them, in order") << rozlozeni << QStringList{QStringLiteral("fifo"), QStringLiteral("a.txt"), QStringLiteral("bad name")}
                                           << QStringList{zmena, nelze, jmeno};
}

void TestTFH::zpravyStartu()
{
    // What the start has to say comes once the window is on the screen, over it, in the
    // order the start meets it.
    QFETCH(QString, ini);
    QFETCH(QStringList, soubory);
    QFETCH(QStringList, zpravy);
    TestProstredi p;
    if (ini == QLatin1String("/")) {
        QVERIFY(QDir().mkdir(p.ini()));
    } else {
        QFile f(p.ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini.isEmpty() ? "[Nastaveni]\nPrazdny=0\n" : ini.toUtf8());
    }
    QList<QByteArray> jmena;
    for (const QString& s : soubory) {
        const QByteArray cesta = QFile::encodeName(p.dir.filePath(s));
        if (s == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(cesta.constData(), 0600), 0);
        else if (s == QLatin1String("bad name"))
            jmena << QFile::encodeName(p.dir.path()) + "/\xff.txt";
        else
            QVERIFY(QFile(p.dir.filePath(s)).open(QIODevice::WriteOnly));
        if (s != QLatin1String("bad name"))
            jmena << cesta;
    }
    TFH fh;
    fh.NastavArgumenty(jmena);
    fh.show();
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
    QTRY_VERIFY(fh.spusteno());
    QStringList texty;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy()) {
        texty << z.text;
        QVERIFY2(z.kotva == &fh && z.kotvaVidet, qPrintable(z.text));
    }
    QCOMPARE(texty.size(), zpravy.size());
    for (int i = 0; i < zpravy.size(); ++i)
        QVERIFY2(texty[i].contains(zpravy[i]), qPrintable(texty[i]));
    // The file that could be opened is open.
    if (soubory.contains(QStringLiteral("a.txt")))
        QCOMPARE(fh.DejActMemo()->FileName, p.dir.filePath(QStringLiteral("a.txt")));
}

void TestTFH::predaniPredStartem()
{
    // A second start's files handed over before the window's own start has run open after
    // the start files, in the order they came.
    TestProstredi p;
    p.bezPrazdneho();
    QList<QByteArray> jmena;
    for (const char* j : {"a.txt", "b.txt", "c.txt"}) {
        QFile f(p.dir.filePath(QString::fromLatin1(j)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        jmena << QFile::encodeName(f.fileName());
    }
    TFH fh;
    fh.NastavArgumenty({jmena[0]});
    fh.show();
    fh.PrevzitSoubory({jmena[1]});
    fh.PrevzitSoubory({jmena[2]});
    QTRY_COMPARE(fh.pocetMemo(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QFile::encodeName(fh.DejMEdit(i)->FileName), jmena[i]);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestTFH t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_tfh.moc"
