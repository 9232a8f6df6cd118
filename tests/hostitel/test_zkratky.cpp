// The one shortcut dispatcher: keys as layouts and Qt deliver them, normalised to the
// item's combination; the refresh first, then the item only when it may run.
#include "hostitel/zkratky.h"

#include <QAction>
#include <QKeyEvent>
#include <QtTest>

class TestZkratky : public QObject {
    Q_OBJECT
private slots:
    void kombinace_data();
    void kombinace();
    void spust();
};

void TestZkratky::kombinace_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("modifikatory");
    QTest::addColumn<uint>("kod");
    QTest::addColumn<int>("ocekavano");
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Backtab is Shift+Tab") << int(Qt::Key_Backtab) << shift << 23u
                                          << (Qt::ShiftModifier | Qt::Key_Tab).toCombined();
    QTest::newRow("Ctrl+Backtab") << int(Qt::Key_Backtab) << (ctrl | shift) << 23u
                                  << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab).toCombined();
    // The Czech layout's "ě" on the key of 3, "!" from Shift on the key of 1, ")" on the key of 0.
    QTest::newRow("Alt and the Czech e-caron") << 0x11b << alt << 12u << (Qt::AltModifier | Qt::Key_3).toCombined();
    QTest::newRow("Ctrl+Shift and an exclamation mark")
        << int(Qt::Key_Exclam) << (ctrl | shift) << 10u
        << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_1).toCombined();
    QTest::newRow("Ctrl and the key of 0") << int(Qt::Key_ParenRight) << ctrl << 19u
                                           << (Qt::ControlModifier | Qt::Key_0).toCombined();
    // Without Ctrl or Alt the row types what the layout says; other keys are left alone.
    QTest::newRow("plain e-caron") << 0x11b << 0 << 12u << QKeyCombination(Qt::Key(0x11b)).toCombined();
    QTest::newRow("Ctrl+Q beside the row") << int(Qt::Key_Q) << ctrl << 24u
                                           << (Qt::ControlModifier | Qt::Key_Q).toCombined();
    QTest::newRow("keypad Ctrl+Insert") << int(Qt::Key_Insert) << (ctrl | int(Qt::KeypadModifier)) << 90u
                                        << (Qt::ControlModifier | Qt::Key_Insert).toCombined();
}

void TestZkratky::kombinace()
{
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    QFETCH(uint, kod);
    QFETCH(int, ocekavano);
    const QKeyEvent e(QEvent::KeyPress, klavesa, Qt::KeyboardModifiers(modifikatory), kod, 0, 0);
    QCOMPARE(Zkratky::Kombinace(&e), ocekavano);
}

void TestZkratky::spust()
{
    Zkratky z;
    QAction stara(QStringLiteral("stará"));
    QAction nova(QStringLiteral("nová"));
    int stare = 0, nove = 0;
    QObject::connect(&stara, &QAction::triggered, &stara, [&stare] { ++stare; });
    QObject::connect(&nova, &QAction::triggered, &nova, [&nove] { ++nove; });
    const QKeyCombination k(Qt::ControlModifier, Qt::Key_1);
    z.Pridej(k, &stara);
    const QKeyEvent cesky(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, 10, 0, 0);
    const QKeyEvent jina(QEvent::KeyPress, Qt::Key_2, Qt::ControlModifier, 11, 0, 0);
    int obnov = 0;
    // An unbound key refreshes nothing.
    QCOMPARE(z.Spust(&jina, [&obnov](QAction*) { ++obnov; }), Zkratky::Vysledek::Nevazana);
    QCOMPARE(obnov, 0);
    // The refresh decides: a disabled item is not run, the key is still taken.
    QCOMPARE(z.Spust(&cesky, [&](QAction* a) { ++obnov; a->setEnabled(false); }), Zkratky::Vysledek::Zakazana);
    QCOMPARE(obnov, 1);
    QCOMPARE(stare, 0);
    // So does the further condition.
    stara.setEnabled(true);
    QCOMPARE(z.Spust(&cesky, [](QAction*) {}, [](QAction*) { return false; }), Zkratky::Vysledek::Zakazana);
    QCOMPARE(stare, 0);
    // A refresh that rebuilds the item: the key runs what it is bound to afterwards.
    QCOMPARE(z.Spust(&cesky, [&](QAction* a) {
        z.Odeber(a);
        z.Pridej(k, &nova);
    }), Zkratky::Vysledek::Spustena);
    QCOMPARE(stare, 0);
    QCOMPARE(nove, 1);
    QCOMPARE(z.klavesy(), QList<int>{k.toCombined()});
}

QTEST_MAIN(TestZkratky)
#include "test_zkratky.moc"
