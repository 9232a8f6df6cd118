// The recovery record: what is written reads back whole, and a record that is cut,
// changed or made up by someone else is refused, never half believed.
#include "shell/neulozene/neulozeny.h"

#include <QtTest>

namespace {
Neulozeny vzor()
{
    Neulozeny n;
    n.jmeno = QStringLiteral("/tmp/čeština/dopis.txt");
    n.stav = 1;
    n.nacteni = 1;
    n.ulozeni = 4;
    n.konce = 1;
    n.pozice = 7;
    n.poradi = 2;
    n.soubor = {true, true, 2049, 123456, 5, {1700000000, 123456789}, {1700000001, 5}};
    n.text = QByteArrayLiteral("Příliš\ržluťoučký kůň\r");
    return n;
}

QByteArray nahrad(QByteArray b, const QByteArray& co, const QByteArray& cim)
{
    return b.replace(co, cim);
}
}  // namespace

class NeulozenyTest : public QObject {
    Q_OBJECT
private slots:
    void tamAZpet_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<int>("stav");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("soubor");
        QTest::newRow("a file's document") << QStringLiteral("/tmp/a b/č.txt") << 1 << QByteArray("x\ry") << true;
        QTest::newRow("a new document") << QStringLiteral("new.txt") << 3 << QByteArray("nový") << false;
        QTest::newRow("empty text") << QStringLiteral("new.txt") << 3 << QByteArray() << false;
        QTest::newRow("blank line at the end") << QStringLiteral("/x") << 1 << QByteArray("\r\r\n\n") << true;
    }
    void tamAZpet()
    {
        QFETCH(QString, jmeno);
        QFETCH(int, stav);
        QFETCH(QByteArray, text);
        QFETCH(bool, soubor);
        Neulozeny n = vzor();
        n.jmeno = jmeno;
        n.stav = stav;
        n.text = text;
        if (!soubor)
            n.soubor = {};
        Neulozeny zpet;
        QVERIFY(CtiNeulozeny(ZapisNeulozeny(n), zpet));
        QCOMPARE(zpet.jmeno, n.jmeno);
        QCOMPARE(zpet.stav, n.stav);
        QCOMPARE(zpet.nacteni, n.nacteni);
        QCOMPARE(zpet.ulozeni, n.ulozeni);
        QCOMPARE(zpet.konce, n.konce);
        QCOMPARE(zpet.pozice, n.pozice);
        QCOMPARE(zpet.poradi, n.poradi);
        QCOMPARE(zpet.text, n.text);
        QVERIFY(zpet.soubor == n.soubor);
    }

    // A file gone and a file never known are told apart.
    void stavSouboru()
    {
        Neulozeny n = vzor();
        n.soubor = {true, false};
        Neulozeny zpet;
        QVERIFY(CtiNeulozeny(ZapisNeulozeny(n), zpet));
        QVERIFY(zpet.soubor.zjisten && !zpet.soubor.existuje);
    }

    void poskozeny_data()
    {
        const QByteArray d = ZapisNeulozeny(vzor());
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another format") << nahrad(d, "kalvo-neulozeny 1", "kalvo-neulozeny 2");
        QTest::newRow("text cut") << d.left(d.size() - 1);
        QTest::newRow("text longer") << d + 'x';
        QTest::newRow("text changed") << nahrad(d, "kůň", "koň");
        QTest::newRow("state 2") << nahrad(d, "stav 1", "stav 2");
        QTest::newRow("state huge") << nahrad(d, "stav 1", "stav 99999999999999999999");
        QTest::newRow("code page 9") << nahrad(d, "kod 1 4 1", "kod 1 9 1");
        QTest::newRow("code page 3 to save") << nahrad(d, "kod 1 4 1", "kod 1 3 1");
        QTest::newRow("line ends 2") << nahrad(d, "kod 1 4 1", "kod 1 4 2");
        QTest::newRow("code pages missing") << nahrad(d, "kod 1 4 1", "kod 1 4");
        QTest::newRow("negative caret") << nahrad(d, "pozice 7", "pozice -7");
        QTest::newRow("caret beyond int") << nahrad(d, "pozice 7", "pozice 4294967296");
        QTest::newRow("line missing") << nahrad(d, "poradi 2\n", "");
        QTest::newRow("lines swapped") << nahrad(nahrad(d, "poradi 2", "XX"), "pozice 7", "poradi 2").replace("XX", "pozice 7");
        QTest::newRow("nanoseconds out of range") << nahrad(d, "123456789", "1234567890");
        QTest::newRow("file state short") << nahrad(d, " 5\ntext", "\ntext");
        QTest::newRow("odd hex name") << nahrad(d, "jmeno 2f", "jmeno 2");
        QTest::newRow("relative name of a file's document")
            << ZapisNeulozeny([] { Neulozeny n = vzor(); n.jmeno = QStringLiteral("dopis.txt"); return n; }());
        QTest::newRow("name not UTF-8") << nahrad(d, "jmeno 2f", "jmeno 2fff");
        QTest::newRow("no blank line") << nahrad(d, "\n\n", "\n");
        QTest::newRow("text not UTF-8") << ZapisNeulozeny([] { Neulozeny n = vzor(); n.text = "\xC3("; return n; }());
    }
    void poskozeny()
    {
        QFETCH(QByteArray, bajty);
        Neulozeny n;
        QVERIFY(!CtiNeulozeny(bajty, n));
        QVERIFY(n.text.isEmpty());
    }

    // Every cut of a record, at any byte, is refused.
    void kazdeZkraceni()
    {
        const QByteArray d = ZapisNeulozeny(vzor());
        for (qsizetype i = 0; i < d.size(); ++i) {
            Neulozeny n;
            QVERIFY2(!CtiNeulozeny(d.left(i), n), qPrintable(QString::number(i)));
        }
    }
};

QTEST_MAIN(NeulozenyTest)
#include "test_neulozeny.moc"
