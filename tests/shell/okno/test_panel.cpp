// The toolbar's icons and layout, the window icon and the tabs' close gestures on the
// real main window.
#include "kalvotest.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/menu_tabulka.h"
#include "shell/okno/tfh.h"

#include <QAction>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

class TestPanel : public QObject {
    Q_OBJECT
    static QTabWidget* page(TFH& fh) { return fh.findChild<QTabWidget*>(QStringLiteral("Page")); }

private slots:
    void ikonyZMotivu();
    void ikonaOkna();
    void zavreniVpravo_data();
    void zavreniVpravo();
    void zavreniZalozky_data();
    void zavreniZalozky();
};

void TestPanel::ikonyZMotivu()
{
    // Each button shows the theme's icon for the first standard name the theme has, drawn
    // from a scalable source: at a scale of 2 it has twice the pixels, not a blurred copy.
    TestProstredi p;
    TFH fh;
    for (const TlacitkoRadek& t : TlacitkaTabulka()) {
        const QIcon ikona = fh.tlacitko(QString::fromLatin1(t.jmeno))->icon();
        QString jmeno;
        for (const QString& j : QString::fromLatin1(t.ikona).split(u' '))
            if (jmeno.isEmpty() && QIcon::hasThemeIcon(j))
                jmeno = j;
        QVERIFY2(!jmeno.isEmpty(), t.jmeno);   // the installed theme names every button
        QCOMPARE(ikona.name(), jmeno);
        const QPixmap dvojnasobna = ikona.pixmap(QSize(16, 16), 2.0);
        QCOMPARE(dvojnasobna.size(), QSize(32, 32));
        QCOMPARE(ikona.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    }
}

void TestPanel::ikonaOkna()
{
    TestProstredi p;
    TFH fh;
    QVERIFY(!fh.windowIcon().isNull());
    QCOMPARE(fh.windowIcon().pixmap(QSize(128, 128)).size(), QSize(128, 128));
}

void TestPanel::zavreniVpravo_data()
{
    QTest::addColumn<QSize>("velikost");
    QTest::newRow("smallest") << QSize(360, 240);
    QTest::newRow("default") << QSize(472, 310);
    QTest::newRow("wide") << QSize(1200, 700);
}

void TestPanel::zavreniVpravo()
{
    // "Konec s uložením" ends twice the bevel width before the toolbar's right edge, the
    // other two stand 1 pixel apart to its left, all visible at every width.
    QFETCH(QSize, velikost);
    TestProstredi p;
    TFH fh;
    fh.resize(velikost);
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    QToolBar* tb = fh.toolbar();
    const int bevel = tb->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, tb);
    int prava = tb->width() - 2 * bevel;
    for (const char* j : {"SBKonecUloz", "SBKonecBez", "SBZavrit"}) {
        auto* b = tb->findChild<QToolButton*>(QString::fromLatin1(j));
        QVERIFY2(b && b->isVisible(), j);
        const QRect r(b->mapTo(tb, QPoint(0, 0)), b->size());
        QVERIFY2(r.right() + 1 == prava, qPrintable(QStringLiteral("%1 ends at %2, not %3").arg(QLatin1String(j)).arg(r.right() + 1).arg(prava)));
        prava = r.left() - 1;
    }
}

void TestPanel::zavreniZalozky_data()
{
    QTest::addColumn<bool>("prostredni");   // middle click, else the tab's close button
    QTest::addColumn<int>("odpoved");       // to "Uložit změny?"
    QTest::addColumn<int>("zustava");       // tabs left
    QTest::newRow("middle click, discard") << true << int(TlNe) << 1;
    QTest::newRow("middle click, cancel") << true << int(TlZrus) << 2;
    QTest::newRow("close button, discard") << false << int(TlNe) << 1;
    QTest::newRow("close button, cancel") << false << int(TlZrus) << 2;
}

void TestPanel::zavreniZalozky()
{
    // The tab under the mouse closes, not the active one, through the prompts of "Zavřít".
    QFETCH(bool, prostredni);
    QFETCH(int, odpoved);
    QFETCH(int, zustava);
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    fh.resize(600, 400);
    QVERIFY(UkazOkno(fh));
    TMEdit* a = fh.NewMemo(QStringLiteral("a.txt"));
    TMEdit* b = fh.NewMemo(QStringLiteral("b.txt"));
    a->setText(QStringLiteral("zmena"));
    a->DocState = 3;
    QCOMPARE(fh.DejActMemo(), b);
    ZpravaSeam::Skriptuj({odpoved});
    QTabBar* lista = page(fh)->tabBar();
    if (prostredni) {
        QTest::mouseClick(lista, Qt::MiddleButton, Qt::NoModifier, lista->tabRect(0).center());
    } else {
        auto* tlacitko = lista->tabButton(0, QTabBar::RightSide);
        if (!tlacitko)
            tlacitko = lista->tabButton(0, QTabBar::LeftSide);
        QVERIFY(tlacitko);
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }
    QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
    QCOMPARE(ZpravaSeam::Zaznamy().first().text, QStringLiteral("Uložit soubor?"));
    QCOMPARE(fh.pocetMemo(), zustava);
    QCOMPARE(fh.DejMEdit(zustava - 1), b);
}

QTEST_MAIN(TestPanel)
#include "test_panel.moc"
