// Text arithmetic of the editing commands.
#include "editing/pismena.h"
#include "editing/posun.h"
#include "editing/radky.h"

#include <QTest>

namespace {
// Test texts are written with '\n'; the editor holds '\r'.
QString cr(const char* s)
{
    return QString::fromUtf8(s).replace(QLatin1Char('\n'), QLatin1Char('\r'));
}
}  // namespace

class UpravaTest : public QObject {
    Q_OBJECT
private slots:
    void pismena_data();
    void pismena();
    void tabulkaPadu();
    void posun_data();
    void posun();
    void prazdneRadky_data();
    void prazdneRadky();
    void koncovyZnak();
};

void UpravaTest::pismena_data()
{
    QTest::addColumn<int>("prevod");   // 0 VelkaCZ, 1 MalaCZ, 2 BezDiakritiky
    QTest::addColumn<QString>("vstup");
    QTest::addColumn<QString>("vystup");
    QTest::newRow("velka") << 0 << u"žluťoučký kůň"_qs << u"ŽLUŤOUČKÝ KŮŇ"_qs;
    QTest::newRow("mala mimo tabulku") << 1 << u"ŁÓDŹ"_qs << u"ŁódŹ"_qs;
    QTest::newRow("velka mimo tabulku") << 0 << u"łódź ąę ßñ 1a"_qs << u"łÓDź ąę ßñ 1A"_qs;
    QTest::newRow("mala ascii a zlom") << 1 << cr("ABC\nXYZ!") << cr("abc\nxyz!");
    QTest::newRow("bez diakritiky")
        << 2 << u"Příliš žluťoučký kůň úpěl ďábelské ódy"_qs << u"Prilis zlutoucky kun upel dabelske ody"_qs;
    QTest::newRow("bez diakritiky mimo tabulku") << 2 << u"« ß ° ł ą ő Ě"_qs << u"« ß ° ł ą ő E"_qs;
    QTest::newRow("bez diakritiky velka")
        << 2 << u"ČÜÉĎÄŤĚĹÍĽÁÉŽÓŮÚÖÜŠĽÝŘŇŮÔŔ"_qs << u"CUEDATELILAEZOUUOUSLYRNUOR"_qs;
}

void UpravaTest::pismena()
{
    QFETCH(int, prevod);
    QFETCH(QString, vstup);
    QFETCH(QString, vystup);
    const QString v = prevod == 0 ? VelkaCZ(vstup) : prevod == 1 ? MalaCZ(vstup) : BezDiakritiky(vstup);
    QCOMPARE(v, vystup);
}

void UpravaTest::tabulkaPadu()
{
    // All 22 pairs both ways, and nothing else of Latin-1 and Latin Extended-A moves.
    const QString male = u"üéďäčěĺľžôöůýťáíóúňšřŕ"_qs + u"abcdefghijklmnopqrstuvwxyz"_qs;
    const QString velke = u"ÜÉĎÄČĚĹĽŽÔÖŮÝŤÁÍÓÚŇŠŘŔ"_qs + u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
    QCOMPARE(VelkaCZ(male), velke);
    QCOMPARE(MalaCZ(velke), male);
    for (char16_t c = 0x80; c < 0x180; ++c) {
        const QString z(QChar{c});
        if (male.contains(z) || velke.contains(z))
            continue;
        QCOMPARE(VelkaCZ(z), z);
        QCOMPARE(MalaCZ(z), z);
    }
}

// A block with the selection marked by [ and ]; the block starts at 10 in its text.
void UpravaTest::posun_data()
{
    QTest::addColumn<bool>("vpravo");
    QTest::addColumn<QString>("blok");
    QTest::addColumn<QString>("novy");
    // Lines 3 to 5 of a text, selected from the middle of 3 to the middle of 5.
    QTest::newRow("vpravo 3 radky") << true << cr("tř[etí\nčtvrtý\npá]tý") << cr(" tř[etí\n čtvrtý\n pá]tý");
    QTest::newRow("vpravo od zacatku radku") << true << cr("[ab\ncd\n]") << cr(" [ab\n cd\n ]");
    QTest::newRow("vpravo jeden radek") << true << cr("a[b]c") << cr(" a[b]c");
    QTest::newRow("vlevo mezera a tab")
        << false << cr(" tř[etí\n\tčtvrtý\n pá]tý") << cr("tř[etí\n\tčtvrtý\npá]tý");
    QTest::newRow("vlevo od zacatku radku") << false << cr("[ ab\n  cd]") << cr("[ab\n cd]");
    QTest::newRow("vlevo mezera uvnitr vyberu") << false << cr("  [ab\n  c]d") << cr(" [ab\n c]d");
    QTest::newRow("vlevo bez mezer") << false << cr("\ta[b\nc]") << cr("\ta[b\nc]");
}

void UpravaTest::posun()
{
    QFETCH(bool, vpravo);
    QFETCH(QString, blok);
    QFETCH(QString, novy);
    constexpr int a = 10;
    const auto rozloz = [](QString t, int& s, int& l) {
        s = int(t.indexOf(QLatin1Char('[')));
        t.remove(s, 1);
        l = int(t.indexOf(QLatin1Char(']'))) - s;
        t.remove(s + l, 1);
        s += a;
        return t;
    };
    int s, l, ocekS, ocekL;
    const QString b = rozloz(blok, s, l);
    const QString ocek = rozloz(novy, ocekS, ocekL);
    const Posun p = vpravo ? PosunVpravo(b, s, l) : PosunVlevo(b, a, s, l);
    QCOMPARE(p.text, ocek);
    QCOMPARE(p.start, ocekS);
    QCOMPARE(p.delka, ocekL);
}

void UpravaTest::prazdneRadky_data()
{
    QTest::addColumn<QString>("usek");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("tri mezi odstavci, prazdny posledni")
        << cr("prvni\n\ndruhy\n\n\ntreti\n") << cr("prvni\ndruhy\ntreti\n");
    QTest::newRow("prvni radek prazdny") << cr("\n\nx\ny") << cr("x\ny");
    QTest::newRow("mezery nejsou prazdny radek") << cr(" \n\t\nx") << cr(" \n\t\nx");
    QTest::newRow("jen posledni radek") << QString() << QString();
    QTest::newRow("samé zlomy") << cr("\n\n\n") << QString();
    QTest::newRow("nic prazdneho") << cr("a\nb\nc") << cr("a\nb\nc");
}

void UpravaTest::prazdneRadky()
{
    QFETCH(QString, usek);
    QFETCH(QString, vysledek);
    const Zmena z = PrazdneRadkyPryc(usek);
    QVERIFY(z.od >= 0 && z.delka >= 0 && z.od + z.delka <= usek.size());
    QString t = usek;
    t.replace(z.od, z.delka, z.text);
    QCOMPARE(t, vysledek);
    if (t == usek)
        QCOMPARE(z.delka, 0);
}

void UpravaTest::koncovyZnak()
{
    // Two or more selected: the last of them; else the caret's own.
    QCOMPARE(KoncovyZnak(5, 0), 5);
    QCOMPARE(KoncovyZnak(5, 1), 6);
    QCOMPARE(KoncovyZnak(5, 2), 6);
    QCOMPARE(KoncovyZnak(5, 10), 14);
}

QTEST_APPLESS_MAIN(UpravaTest)
#include "test_uprava.moc"
