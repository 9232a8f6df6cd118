// The options both programs answer before they start, and what stays a file name.
#include "common/volby.h"

#include <QtTest>

namespace {
// Splits on spaces; "␣" stands for a space inside one argument.
Volby rozeber(const QByteArray& radek, bool soubory)
{
    QList<QByteArray> slova{"program"};
    for (const QByteArray& s : radek.split(' '))
        if (!s.isEmpty())
            slova << QByteArray(s).replace("␣", " ");
    std::vector<const char*> argv;
    for (const QByteArray& s : slova)
        argv.push_back(s.constData());
    return RozeberVolby(int(argv.size()), argv.data(), soubory);
}
}  // namespace

class TestVolby : public QObject {
    Q_OBJECT
private slots:
    void rozbor_data()
    {
        QTest::addColumn<QByteArray>("radek");
        QTest::addColumn<bool>("soubory");
        QTest::addColumn<int>("akce");
        QTest::addColumn<QByteArray>("zbyva");   // the file names, '|' between
        QTest::addColumn<QByteArray>("chyba");   // a part of the error text
        const int S = Volby::Spustit, N = Volby::Napoveda, V = Volby::Verze, C = Volby::Chyba;
        QTest::newRow("nic") << QByteArray() << true << S << QByteArray() << QByteArray();
        QTest::newRow("soubory") << QByteArray("a.txt b␣c.txt") << true << S << QByteArray("a.txt|b c.txt") << QByteArray();
        QTest::newRow("help") << QByteArray("--help") << true << N << QByteArray() << QByteArray();
        QTest::newRow("-h") << QByteArray("-h") << true << N << QByteArray() << QByteArray();
        QTest::newRow("version") << QByteArray("--version") << true << V << QByteArray() << QByteArray();
        QTest::newRow("-V") << QByteArray("-V") << true << V << QByteArray() << QByteArray();
        QTest::newRow("za souborem") << QByteArray("a.txt --help") << true << N << QByteArray("a.txt") << QByteArray();
        QTest::newRow("prvni rozhoduje") << QByteArray("--version --nesmysl --help") << true << V << QByteArray() << QByteArray();
        QTest::newRow("neznama") << QByteArray("--nesmysl --help") << true << C << QByteArray() << QByteArray("„--nesmysl“");
        QTest::newRow("Qt volba") << QByteArray("-style a.txt") << true << C << QByteArray("a.txt") << QByteArray("„-style“");
        QTest::newRow("-hx") << QByteArray("-hx") << true << C << QByteArray() << QByteArray("„-hx“");
        QTest::newRow("pomlcka je soubor") << QByteArray("-") << true << S << QByteArray("-") << QByteArray();
        QTest::newRow("za --") << QByteArray("-- --help -x --") << true << S << QByteArray("--help|-x|--") << QByteArray();
        QTest::newRow("bez souboru") << QByteArray() << false << S << QByteArray() << QByteArray();
        QTest::newRow("bez souboru: help") << QByteArray("--help") << false << N << QByteArray() << QByteArray();
        QTest::newRow("bez souboru: argument") << QByteArray("a.txt") << false << C << QByteArray("a.txt") << QByteArray("„a.txt“");
        QTest::newRow("bez souboru: za --") << QByteArray("-- a") << false << C << QByteArray("a") << QByteArray("„a“");
    }
    void rozbor()
    {
        QFETCH(QByteArray, radek);
        QFETCH(bool, soubory);
        QFETCH(int, akce);
        QFETCH(QByteArray, zbyva);
        QFETCH(QByteArray, chyba);
        const Volby v = rozeber(radek, soubory);
        QCOMPARE(int(v.akce), akce);
        QCOMPARE(v.soubory.join('|'), zbyva);
        QVERIFY2(chyba.isEmpty() ? v.chyba.isEmpty() : v.chyba.contains(chyba), v.chyba.constData());
    }

    // A name that is not UTF-8 stays the bytes it was.
    void bajtyJmena()
    {
        const char* argv[] = {"kalvo", "--", "\xe8\xe1st.txt", "-"};
        const Volby v = RozeberVolby(4, argv, true);
        QCOMPARE(v.soubory, (QList<QByteArray>{"\xe8\xe1st.txt", "-"}));
    }
};

QTEST_GUILESS_MAIN(TestVolby)
#include "test_volby.moc"
