// The code-page table against the published mappings (glibc iconv as the
// reference), PrevedText and the recognition rule.
#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/rozpoznani.h"
#include "shell/dokumenty/ulozeni.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <iconv.h>

namespace {

// The 44 accented letters of Kamenický in its byte order, then « and ».
const char16_t kPismena[] = u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ";
const char16_t kBezDiakritiky[] = u"CuedaDTceELIllAAEzZooOuUyOUSLYRtaiounNUOsrrR";

// One character in an 8-bit code page through iconv, or -1 when it has none.
int iconvBajt(const char* kod, char16_t c)
{
    iconv_t cd = iconv_open(kod, "UTF-16LE");
    if (cd == iconv_t(-1))
        return -2;
    char vstup[2] = {char(c & 0xFF), char(c >> 8)};
    char vystup[8];
    char* in = vstup;
    char* out = vystup;
    size_t ni = 2, no = sizeof vystup;
    const size_t r = iconv(cd, &in, &ni, &out, &no);
    iconv_close(cd);
    return r == size_t(-1) || out - vystup != 1 ? -1 : std::uint8_t(vystup[0]);
}

// One byte of CP1250 to Unicode through iconv, or -1 where it is undefined.
int iconvZnak(std::uint8_t b)
{
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    char vstup[1] = {char(b)};
    char vystup[8];
    char* in = vstup;
    char* out = vystup;
    size_t ni = 1, no = sizeof vystup;
    const size_t r = iconv(cd, &in, &ni, &out, &no);
    iconv_close(cd);
    if (r == size_t(-1) || out - vystup != 2)
        return -1;
    return std::uint8_t(vystup[0]) | std::uint8_t(vystup[1]) << 8;
}

QByteArray bajty(std::initializer_list<int> b)
{
    QByteArray v;
    for (int x : b)
        v += char(x);
    return v;
}

} // namespace

class TestKodovani : public QObject {
    Q_OBJECT
private slots:
    void win1250ShodnySIconv()
    {
        const QList<int> nedefinovane = {0x81, 0x83, 0x88, 0x90, 0x98};
        for (int b = 0; b < 256; ++b) {
            const int u = Win1250NaUnicode(std::uint8_t(b));
            if (nedefinovane.contains(b)) {
                QCOMPARE(iconvZnak(std::uint8_t(b)), -1);
                QCOMPARE(u, b);   // kept as the C1 control of the same number
            } else {
                QCOMPARE(u, iconvZnak(std::uint8_t(b)));
            }
            QCOMPARE(UnicodeNaWin1250(char32_t(u)), b);
        }
        QCOMPARE(UnicodeNaWin1250(U'→'), -1);
        QCOMPARE(UnicodeNaWin1250(U'😀'), -1);
    }

    void pismenaShodnaSPublikovanymi()
    {
        QVERIFY2(iconvBajt("IBM852", u'č') >= 0, "iconv knows no IBM852");
        QList<int> pozice;
        for (int p = 0; p < 44; ++p)
            pozice << p;
        pozice << 0xAE - 0x80 << 0xAF - 0x80;
        const QString znaky = QString::fromUtf16(kPismena) + u"«»"_qs;
        for (int i = 0; i < pozice.size(); ++i) {
            const int p = pozice[i];
            const char16_t c = znaky[i].unicode();
            QCOMPARE(int(CzechCharTable[p][0]), 0x80 + p);
            QCOMPARE(int(CzechCharTable[p][KolWin1250 / 2]), iconvBajt("CP1250", c));
            QCOMPARE(int(CzechCharTable[p][KolLatin2 / 2]), iconvBajt("IBM852", c));
        }
    }

