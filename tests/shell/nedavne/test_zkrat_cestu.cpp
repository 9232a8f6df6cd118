#include "shell/nedavne/zkrat_cestu.h"

#include <QtTest>

class TestZkratCestu : public QObject {
    Q_OBJECT
private slots:
    void zkrat_data()
    {
        QTest::addColumn<int>("sirka");
        QTest::addColumn<QString>("cesta");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("short") << 256 << "/data/a.txt" << "/data/a.txt";
        QTest::newRow("bare drive") << 256 << "C:" << "C:/";
        QTest::newRow("one character") << 256 << "/" << "/";
        QTest::newRow("empty") << 256 << "" << "";
        QTest::newRow("width - 1 whole") << 20 << "/abcdefghijklmn/xyz" << "/abcdefghijklmn/xyz";
        // From the left, the first separator whose tail is shorter than width - 5.
        QTest::newRow("tail from a separator")
            << 20 << "/home/uzivatel/dokumenty/texty/soubor.txt" << "/ho../soubor.txt";
        QTest::newRow("longest such tail") << 30 << "/home/uzivatel/dokumenty/texty/soubor.txt"
                                           << "/ho../texty/soubor.txt";
        QTest::newRow("tail of width - 5 is too long") << 20 << "abcdefghij/klmnopqrstuvwx" << "abc..j/klmnopqrstuvwx";
        QTest::newRow("tail of width - 6") << 20 << "abcdefghij/klmnopqrstuvw" << "abc../klmnopqrstuvw";
        QTest::newRow("no separator") << 20 << "/a/abcdefghijklmnopqrstuvwxyz0123" << "/a/..opqrstuvwxyz0123";
        QTest::newRow("width exactly") << 20 << "/abcdefghijklmnopqrs" << "/ab..defghijklmnopqrs";
        QTest::newRow("separator among the first three ignored") << 20 << "a/bcdefghijklmnopqrstu"
                                                                  << "a/b..fghijklmnopqrstu";
    }
    void zkrat()
    {
        QFETCH(int, sirka);
        QFETCH(QString, cesta);
        QFETCH(QString, vysledek);
        QCOMPARE(ZkratCestu(sirka, cesta), vysledek);
    }
};

QTEST_GUILESS_MAIN(TestZkratCestu)
#include "test_zkrat_cestu.moc"
