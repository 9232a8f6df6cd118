// Recognition benchmark. Builds a corpus of real Czech texts at run time (the
// translations in the Czech message catalogues under /usr/share/locale/cs, the
// words of the Czech Hunspell dictionary that the recognition's letter pairs were
// not built from, and the sentences in
// tests/shell/kodovani/vety.txt), writes each sample in each code page and
// prints, per page and size, how often the opened text is shown right: with the
// rule before (first 1000 bytes, no UTF-8, no punctuation) and now.
//   bench_rozpoznani [--priklady N]   also print N wrongly recognised samples per row
#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/rozpoznani.h"
#include "shell/dokumenty/ulozeni.h"

#include <QCoreApplication>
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

    QStringList vety, slova;
    for (const QFileInfo& fi : QDir(QStringLiteral("/usr/share/locale/cs/LC_MESSAGES")).entryInfoList({QStringLiteral("*.mo")}))
        for (const QString& s : katalog(fi.filePath()))
            if (veta(s))
                vety << s;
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
    std::printf("corpus: %lld sentences (catalogues and vety.txt), %lld dictionary words\n",
                qlonglong(vety.size()), qlonglong(slova.size()));
    if (vety.isEmpty() || slova.isEmpty())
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
    };
    struct Stranka { const char* nazev; int kod; bool interpunkce; };
    const QList<Stranka> stranky = {
        {"Windows 1250", KodWin1250, false},
        {"1250 + punctuation", KodWin1250, true},
        {"Kamenicky", KodKamenicky, false},
        {"Latin 2", KodLatin2, false},
        {"UTF-8", KodUtf8, false},
        {"UTF-8 + punctuation", KodUtf8, true},
        {"ISO 8859-2 (by hand)", KodIso88592, false},
    };
    std::printf("%-22s %-18s %7s %9s %9s\n", "page", "size", "samples", "before", "now");
    bool horsi = false;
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
                const int kody[2] = {predtim(u.bajty), PrevedNacteni(u.bajty, KodRozpoznat).kod};
                for (int i = 0; i < 2; ++i) {
                    const bool ok = PrevedNacteni(u.bajty, kody[i]).text == spravne;
                    r.spravne[i] += ok;
                    if (!ok && i == 1 && r.priklady.size() < priklady)
                        r.priklady << QStringLiteral("    as %1: %2").arg(kody[i]).arg(t.mid(t.contains(u"<p>") ? t.indexOf(u"<p>") + 3 : 0, 120));
                }
                ++r.celkem;
            }
            auto pct = [&](int i) { return r.celkem ? 100.0 * r.spravne[i] / r.celkem : 0.0; };
            const bool jeHorsi = r.spravne[1] < r.spravne[0] && s.kod != KodIso88592;
            horsi |= jeHorsi;
            std::printf("%-22s %-18s %7d %8.2f%% %8.2f%%%s\n", s.nazev, v.nazev, r.celkem, pct(0), pct(1),
                        jeHorsi ? "  WORSE" : "");
            for (const QString& p : r.priklady)
                std::printf("%s\n", qPrintable(p));
        }
    return horsi ? 1 : 0;
}
