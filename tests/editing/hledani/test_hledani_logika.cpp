// The word a search is prefilled with, and the reading of a typed line number.
#include "editing/hledani/hledani_logika.h"

#include <QtTest>

class TestHledaniLogika : public QObject {
    Q_OBJECT
private slots:
    void slovo_data();
    void slovo();
    void cislo_data();
    void cislo();
};

void TestHledaniLogika::slovo_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<int>("sloupec");
    QTest::addColumn<QString>("slovo");
    QTest::newRow("inside") << "hello world" << 8 << "world";
    QTest::newRow("at its start") << "hello world" << 6 << "world";
    QTest::newRow("at its end") << "hello world" << 5 << "hello";
    QTest::newRow("end of line") << "hello world" << 11 << "world";
    QTest::newRow("blanks: word before") << "ab  \t  cd" << 4 << "ab";
    QTest::newRow("blanks at line start: word after") << "   cd ef" << 1 << "cd";
    QTest::newRow("czech letters") << "kůň úpěl" << 2 << "kůň";
    QTest::newRow("punctuation ends a word") << "(abc)." << 6 << "abc";
    QTest::newRow("only blanks") << "  \t " << 2 << "";
    QTest::newRow("empty line") << "" << 0 << "";
    QTest::newRow("column past the line") << "abc" << 40 << "abc";
}

void TestHledaniLogika::slovo()
{
    QFETCH(QString, radek);
    QFETCH(int, sloupec);
    QFETCH(QString, slovo);
    QCOMPARE(SlovoUKurzoru(radek, sloupec), slovo);
}

void TestHledaniLogika::cislo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("platne");
    QTest::addColumn<int>("hodnota");
    QTest::newRow("plain") << "17" << true << 17;
    QTest::newRow("leading blanks and sign") << "  -3" << true << -3;
    QTest::newRow("plus") << "+5" << true << 5;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("overflow") << "99999999999" << false << 0;
}

void TestHledaniLogika::cislo()
{
    QFETCH(QString, text);
    QFETCH(bool, platne);
    QFETCH(int, hodnota);
    int n = 0;
    QCOMPARE(CeleCislo(text, n), platne);
    if (platne)
        QCOMPARE(n, hodnota);
}

QTEST_APPLESS_MAIN(TestHledaniLogika)
#include "test_hledani_logika.moc"
