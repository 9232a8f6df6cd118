// Go to line: the dialog's range, its checks on leaving the field, OK and the history.
#include "editing/hledani/prejit.h"
#include "kalvotest.h"
#include "okno_hledani.h"
#include "settings/historie.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString Radky(int n)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QStringLiteral("řádek %1").arg(i);
    return r.join(u'\r');
}
}  // namespace

class TestPrejit : public QObject {
    Q_OBJECT
private slots:
    void otevreni_data();
    void otevreni();
    void kontrola_data();
    void kontrola();
    void ok_data();
    void ok();
    void zrus();
};

void TestPrejit::otevreni_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kurzor");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("rozmezi");
    const QString t = Radky(250);
    QTest::newRow("250 lines, caret on 17") << t << t.indexOf(QStringLiteral("řádek 17")) + 3 << "17" << "(1-250)";
    QTest::newRow("empty document") << QString() << 0 << "1" << "(1-1)";
    QTest::newRow("after the last line break") << QStringLiteral("a\r") << 2 << "2" << "(1-2)";
}

void TestPrejit::otevreni()
{
    QFETCH(QString, text);
    QFETCH(int, kurzor);
    QFETCH(QString, pole);
    QFETCH(QString, rozmezi);
    TestProstredi p;
    TFH fh;
    Dokument(fh, text)->setSel(kurzor, 0);
    TFGoto d(fh);
    QCOMPARE(d.windowTitle(), QStringLiteral("Přejít na"));
    QCOMPARE(d.ComboBox1->currentText(), pole);
    QCOMPARE(d.Label2->text(), rozmezi);
}

void TestPrejit::kontrola_data()
{
    QTest::addColumn<QString>("zadani");
    QTest::addColumn<QString>("varovani");
    const QString rozmezi = QStringLiteral("Zadané číslo musí být v rozmezí 1-250");
    const QString necislo = QStringLiteral("Toto není přípustné číslo");
    QTest::newRow("0") << "0" << rozmezi;
    QTest::newRow("-3") << "-3" << rozmezi;
    QTest::newRow("251") << "251" << rozmezi;
    QTest::newRow("12a") << "12a" << necislo;
    QTest::newRow("empty") << "" << necislo;
    QTest::newRow("250") << "250" << "";
    QTest::newRow("leading blanks") << "  12" << "";
}

void TestPrejit::kontrola()
{
    QFETCH(QString, zadani);
    QFETCH(QString, varovani);
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = Dokument(fh, Radky(250));
    Obsluha<TFGoto> o([&](TFGoto& d) {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.ComboBox1->setFocus();
        d.ComboBox1->clearEditText();
        QTest::keyClicks(d.ComboBox1->lineEdit(), zadani);
        QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Tab);
        QCOMPARE(Zpravy(), varovani.isEmpty() ? QStringList() : QStringList{varovani});
        QCOMPARE(d.ComboBox1->hasFocus(), !varovani.isEmpty());
        if (!varovani.isEmpty()) {
            // Leaving with a mouse click on OK: the warning again, and the dialog stays.
            QTest::mouseClick(d.BOK, Qt::LeftButton);
            QCOMPARE(Zpravy().size(), 2);
            QVERIFY(d.isVisible());
            // Leaving through "Zruš" does not nag.
            QTest::mouseClick(d.BCancel, Qt::LeftButton);
            QCOMPARE(Zpravy().size(), 2);
            QVERIFY(!d.isVisible());
        }
    });
    fh.Spust(QStringLiteral("MFRadka"));
    QCOMPARE(o.pocet, 1);
    QCOMPARE(m->selStart(), 0);
}

void TestPrejit::ok_data()
{
    QTest::addColumn<QString>("zadani");
    QTest::addColumn<int>("radek");
    QTest::newRow("1") << "1" << 0;
    QTest::newRow("17") << "17" << 16;
    QTest::newRow("last") << "250" << 249;
    QTest::newRow("above N") << "999" << 249;
    QTest::newRow("not a number") << "12a" << 0;
    QTest::newRow("zero") << "0" << 0;
}

void TestPrejit::ok()
{
    QFETCH(QString, zadani);
    QFETCH(int, radek);
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, Radky(250));
    m->setSel(100, 3);
    for (int kolikrat = 0; kolikrat < 2; ++kolikrat) {
        Obsluha<TFGoto> o([&](TFGoto& d) {
            d.ComboBox1->clearEditText();
            QTest::keyClicks(d.ComboBox1->lineEdit(), zadani);
            QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Return);
        });
        fh.Spust(QStringLiteral("MFRadka"));
        QCOMPARE(m->selStart(), m->lineStart(radek));
        QCOMPARE(m->selLength(), 0);
    }
    QVERIFY(Zpravy().isEmpty());
    // Twice the same: one entry, as typed.
    QCOMPARE(HistorieNacti(p.ini(), Ini::Goto), QStringList{zadani});
    QCOMPARE(HistorieCti(p.ini(), Ini::Goto, 2), QString());
}

void TestPrejit::zrus()
{
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, Radky(5));
    m->setSel(3, 0);
    Obsluha<TFGoto> o([](TFGoto& d) {
        QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("4"));
        QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Escape);
    });
    fh.Spust(QStringLiteral("MFRadka"));
    QCOMPARE(o.pocet, 1);
    QCOMPARE(m->selStart(), 3);
    QVERIFY(HistorieNacti(p.ini(), Ini::Goto).isEmpty());
}

QTEST_MAIN(TestPrejit)
#include "test_prejit.moc"
