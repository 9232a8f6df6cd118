#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/nastaveni.h"

#include <QFile>
#include <QtTest>

class TestNastaveni : public QObject {
    Q_OBJECT

private slots:
    void vychoziHodnoty()
    {
        TestProstredi p;
        QCOMPARE(IniCesta(), p.ini());
        QCOMPARE(DejFontJmeno(), QStringLiteral("Courier New"));
        QCOMPARE(DejFontVelikost(), 10);
        QCOMPARE(DejZalomeni(), false);
        QCOMPARE(DejPrazdny(), true);
        QCOMPARE(DejUlozCZ(), false);
        QVERIFY(!QFile::exists(p.ini()));
    }

    // Written by hand, in other letter case: every getter reads its own key.
    void ulozeneHodnoty()
    {
        TestProstredi p;
        QFile f(p.ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[font]\nname=Arial\nSIZE=0x0C\n[NASTAVENI]\nzalomeni=1\nprazdny=0\nulozcz=5\n");
        f.close();
        QCOMPARE(DejFontJmeno(), QStringLiteral("Arial"));
        QCOMPARE(DejFontVelikost(), 12);
        QCOMPARE(DejZalomeni(), true);
        QCOMPARE(DejPrazdny(), false);
        QCOMPARE(DejUlozCZ(), true);
    }

    // The size the settings dialog can hold (1 to 100 points); a stored size outside
    // it is taken as the nearest end, so that no absurd font is ever made.
    void velikostFontuVRozsahu_data()
    {
        QTest::addColumn<QByteArray>("ulozeno");
        QTest::addColumn<int>("velikost");
        QTest::newRow("smallest") << QByteArray("1") << 1;
        QTest::newRow("largest") << QByteArray("100") << 100;
        QTest::newRow("above") << QByteArray("101") << 100;
        QTest::newRow("largest integer") << QByteArray("2147483647") << 100;
        QTest::newRow("hexadecimal overflow") << QByteArray("0xFFFFFFFF") << 1;
        QTest::newRow("zero") << QByteArray("0") << 1;
        QTest::newRow("negative") << QByteArray("-12") << 1;
        QTest::newRow("unparsable") << QByteArray("velky") << 10;
    }
    void velikostFontuVRozsahu()
    {
        QFETCH(QByteArray, ulozeno);
        QFETCH(int, velikost);
        TestProstredi p;
        QFile f(p.ini());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Font]\nSize=" + ulozeno + "\n");
        f.close();
        QCOMPARE(DejFontVelikost(), velikost);
    }
};

QTEST_MAIN(TestNastaveni)
#include "test_nastaveni.moc"
