// Character positions of a UTF-8 text against its bytes, checked against a count of every
// byte, through loads, edits of every size and walks in both directions.
#include "shell/editor/mapa_pozic.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
// Units before each byte, and for each unit the byte its character starts at.
struct Vzor {
    std::vector<qint64> jednotkaBajtu;   // size + 1 entries
    std::vector<qint64> bajtJednotky;    // units + 1 entries
    explicit Vzor(const QByteArray& t)
    {
        qint64 j = 0;
        for (qsizetype b = 0; b < t.size(); ++b) {
            const auto c = static_cast<unsigned char>(t[b]);
            const bool zacatek = (c & 0xC0) != 0x80;
            // A byte inside a character counts the units before that character.
            jednotkaBajtu.push_back(zacatek ? j : jednotkaBajtu.back());
            if (zacatek) {
                const int u = c >= 0xF0 ? 2 : 1;
                for (int i = 0; i < u; ++i)
                    bajtJednotky.push_back(b);
                j += u;
            }
        }
        jednotkaBajtu.push_back(j);
        bajtJednotky.push_back(t.size());
    }
};

MapaPozic mapaNad(const QByteArray& t)
{
    return MapaPozic([&t](qint64 od, qint64) { return t.constData() + od; });
}

// Whole characters: ASCII, two, three and four bytes, and line breaks.
QByteArray nahodnyText(QRandomGenerator& g, int znaku)
{
    static const QByteArray znaky[] = {"a", "Z", " ", "\r", "\xC4\x8D", "\xC5\xAF", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    QByteArray r;
    for (int i = 0; i < znaku; ++i)
        r += znaky[g.bounded(int(std::size(znaky)))];
    return r;
}

void over(MapaPozic& m, const QByteArray& t, QRandomGenerator& g, const char* kde)
{
    const Vzor v(t);
    QCOMPARE(m.bajtu(), t.size());
    QCOMPARE(m.jednotek(), qint64(v.bajtJednotky.size()) - 1);
    const qint64 jednotek = m.jednotek();
    // Random places, then a walk forward and one backward through a stretch.
    for (int i = 0; i < 64; ++i) {
        const qint64 j = g.bounded(jednotek + 1);
        const qint64 b = g.bounded(t.size() + 1);
        if (m.bajt(j) != v.bajtJednotky[size_t(j)] || m.jednotka(b) != v.jednotkaBajtu[size_t(b)])
            QFAIL(qPrintable(QStringLiteral("%1: unit %2 or byte %3").arg(QLatin1String(kde)).arg(j).arg(b)));
    }
    const qint64 od = g.bounded(jednotek + 1);
    const qint64 po = std::min(jednotek, od + 40000);
    for (qint64 j = od; j <= po; j += 1 + g.bounded(3))
        if (m.bajt(j) != v.bajtJednotky[size_t(j)])
            QFAIL(qPrintable(QStringLiteral("%1: forward at unit %2").arg(QLatin1String(kde)).arg(j)));
    for (qint64 j = po; j >= od; j -= 1 + g.bounded(3))
        if (m.bajt(j) != v.bajtJednotky[size_t(j)])
            QFAIL(qPrintable(QStringLiteral("%1: backward at unit %2").arg(QLatin1String(kde)).arg(j)));
    const qint64 bOd = v.bajtJednotky[size_t(od)], bPo = v.bajtJednotky[size_t(po)];
    for (qint64 b = bOd; b <= bPo; b += 1 + g.bounded(5))
        if (m.jednotka(b) != v.jednotkaBajtu[size_t(b)])
            QFAIL(qPrintable(QStringLiteral("%1: forward at byte %2").arg(QLatin1String(kde)).arg(b)));
    for (qint64 b = bPo; b >= bOd; b -= 1 + g.bounded(5))
        if (m.jednotka(b) != v.jednotkaBajtu[size_t(b)])
            QFAIL(qPrintable(QStringLiteral("%1: backward at byte %2").arg(QLatin1String(kde)).arg(b)));
}

// A character boundary at or after b.
qint64 hranice(const QByteArray& t, qint64 b)
{
    while (b < t.size() && (static_cast<unsigned char>(t[b]) & 0xC0) == 0x80)
        ++b;
    return b;
}
}  // namespace

class TestMapaPozic : public QObject {
    Q_OBJECT
private slots:
    void znaky_data();
    void znaky();
    void upravy();
    void nastaveni();
};