    void prevedTextBajty_data()
    {
        QTest::addColumn<QByteArray>("vstup");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("vystup");
        QTest::newRow("kamenicky -> 1250") << bajty({0x87, 'a', 0x88, 0xFF}) << 0 << 2 << bajty({0xE8, 'a', 0xEC, 0xFF});
        QTest::newRow("box drawing -> look-alikes") << bajty({0xC4, 0xB3, 0xDB}) << 0 << 2 << QByteArray("-| ");
        QTest::newRow("1250 -> kamenicky") << bajty({0xE8, 0x8A}) << 2 << 0 << bajty({0x87, 0x9B});
        QTest::newRow("no counterpart stays") << bajty({0xB9, 0xB3}) << 2 << 4 << bajty({0xB9, 0xB3});
        QTest::newRow("first position wins") << bajty({0xDA, 0xB5, 0xC1}) << 4 << 0 << bajty({0xD5, 0x8F, 0xC1});
        QTest::newRow("ascii untouched") << QByteArray("Cu+-|") << 6 << 0 << QByteArray("Cu+-|");
    }
    void prevedTextBajty()
    {
        QFETCH(QByteArray, vstup);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, vystup);
        QCOMPARE(PrevedText(vstup, from, to), vystup);
    }

    void bezDiakritiky_data()
    {
        QTest::addColumn<QString>("vstup");
        QTest::addColumn<QString>("vystup");
        QTest::newRow("sentence") << u"Příliš žluťoučký kůň úpěl ďábelské ódy"_qs
                                  << u"Prilis zlutoucky kun upel dabelske ody"_qs;
        QTest::newRow("44 letters") << QString::fromUtf16(kPismena) << QString::fromUtf16(kBezDiakritiky);
        QTest::newRow("outside the letters") << u"«»ß°±ąŁ→😀\r\0"_qs << u"«»ß°±ąŁ→😀\r\0"_qs;
    }
    void bezDiakritiky()
    {
        QFETCH(QString, vstup);
        QFETCH(QString, vystup);
        QCOMPARE(PrevedText(vstup, KolWin1250, KolBezDiakritiky, 0xAB), vystup);
    }

    void rozpoznani_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kod");
        QTest::newRow("1250 sample") << bajty({0xEC, 0x9A, 0xE8, 0xF8, 0x9E, 0xFD, 0xE1, 0xED, 0xE9}) << 0;
        QTest::newRow("kamenicky sample") << bajty({0x88, 0xA8, 0x87, 0xA9, 0x91, 0x98, 0xA0, 0xA1, 0x82}) << 1;
        QTest::newRow("latin 2 sample") << bajty({0xD8, 0xE7, 0x9F, 0xFD, 0xA7, 0xEC, 0xA0, 0xA1, 0x82}) << 2;
        QTest::newRow("latin 2 with only shared letters") << bajty({'m', 0xA0, 0xA1, 0xA2, 0xA3, 0x82}) << 1;
        QTest::newRow("ascii") << QByteArray("Plain text\r\rwith lines") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("fits none") << bajty({0x81, 0xB0}) << 0;
    }
    void rozpoznani()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, kod);
        QCOMPARE(RozpoznejKod(text), kod);
    }

    // Every sentence of the fixture, in each page that holds it, is shown as that
    // page shows it (Kamenický and Latin 2 share several letters' bytes); a
    // Windows-1250 word that happens to be valid UTF-8 too stays Windows 1250.
    void rozpoznaniVet()
    {
        QFile f(QStringLiteral(KALVO_VETY));
        QVERIFY(f.open(QIODevice::ReadOnly));
        int vzorku = 0;
        const QStringList vety = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& t : vety)
            for (int kod : {KodWin1250, KodKamenicky, KodLatin2, KodUtf8}) {
                const Ulozeni u = PrevedUlozeni(t.toUtf8(), kod);
                if (!u.chybi.isEmpty() || PrvniVysokyBajt(u.bajty) < 0)
                    continue;
                QVERIFY2(PrevedNacteni(u.bajty, KodRozpoznat).text == PrevedNacteni(u.bajty, kod).text,
                         qPrintable(QStringLiteral("%1 %2").arg(kod).arg(t)));
                ++vzorku;
            }
        QVERIFY(vzorku >= 30);
        QCOMPARE(RozpoznejSoubor("Tom\xE1\x9A\x85"), KodWin1250);   // E1 9A 85 is U+1685 in UTF-8
        QCOMPARE(RozpoznejSoubor("Ob\xFD" "any"), KodLatin2);        // "Obýany" in Windows 1250
    }

    // The whole-file UTF-8 check against Qt's decoder, on random byte strings of
    // leads, continuations and ASCII, short and long enough to be checked in pieces.
    void platneUtf8()
    {
        const char abeceda[] = {'a', '\n', char(0x80), char(0x9F), char(0xA0), char(0xBF), char(0xC2), char(0xC4), char(0xC0),
                                char(0xE0), char(0xED), char(0xEF), char(0xF0), char(0xF4), char(0xF5), char(0xFF)};
        const QList<QByteArray> platne = {"\xC4\x8D", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"};
        QRandomGenerator rng(8);
        for (int pokus = 0; pokus < 3000; ++pokus) {
            QByteArray b;
            const int delka = pokus % 100 == 0 ? (3 << 20) : rng.bounded(12);
            while (b.size() < delka)
                b += rng.bounded(3) ? platne[rng.bounded(int(platne.size()))] : QByteArray(1, abeceda[rng.bounded(16)]);
            QCOMPARE(JePlatneUtf8(b), QByteArrayView(b).isValidUtf8());
        }
        for (const char* spatne : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC4"})
            QVERIFY(!JePlatneUtf8(QByteArray(2 << 20, 'a') + spatne));
        QVERIFY(JePlatneUtf8(QByteArray(2 << 20, 'a') + "\xC4\x8D"));
    }
};

QTEST_APPLESS_MAIN(TestKodovani)
#include "test_kodovani.moc"
