// Recognition benchmark. Builds a corpus of real Czech texts at run time (the
// translations in the Czech message catalogues under /usr/share/locale/cs, the
// words of the Czech Hunspell dictionary that the recognition's letter pairs were
// not built from, and the sentences in tests/common/vety.txt), writes each
// sample in each code page and prints, per page and size, how often the opened
// text is shown right: with the first rule (first 1000 bytes, no UTF-8, no
// punctuation, no ISO 8859-2) and now; then the time recognition takes per file
// beside the machine's floor (one pass over the same bytes).
//   bench_rozpoznani [--priklady N]   also print N wrongly recognised samples per row
// bench/rozpoznani/pred_a_po.sh prints this table for an older commit beside today's.
#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/rozpoznani.h"
#include "shell/dokumenty/ulozeni.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>
#include <cstdio>

namespace {

// The rule before: the first of 1250, Kamenický, Latin 2 whose round trip gives
// the first 1000 bytes back (after the line-break treatment), else 1250.
int predtim(QByteArrayView soubor)
{
    QByteArray t;
    for (qsizetype i = 0; i < soubor.size() && t.size() < 1000; ++i)
        if (soubor[i] != '\n')
            t += soubor[i];
        else if ((i ? soubor[i - 1] : ' ') != '\r')
            t += '\r';
    auto stejne = [&](int od, int pres) {
        return PrevedText(PrevedText(t, od, pres), pres, od).toLower() == t.toLower();
    };
    if (stejne(KolWin1250, KolKamenicky))
        return KodWin1250;
    if (stejne(KolKamenicky, KolWin1250))
        return KodKamenicky;
    if (stejne(KolLatin2, KolWin1250))
        return KodLatin2;
    return KodWin1250;
}

// The translations of a GNU message catalogue (plural forms apart).
QStringList katalog(const QString& cesta)
{
    QFile f(cesta);
    QStringList v;
    if (!f.open(QIODevice::ReadOnly))
        return v;
    const QByteArray d = f.readAll();
    if (d.size() < 28)
        return v;
    const quint32 magie = qFromLittleEndian<quint32>(d.constData());
    const bool le = magie == 0x950412de;
    if (!le && magie != 0xde120495)
        return v;
    auto cislo = [&](qsizetype o) -> quint32 {
        if (o < 0 || o + 4 > d.size())
            return 0;
        return le ? qFromLittleEndian<quint32>(d.constData() + o) : qFromBigEndian<quint32>(d.constData() + o);
    };
    const quint32 n = cislo(8), preklady = cislo(16);
    for (quint32 i = 1; i < n; ++i) {   // entry 0 is the header
        const quint32 delka = cislo(preklady + 8 * i), od = cislo(preklady + 8 * i + 4);
        if (qint64(od) + delka > d.size())
            break;
        for (const QByteArray& s : d.mid(od, delka).split('\0'))
            v << QString::fromUtf8(s);
    }
    return v;
}

// Letters that Latin 2 and Kamenický write alike (and 1250 and ISO 8859-2 too).
bool jenSpolecna(const QString& s)
{
    static const QRegularExpression jine(QStringLiteral("[čďěňřšťůýžČĎĚŇŘŠŤŮÝŽ]"));
    return !s.contains(jine);
}

bool maDiakritiku(const QString& s)
{
    static const QRegularExpression r(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    return s.contains(r);
}

// A sentence: one line of 20 to 200 characters with a Czech letter, without
// the markup and format strings of the catalogues.
bool veta(const QString& s)
{
    static const QRegularExpression spatne(QStringLiteral("[<>%{}\\\\_&\\t\\n\\r]|\\$"));
    return s.size() >= 20 && s.size() <= 200 && maDiakritiku(s) && !s.contains(spatne) && s.contains(u' ');
}

// A short note: a line of 8 to 30 characters, two words at least, with a Czech letter.
bool poznamka(const QString& s)
{
    static const QRegularExpression spatne(QStringLiteral("[<>%{}\\\\_&\\t\\n\\r:]|\\$"));
    return s.size() >= 8 && s.size() <= 30 && maDiakritiku(s) && !s.contains(spatne) && s.contains(u' ');
}

// ASCII program text of about n bytes: what lies between the comments of a source file.
QString kodC(int n, QRandomGenerator& rng)
{
    static const char* const radky[] = {
        "    if (fd < 0)\n        return -errno;\n",
        "    for (int i = 0; i < n; ++i)\n        buf[i] = read_byte(dev, i);\n",
        "static int camera_open(struct device *dev, int flags)\n{\n",
        "    ret = ioctl(fd, VIDIOC_QUERYCAP, &cap);\n",
        "#define FRAME_WIDTH 640\n#define FRAME_HEIGHT 480\n",
        "    }\n    return 0;\n}\n\n",
        "    memset(&fmt, 0, sizeof(fmt));\n    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;\n",
        "    printf(\"frame %d: %zu bytes\\n\", count, len);\n",
    };
    QString s;
    while (s.size() < n)
        s += QString::fromLatin1(radky[rng.bounded(int(std::size(radky)))]);
    return s;
}

// Typographic punctuation of Windows 1250 in its Czech places.
QString sInterpunkci(QString s, QRandomGenerator& rng)
{
    static const QRegularExpression predlozka(QStringLiteral("(^| )([ksvzouaiKSVZOUAI]) "));
    s.replace(predlozka, QStringLiteral("\\1\\2\u00A0"));
    switch (rng.bounded(4)) {
    case 0: s = u"„"_qs + s + u"“"_qs; break;
    case 1: s = s.replace(QStringLiteral(", "), QStringLiteral(" – ")); break;
    case 2: s = s + u"…"_qs; break;
    default: {
        const qsizetype m = s.indexOf(u' ', s.size() / 2);
        if (m > 0)
            s = u"„"_qs + s.left(m) + u"“ –"_qs + s.mid(m) + u"…"_qs;
        break;
    }
    }
    return s;
}

struct Radek {
    QString nazev;
    int kod;             // the page the sample is written in
    int spravne[2] = {}; // before, now
    int celkem = 0;
    QStringList priklady;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const int priklady = a.indexOf(QStringLiteral("--priklady")) > 0 ? a.value(a.indexOf(QStringLiteral("--priklady")) + 1).toInt() : 0;
    QRandomGenerator rng(1250);

    QStringList vety, slova, poznamky;
    for (const QFileInfo& fi : QDir(QStringLiteral("/usr/share/locale/cs/LC_MESSAGES")).entryInfoList({QStringLiteral("*.mo")}))
        for (const QString& s : katalog(fi.filePath())) {
            if (veta(s))
                vety << s;
            else if (poznamka(s))
                poznamky << s;
        }
    {
        QFile f(QStringLiteral(KALVO_VETY));
        if (f.open(QIODevice::ReadOnly))
            for (const QString& s : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (!s.isEmpty())
                    vety << s;
    }
    {
        QFile f(QStringLiteral("/usr/share/hunspell/cs_CZ.dic"));
        const QList<QByteArray> radky = f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        // The letter pairs of recognition come from the other half (scripts/bigramy_cs.py).
        for (qsizetype i = 2; i < radky.size(); i += 2) {
            const QString w = QString::fromUtf8(radky[i].split('/').first()).trimmed();
            if (maDiakritiku(w) && !w.contains(u' '))
                slova << w;
        }
    }
    vety.removeDuplicates();
    poznamky.removeDuplicates();
    // The first comment of a sparse source: Czech that Latin 2 and Kamenický write alike.
    QStringList spolecne;
    for (const QStringList* z : {&poznamky, &slova})
        for (const QString& t : *z)
            if (jenSpolecna(t))
                spolecne << t;
    std::printf("corpus: %lld sentences (catalogues and vety.txt), %lld short notes, %lld dictionary words\n",
                qlonglong(vety.size()), qlonglong(poznamky.size()), qlonglong(slova.size()));
    if (vety.isEmpty() || slova.isEmpty() || poznamky.isEmpty() || spolecne.isEmpty())
        return 2;

    constexpr int Vzorku = 2000;
    bool interpunkce = false;   // of the row being measured
    auto nahodne = [&](const QStringList& z) {
        const QString t = z[rng.bounded(int(z.size()))];
        return interpunkce ? sInterpunkci(t, rng) : t;
    };
    auto odstavec = [&](int delka) {
        QString s;
        while (s.size() < delka)
            s += nahodne(vety) + u' ';
        return s;
    };
    const QString hlava = u"<!DOCTYPE html>\r<html lang=\"cs\">\r<head>\r<meta charset=\"windows-1250\">\r"
                          u"<title>Stranka</title>\r<style>\r"_qs
                          + QString(u"body { margin: 0 auto; max-width: 60em; font-family: sans-serif; }\r"_qs).repeated(20)
                          + u"</style>\r</head>\r<body>\r<p>"_qs;
    struct Velikost { const char* nazev; std::function<QString()> text; };
    const QList<Velikost> velikosti = {
        {"one word", [&] { return nahodne(slova); }},
        {"one sentence", [&] { return nahodne(vety); }},
        {"paragraph", [&] { return odstavec(400); }},
        {"1 KB", [&] { return odstavec(1024); }},
        {"HTML, ASCII head", [&] { return hlava + odstavec(300) + u"</p>\r</body>\r</html>\r"_qs; }},
        {"short note", [&] { return nahodne(poznamky); }},
        // Czech comments far apart in ASCII code; the first holds only letters
        // that Latin 2 and Kamenický share.
        {"sparse source", [&] {
             QString s = u"/* "_qs + spolecne[rng.bounded(int(spolecne.size()))] + u" */\n"_qs;
             for (int i = 1 + rng.bounded(4); i > 0; --i)
                 s += kodC(1000 + rng.bounded(3000), rng) + u"    /* "_qs + nahodne(vety) + u" */\n"_qs;
             return s + kodC(500, rng);
         }},
    };
    struct Stranka { const char* nazev; int kod; bool interpunkce; };
    const QList<Stranka> stranky = {
        {"Windows 1250", KodWin1250, false},
        {"1250 + punctuation", KodWin1250, true},
        {"Kamenicky", KodKamenicky, false},
        {"Latin 2", KodLatin2, false},
        {"UTF-8", KodUtf8, false},
        {"UTF-8 + punctuation", KodUtf8, true},
        {"ISO 8859-2", KodIso88592, false},
    };
    std::printf("%-22s %-18s %7s %9s %9s\n", "page", "size", "samples", "first", "now");
    bool horsi = false;
    qint64 casRozpoznani = 0, casPodlahy = 0, souboru = 0, bajtu = 0;
    volatile qsizetype stopa = 0;   // keeps the floor's pass from being optimised away
    for (const Stranka& s : stranky)
        for (const Velikost& v : velikosti) {
            Radek r;
            for (int pokus = 0; r.celkem < Vzorku && pokus < Vzorku * 20; ++pokus) {
                interpunkce = s.interpunkce;
                const QString t = v.text();
                const Ulozeni u = PrevedUlozeni(t.toUtf8(), s.kod);
                if (!u.chybi.isEmpty())
                    continue;   // the page cannot hold this text
                const QByteArray spravne = PrevedNacteni(u.bajty, s.kod).text;
                QElapsedTimer hodiny;
                hodiny.start();
                const int rozpoznano = RozpoznejSoubor(u.bajty);
                casRozpoznani += hodiny.nsecsElapsed();
                hodiny.restart();
                stopa = stopa + PrvniVysokyBajt(u.bajty) + u.bajty.count('\n');
                casPodlahy += hodiny.nsecsElapsed();
                ++souboru;
                bajtu += u.bajty.size();
                const int kody[2] = {predtim(u.bajty), rozpoznano};
                for (int i = 0; i < 2; ++i) {
                    const bool ok = PrevedNacteni(u.bajty, kody[i]).text == spravne;
                    r.spravne[i] += ok;
                    if (!ok && i == 1 && r.priklady.size() < priklady)
                        r.priklady << QStringLiteral("    as %1: %2").arg(kody[i]).arg(t.mid(t.contains(u"<p>") ? t.indexOf(u"<p>") + 3 : 0, 120));
                }
                ++r.celkem;
            }
            auto pct = [&](int i) { return r.celkem ? 100.0 * r.spravne[i] / r.celkem : 0.0; };
            const bool jeHorsi = r.spravne[1] < r.spravne[0];
            horsi |= jeHorsi;
            std::printf("%-22s %-18s %7d %8.2f%% %8.2f%%%s\n", s.nazev, v.nazev, r.celkem, pct(0), pct(1),
                        jeHorsi ? "  WORSE" : "");
            for (const QString& p : r.priklady)
                std::printf("%s\n", qPrintable(p));
        }
    std::printf("recognition: %.1f us per file (%lld files, %.0f bytes on average); floor, one pass over "
                "the bytes: %.1f us\n",
                casRozpoznani / 1e3 / double(souboru), qlonglong(souboru), double(bajtu) / double(souboru),
                casPodlahy / 1e3 / double(souboru));
    return horsi ? 1 : 0;
}
