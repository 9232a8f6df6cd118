#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/schema.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

namespace {

// Installed layouts as a ring; "previous" steps back one place, as XKB groups do.
class Skriptovana : public Klavesnice {
public:
    Skriptovana(const QStringList& cisla, int aktivni) : m_cisla(cisla), m_aktivni(aktivni) {}
    bool maRozlozeni() const override { return true; }
    QString cisloAktivni() const override { return m_cisla.at(m_aktivni); }
    void AktivujPredchozi() override
    {
        m_aktivni = (m_aktivni + m_cisla.size() - 1) % m_cisla.size();
        ++aktivaci;
    }
    bool numLock() const override { return false; }
    bool capsLock() const override { return false; }
    int aktivaci = 0;

private:
    QStringList m_cisla;
    int m_aktivni;
};

const QString Otazka = QStringLiteral(
    "Aktuální rozložení klávesnice je jiné než požadované.\r\n"
    "To může způsobit chybnou interpretaci národních znaků,\r\n"
    "mám pokračovat?  (informace viz Pomůcky/Nastavení..)");
const QString Zmeneno = QStringLiteral("Požadované rozložení klávesnice bylo změněno,\r\nviz. Pomůcky/Nastavení.. .");

QStringList Ruzne(int pocet)
{
    QStringList v;
    for (int i = 0; i < pocet; ++i)
        v << QStringLiteral("%1").arg(0x1000 + i, 4, 16, QLatin1Char('0')).toUpper();
    return v;
}

}  // namespace

