// The dictionary opened at the program's start, before the window: the window's check
// takes it over and goes on from it when the settings change, and nothing is opened
// at the start when the check is off or the language has no dictionary. Real Hunspell
// dictionaries through Enchant.
#include "kalvotest.h"
#include "pri_psani_test.h"
#include "settings/ini.h"
#include "settings/schema.h"
#include "spelling/slovnik_predem.h"

#include <QtTest>

namespace {
// The real engine, keeping the tags it opened (read once the openings have ended);
// without dictionaries when bez is set.
class PocitanyStroj : public PravopisStroj {
public:
    PocitanyStroj(std::shared_ptr<QStringList> otevrene, bool bez) : m_otevrene(std::move(otevrene)), m_bez(bez) {}
    bool MaSlovnik(const QString& znacka) override { return !m_bez && m_stroj->MaSlovnik(znacka); }
    std::unique_ptr<StrojSlovnik> Otevri(const QString& znacka) override
    {
        *m_otevrene << znacka;
        return m_stroj->Otevri(znacka);
    }

private:
    std::shared_ptr<QStringList> m_otevrene;
    bool m_bez;
    std::unique_ptr<PravopisStroj> m_stroj = EnchantStroj();
};

// Czech and Slovak disagree on both horses.
const QString Text = QStringLiteral("pes kůň kôň kočkk");
const QStringList Cesky{QStringLiteral("kôň"), QStringLiteral("kočkk")};
const QStringList Slovensky{QStringLiteral("kůň"), QStringLiteral("kočkk")};
const QString BezSlovniku = QStringLiteral("Kontrola při psaní: slovník pro pravopis nenalezen");
}  // namespace

class TestSlovnikPredem : public QObject {
    Q_OBJECT
    QTemporaryDir m_slovnik;   // the personal word lists of this test

private slots:
    void initTestCase() { qputenv("ENCHANT_CONFIG_DIR", m_slovnik.path().toUtf8()); }
    void prevzeti_data();
    void prevzeti();
};

void TestSlovnikPredem::prevzeti_data()
{
    // The settings at the program's start; "Lang" when the window is built; the engine
    // without dictionaries; what happens after the first document is judged ("Lang=2"
    // written, or the switch turned on); the words underlined before and after that;
    // the status-bar hint; the tags the engine of the start opened, in order.
    QTest::addColumn<bool>("zapnuto");
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("langOkna");
    QTest::addColumn<bool>("bez");
    QTest::addColumn<QString>("potom");
    QTest::addColumn<QStringList>("podtrzena");
    QTest::addColumn<QStringList>("podtrzenaPotom");
    QTest::addColumn<QString>("napoveda");
    QTest::addColumn<QStringList>("otevreno");
    const QStringList cs{QStringLiteral("cs_CZ")}, csSk{QStringLiteral("cs_CZ"), QStringLiteral("sk_SK")};
    QTest::newRow("opened once, used by the window") << true << 1 << 1 << false << "" << Cesky << Cesky << "" << cs;
    QTest::newRow("language changed after the start") << true << 1 << 1 << false << "Lang=2" << Cesky << Slovensky << "" << csSk;
    QTest::newRow("language changed before the window") << true << 1 << 2 << false << "" << Slovensky << Slovensky << "" << csSk;
    QTest::newRow("off at the start, switched on later") << false << 1 << 1 << false << "zapnout" << QStringList() << Cesky << "" << QStringList();
    QTest::newRow("no dictionary") << true << 1 << 1 << true << "" << QStringList() << QStringList() << BezSlovniku << QStringList();
}

void TestSlovnikPredem::prevzeti()
{
    QFETCH(bool, zapnuto);
    QFETCH(int, lang);
    QFETCH(int, langOkna);
    QFETCH(bool, bez);
    QFETCH(QString, potom);
    QFETCH(QStringList, podtrzena);
    QFETCH(QStringList, podtrzenaPotom);
    QFETCH(QString, napoveda);
    QFETCH(QStringList, otevreno);
    TestProstredi p;
    PisIniLog(p.ini(), Ini::Pravopis, Ini::PriPsani, zapnuto);
    PisIniCislo(p.ini(), Ini::Pravopis, Ini::Lang, lang);
    const auto otevrene = std::make_shared<QStringList>();
    const SlovnikPredem predem(p.ini(), std::make_unique<PocitanyStroj>(otevrene, bez));
    PisIniCislo(p.ini(), Ini::Pravopis, Ini::Lang, langOkna);
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY2(!PrevezmiSlovnikPredem(), "the window left the speller of the start");
    TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
    m->resize(800, 400);
    m->setText(Text);
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), podtrzena);
    QCOMPARE(Napoveda(fh), napoveda);
    if (potom == QStringLiteral("Lang=2")) {
        PisIniCislo(p.ini(), Ini::Pravopis, Ini::Lang, 2);
        fh.DE();
    } else if (potom == QStringLiteral("zapnout")) {
        fh.Spust(QStringLiteral("MPPriPsani"));
    }
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), podtrzenaPotom);
    QCOMPARE(*otevrene, otevreno);
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
}

QTEST_MAIN(TestSlovnikPredem)
#include "test_slovnik_predem.moc"
