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
};

QTEST_MAIN(TestNastaveni)
#include "test_nastaveni.moc"