class TestKlavesnice : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { NastavPlatformuKlavesnice(nullptr); }

    void nastav_data()
    {
        QTest::addColumn<QStringList>("rozlozeni");
        QTest::addColumn<int>("aktivni");
        QTest::addColumn<QString>("cislo");
        QTest::addColumn<bool>("test");
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<QString>("nakonec");
        QTest::addColumn<int>("aktivaci");
        const QStringList jedno{QStringLiteral("0405")};
        const QStringList tri{QStringLiteral("0409"), QStringLiteral("0405"), QStringLiteral("0407")};
        QTest::newRow("one layout, its number") << jedno << 0 << "0405" << false << true << "0405" << 1;
        QTest::newRow("one layout, another number") << jedno << 0 << "0409" << false << false << "0405" << 1;
        QTest::newRow("reached by cycling") << tri << 0 << "0405" << false << true << "0405" << 2;
        QTest::newRow("test mode returns") << tri << 0 << "0405" << true << true << "0409" << 3;
        QTest::newRow("not installed: full circle") << tri << 0 << "041B" << false << false << "0409" << 3;
        QTest::newRow("not installed, test mode") << tri << 0 << "041B" << true << false << "0409" << 3;
        QTest::newRow("405 is not 0405") << tri << 0 << "405" << true << false << "0409" << 3;
        QTest::newRow("hex digits keep their case") << QStringList{QStringLiteral("0409"), QStringLiteral("041B")} << 0 << "041b" << false << false << "0409" << 2;
        QTest::newRow("bounded at 51") << Ruzne(60) << 0 << "1005" << false << false << "1009" << 51;
        QTest::newRow("51st is still reached") << Ruzne(60) << 0 << "1009" << false << true << "1009" << 51;
    }
    void nastav()
    {
        QFETCH(QStringList, rozlozeni);
        QFETCH(int, aktivni);
        QFETCH(QString, cislo);
        QFETCH(bool, test);
        QFETCH(bool, vysledek);
        QFETCH(QString, nakonec);
        QFETCH(int, aktivaci);
        Skriptovana k(rozlozeni, aktivni);
        NastavPlatformuKlavesnice(&k);
        QCOMPARE(NastavKlavesnici(cislo, test), vysledek);
        QCOMPARE(k.cisloAktivni(), nakonec);
        QCOMPARE(k.aktivaci, aktivaci);
    }

    void kontrola_data()
    {
        QTest::addColumn<bool>("prepinat");
        QTest::addColumn<QString>("pozadovane");
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("dotaz");
        QTest::addColumn<bool>("vysledek");
        QTest::addColumn<QString>("nakonec");
        QTest::newRow("switching, installed") << true << "0405" << 0 << false << true << "0405";
        QTest::newRow("switching, not installed") << true << "041B" << 0 << false << true << "0409";
        QTest::newRow("warning, same layout") << false << "0409" << 0 << false << true << "0409";
        QTest::newRow("warning, No stops") << false << "0405" << int(TlNe) << true << false << "0409";
        QTest::newRow("warning, Yes goes on") << false << "0405" << int(TlAno) << true << true << "0409";
        QTest::newRow("warning, closed goes on") << false << "0405" << int(TlZrus) << true << true << "0409";
        QTest::newRow("warning, nothing stored") << false << "" << int(TlNe) << true << false << "0409";
    }
    void kontrola()
    {
        QFETCH(bool, prepinat);
        QFETCH(QString, pozadovane);
        QFETCH(int, odpoved);
        QFETCH(bool, dotaz);
        QFETCH(bool, vysledek);
        QFETCH(QString, nakonec);
        TestProstredi p;
        ZpravaSeam::Skriptuj({odpoved});
        PisIniLog(p.ini(), Ini::Nastaveni, Ini::UlozCZ, prepinat);
        PisIniText(p.ini(), Ini::Nastaveni, Ini::UlozCZCislo, pozadovane);
        Skriptovana k({QStringLiteral("0409"), QStringLiteral("0405"), QStringLiteral("0407")}, 0);
        NastavPlatformuKlavesnice(&k);
        QCOMPARE(KontrolaKlavesnice(), vysledek);
        QCOMPARE(k.cisloAktivni(), nakonec);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), dotaz ? 1 : 0);
        if (dotaz) {
            const ZpravaSeam::Zaznam& z = ZpravaSeam::Zaznamy().first();
            QCOMPARE(z.text, Otazka);
            QCOMPARE(z.tlacitka, TlAno | TlNe);
            QVERIFY(z.volba.bezPipnuti);
        }
    }

    void start_data()
    {
        QTest::addColumn<bool>("prepinat");
        QTest::addColumn<QString>("ulozene");   // "-": no key at all
        QTest::addColumn<QString>("potom");
        QTest::addColumn<bool>("informace");
        QTest::newRow("nothing stored") << false << "-" << "0409" << false;
        QTest::newRow("empty stored") << true << "" << "0409" << false;
        QTest::newRow("installed stays") << true << "0405" << "0405" << false;
        QTest::newRow("uninstalled, warning mode") << false << "041B" << "0409" << false;
        QTest::newRow("uninstalled, switching: told") << true << "041B" << "0409" << true;
    }
    void start()
    {
        QFETCH(bool, prepinat);
        QFETCH(QString, ulozene);
        QFETCH(QString, potom);
        QFETCH(bool, informace);
        TestProstredi p;
        PisIniLog(p.ini(), Ini::Nastaveni, Ini::UlozCZ, prepinat);
        if (ulozene != QLatin1String("-"))
            PisIniText(p.ini(), Ini::Nastaveni, Ini::UlozCZCislo, ulozene);
        Skriptovana k({QStringLiteral("0409"), QStringLiteral("0405")}, 0);
        NastavPlatformuKlavesnice(&k);
        if (KontrolaKlavesniceStart())
            HlasZmenuKlavesnice();
        QCOMPARE(DejPozadKlavesnici(), potom);
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0409"));   // the start never switches
        QCOMPARE(ZpravaSeam::Zaznamy().size(), informace ? 1 : 0);
        if (informace) {
            QCOMPARE(ZpravaSeam::Zaznamy().first().druh, Druh::Informace);
            QCOMPARE(ZpravaSeam::Zaznamy().first().text, Zmeneno);
            QCOMPARE(ZpravaSeam::Zaznamy().first().tlacitka, int(TlOK));
        }
    }

    // Offscreen there are no layouts: the locale's language is the one fixed layout.
    void bezRozlozeni()
    {
        QVERIFY(!PlatformaKlavesnice().maRozlozeni());
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(CisloKlavesnice(), QStringLiteral("0405"));
        QVERIFY(NastavKlavesnici(QStringLiteral("0405"), false));
        QVERIFY(!NastavKlavesnici(QStringLiteral("0409"), false));
        QCOMPARE(CisloKlavesnice(), QStringLiteral("0405"));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(TestKlavesnice)
#include "test_klavesnice.moc"