void TestMapaPozic::znaky_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("jakoQString");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii") << QByteArray("abc\r") << u"abc\r"_qs;
    QTest::newRow("czech") << QByteArray("\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD") << u"Žluťoučký"_qs;
    QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC" "1") << u"€1"_qs;
    QTest::newRow("outside the BMP") << QByteArray("x\xF0\x9F\x98\x80\xF0\x9D\x84\x9Ey") << u"x😀𝄞y"_qs;
    // Every lead and continuation in one 8-byte word and across two.
    QTest::newRow("mixed words") << QByteArray("a\xC4\x8D\xE2\x82\xAC\xF0\x9F\x98\x80\xC5\xAFz\xF0\x9F\x98\x80")
                                 << u"ač€😀ůz😀"_qs;
}

void TestMapaPozic::znaky()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, jakoQString);
    QCOMPARE(MapaPozic::jednotkyUtf8(text.constData(), text.size()), jakoQString.size());
    QByteArray dokument;
    MapaPozic m = mapaNad(dokument);
    m.PredVlozenim(0, text.size());
    dokument = text;
    const Vzor v(text);
    QCOMPARE(m.jednotek(), jakoQString.size());
    for (qint64 j = 0; j <= m.jednotek() + 1; ++j)
        QCOMPARE(m.bajt(j), v.bajtJednotky[size_t(std::min(j, m.jednotek()))]);
    for (qint64 b = text.size() + 1; b >= 0; --b)
        QCOMPARE(m.jednotka(b), v.jednotkaBajtu[size_t(std::min<qint64>(b, text.size()))]);
    // Each QString position: the bytes of the text before its character.
    for (qsizetype i = 0; i < jakoQString.size(); ++i) {
        const qsizetype znak = jakoQString[i].isLowSurrogate() ? i - 1 : i;
        QCOMPARE(m.bajt(i), jakoQString.left(znak).toUtf8().size());
    }
}

void TestMapaPozic::upravy()
{
    QRandomGenerator g(20261224);
    QByteArray t;
    MapaPozic m = mapaNad(t);
    // A load in pieces, each told before it is appended.
    for (int i = 0; i < 6; ++i) {
        const QByteArray kus = nahodnyText(g, 30000);
        m.PredVlozenim(t.size(), kus.size());
        t += kus;
    }
    over(m, t, g, "load");
    for (int krok = 0; krok < 400; ++krok) {
        const QString kde = QStringLiteral("step %1").arg(krok);
        // Mostly keystrokes and small deletions, sometimes big pastes and cuts over many pieces.
        const bool velky = g.bounded(8) == 0;
        if (g.bounded(2) == 0 || t.size() < 100) {
            const QByteArray kus = nahodnyText(g, velky ? int(g.bounded(60000)) + 1 : int(g.bounded(4)) + 1);
            const qint64 b = hranice(t, g.bounded(t.size() + 1));
            m.PredVlozenim(b, kus.size());
            t.insert(b, kus);
        } else {
            const qint64 b = hranice(t, g.bounded(t.size()));
            const qint64 e = hranice(t, std::min<qint64>(t.size(), b + 1 + g.bounded(velky ? 50000 : 6)));
            m.PredSmazanim(b, e - b);
            t.remove(b, e - b);
        }
        over(m, t, g, qPrintable(kde));
    }
    // Emptied and filled again.
    m.PredSmazanim(0, t.size());
    t.clear();
    over(m, t, g, "emptied");
    m.PredVlozenim(0, 2);
    t = "\xC4\x8D";
    over(m, t, g, "refilled");
}

void TestMapaPozic::nastaveni()
{
    // A text that came whole, counted in parts side by side (small ones here, so that
    // there are many borders), then edited across those borders.
    QRandomGenerator g(20261226);
    QByteArray t;
    MapaPozic m = mapaNad(t);
    m.PredVlozenim(0, 3);
    t = "old";
    QCOMPARE(m.jednotek(), 3);
    t = nahodnyText(g, 100000);
    m.Nastav(t, 997);
    over(m, t, g, "counted in parts");
    for (int krok = 0; krok < 40; ++krok) {
        const qint64 b = hranice(t, g.bounded(t.size()));
        if (krok % 2) {
            const qint64 e = hranice(t, std::min<qint64>(t.size(), b + 1 + g.bounded(3000)));
            m.PredSmazanim(b, e - b);
            t.remove(b, e - b);
        } else {
            const QByteArray kus = nahodnyText(g, int(g.bounded(2000)) + 1);
            m.PredVlozenim(b, kus.size());
            t.insert(b, kus);
        }
        over(m, t, g, qPrintable(QStringLiteral("edit %1").arg(krok)));
    }
    m.Nastav(QByteArrayView());
    t.clear();
    over(m, t, g, "set empty");
}

QTEST_APPLESS_MAIN(TestMapaPozic)
#include "test_mapa_pozic.moc"
