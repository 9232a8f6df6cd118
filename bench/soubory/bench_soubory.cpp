// Open/save benchmark. Without arguments: files of 10, 50 and 200 MB in each code
// page and one of 10 MB in 100 long lines; for each, the read + recognise + convert
// pass and the save pass, against glibc iconv and memcpy on the same bytes, with
// the peak memory of a fresh process per file.
//   bench_soubory [--slozka DIR]             the whole table
//   bench_soubory --vytvor FILE MB KOD [DELKA] write a test file (KOD 0, 1, 2, 4)
//   bench_soubory --otevri [OPTIONS] FILE|- PROGRAM [ARG...]
//       start PROGRAM FILE under a private Xvfb, home and session bus, and time
//       until a window whose title shows the file's name (with -, no file: any
//       window of the program) is mapped (xdotool search, asked every 20 ms) and
//       the program is idle (under 3 ms of CPU in 300 ms); e.g.
//       bench_soubory --otevri big.txt build/kalvo/kalvo
//     --zalomeni            a kalvo.ini with wrapping on beside the program's copy
//     --soubor REL TEXT     TEXT written to REL in the private home first
//     --prostredi VAR=VAL   an environment variable for the program
//     --klid S              then report the CPU time used in S s of doing nothing
//     --klavesy N           then type N keys at the end of the text and report the
//                           key-to-screen latency (build/bench/klavesa/bench_klavesa)
//     --obraz               and when the file's text and the waves of the check while
//                           typing reach the screen (build/bench/pravopis/bench_obraz)
//     --podlaha             the floor of FILE (read + one-thread table decode, median of
//                           3) measured right before the run and right after it, and the
//                           time to idle against the lower of the two
//   bench_soubory --podlaha FILE  the floors of FILE: read + one-thread table decode,
//       write + fsync of its bytes (medians of 3)
//   bench/soubory/peers.sh puts these runs side by side with peer editors.
// The table ends with such rows for the 200 MB Windows 1250 file and, wrapped, the
// long lines, when the program is built beside this benchmark.
#include "common/kodovani.h"
#include "common/obnova.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/ulozeni.h"
#include "common/zapis.h"
#include "otevreni.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <array>
#include <fcntl.h>
#include <fstream>
#include <iconv.h>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr double MiB = 1024.0 * 1024.0;

// Czech text in lines of about delka characters, encoded in code page kod.
QByteArray vytvorText(qint64 bajtu, int kod, int delka)
{
    const QString slova[] = {u"Příliš"_qs, u"žluťoučký"_qs, u"kůň"_qs, u"úpěl"_qs, u"ďábelské"_qs, u"ódy"_qs,
                             u"a"_qs, u"v"_qs, u"Řeka"_qs, u"teče"_qs, u"pod"_qs, u"mostem"_qs, u"ŠKODA"_qs,
                             u"1234"_qs, u"dnes,"_qs, u"zítra."_qs, u"Ěě"_qs, u"Ůů"_qs, u"Ďď"_qs, u"Ňň"_qs};
    QString radek;
    QByteArray v;
    v.reserve(bajtu + delka * 2);
    quint32 s = 6;
    while (v.size() < bajtu) {
        radek.clear();
        while (radek.size() < delka) {
            s = s * 1103515245u + 12345u;
            radek += slova[(s >> 16) % std::size(slova)];
            radek += u' ';
        }
        radek += u'\r';
        v += PrevedUlozeni(radek.toUtf8(), kod).bajty;
    }
    v.truncate(bajtu);
    return v;
}

double medianSekund(int opakovani, const std::function<void()>& f)
{
    std::vector<double> t;
    for (int i = 0; i < opakovani; ++i) {
        QElapsedTimer e;
        e.start();
        f();
        t.push_back(e.nsecsElapsed() / 1e9);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Peak memory of this process since its exec (ru_maxrss would carry the parent's).
long peakMiB()
{
    return VmHwmMiB(QCoreApplication::applicationPid());
}

QByteArray prectiCele(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int zapisSync(const QString& cesta, const QByteArray& b)
{
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return errno;
    qsizetype n = 0;
    while (n < b.size()) {
        const ssize_t r = ::write(fd, b.constData() + n, size_t(b.size() - n));
        if (r <= 0)
            break;
        n += r;
    }
    ::fsync(fd);
    ::close(fd);
    return 0;
}

void zmenPrvniBajt(const QString& cesta)
{
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_WRONLY);
    if (fd >= 0) {
        ::pwrite(fd, "#", 1, 0);
        ::close(fd);
    }
}

// The floor of an open: the file read, and its bytes through a 256-entry table of
// UTF-8 sequences on one thread into new memory (CR LF kept as it is).
double dekodujTabulkou(const QString& cesta)
{
    struct Zapis {
        char b[4];
        int n;
    };
    std::array<Zapis, 256> tab{};
    for (int b = 0; b < 256; ++b) {
        const QByteArray u = QString(QChar(NactenyZnak(KodWin1250, std::uint8_t(b)))).toUtf8();
        std::memcpy(tab[b].b, u.constData(), size_t(u.size()));
        tab[b].n = int(u.size());
    }
    return medianSekund(3, [&] {
        const QByteArray bajty = prectiCele(cesta);
        QByteArray cil(bajty.size() * 3 + 4, Qt::Uninitialized);
        const auto* p = reinterpret_cast<const std::uint8_t*>(bajty.constData());
        const auto* const e = p + bajty.size();
        char* o = cil.data();
        for (; p < e; ++p) {
            const Zapis& z = tab[*p];
            std::memcpy(o, z.b, 4);
            o += z.n;
        }
        cil.resize(o - cil.data());
    });
}

// The floor of a save: the text into the code page by iconv on one thread, written
// and synced; and the plain write and sync of the same bytes.
struct PodlahaUlozeni {
    double prevod = 0, zapis = 0;
};
PodlahaUlozeni podlahaUlozeni(const QByteArray& utf8, int kod, const QString& cesta)
{
    PodlahaUlozeni v;
    QByteArray ven(utf8.size() * 2 + 16, Qt::Uninitialized);
    qsizetype delka = 0;
    const char* iconvKod = kod == KodLatin2 ? "IBM852" : kod == KodUtf8 ? "UTF-8" : "CP1250";
    v.prevod = medianSekund(3, [&] {
        iconv_t cd = iconv_open(iconvKod, "UTF-8");
        char* in = const_cast<char*>(utf8.constData());
        char* out = ven.data();
        size_t ni = size_t(utf8.size()), no = size_t(ven.size());
        while (ni > 0 && iconv(cd, &in, &ni, &out, &no) == size_t(-1)) {
            ++in;   // a character the page lacks: skipped as iconv -c would
            --ni;
        }
        iconv_close(cd);
        delka = out - ven.data();
    });
    ven.resize(delka);
    v.zapis = medianSekund(3, [&] { zapisSync(cesta, ven); });
    QFile::remove(cesta);
    return v;
}

// What a save costs in memory beyond what the process holds: its peak resident size
// is set back to the current one first (freed heap handed back before).
struct Spicka {
    long pred;
    Spicka()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        pred = peakMiB();
    }
    long navic() const { return peakMiB() - pred; }
};

// One file in this (fresh) process: prints one line of the table.
int jedenSoubor(const QString& cesta, int kod, const QString& popis)
{
    const QString nazev = QString::fromUtf8(KodovaStrankaCislo(kod)->nazev).simplified();
    Nacteni n;
    const double nacteni = medianSekund(3, [&] { n = Nacteni(); NactiSouborText(cesta, KodRozpoznat, n); });
    const long peakNacteni = peakMiB();
    const QByteArray bajty = prectiCele(cesta);
    const double mb = bajty.size() / MiB;
    const double prevod = medianSekund(3, [&] { n = PrevedNacteni(bajty, KodRozpoznat); });
    if (n.kod != kod)
        std::printf("!! recognised %d, written as %d\n", n.kod, kod);

    QByteArray cil(bajty.size() * 3 + 16, Qt::Uninitialized);
    const double kopie = medianSekund(5, [&] { std::memcpy(cil.data(), bajty.constData(), size_t(bajty.size())); });
    const char* iconvKod = kod == KodLatin2 ? "IBM852" : kod == KodUtf8 ? "UTF-8" : "CP1250";
    const double ic = medianSekund(3, [&] {
        iconv_t cd = iconv_open("UTF-8", iconvKod);
        char* in = const_cast<char*>(bajty.constData());
        char* out = cil.data();
        size_t ni = size_t(bajty.size()), no = size_t(cil.size());
        while (ni > 0 && iconv(cd, &in, &ni, &out, &no) == size_t(-1)) {
            ++in;   // an undefined byte: skip it as iconv -c would
            --ni;
        }
        iconv_close(cd);
    });
    cil = QByteArray();

    const double podlaha = dekodujTabulkou(cesta);

    // The save as the editor does it: from the text in memory, converted and written
    // in pieces; then, for comparison, the whole text converted first, then written.
    const QString ulozeny = cesta + QStringLiteral(".ulozeny");
    long spickaPoKusech = 0, spickaCele = 0;
    const double poKusech = medianSekund(3, [&] {
        const Spicka s;
        ZapisBezpecne(ulozeny, [&](const ZapisKusu& z) { return PrevedUlozeniPoKusech(n.text, kod, KonceCrLf, z); });
        spickaPoKusech = qMax(spickaPoKusech, s.navic());
    });
    bool stejne = prectiCele(ulozeny) == bajty;
    // The same save over a file with a second hard link: written in place over its
    // own inode, its old contents in the journal first. As the editor does it, the
    // pass before (which looks for characters the page lacks) finds the new bytes'
    // digest that the journal needs.
    const QTemporaryDir stav(cesta + QStringLiteral(".stav-XXXXXX"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(stav.path()));
    const QString odkaz = ulozeny + QStringLiteral(".odkaz");
    ::link(QFile::encodeName(ulozeny).constData(), QFile::encodeName(odkaz).constData());
    long spickaNaMiste = 0;
    const double naMiste = medianSekund(3, [&] {
        zmenPrvniBajt(odkaz);   // so that the bytes compared after show the save
        const Spicka s;
        OtiskObsahu otisk;
        PrevedUlozeniPoKusech(n.text, kod, KonceCrLf, otisk.Zapis());
        ZapisBezpecne(ulozeny, [&](const ZapisKusu& z) { return PrevedUlozeniPoKusech(n.text, kod, KonceCrLf, z); },
                      false, false, &otisk);
        spickaNaMiste = qMax(spickaNaMiste, s.navic());
    });
    stejne = stejne && prectiCele(odkaz) == bajty;
    QFile::remove(odkaz);
    QFile::remove(ulozeny);
    const double cele = medianSekund(3, [&] {
        const Spicka s;
        const Ulozeni u = PrevedUlozeni(n.text, kod);
        ZapisBezpecne(ulozeny, u.bajty);
        spickaCele = qMax(spickaCele, s.navic());
    });
    QFile::remove(ulozeny);
    const PodlahaUlozeni pu = podlahaUlozeni(n.text, kod, cesta + QStringLiteral(".cp"));

    std::printf("%-10s %-16s %6.0f MiB | open %6.3f s, floor (read + 1-thread table decode) %6.3f s, %4.2fx"
                " | pass %6.3f s %6.0f MiB/s | iconv %6.3f s %5.0f MiB/s"
                " | pass/iconv %4.1fx | memcpy %6.0f MiB/s, pass at %4.1f%% of it"
                " | save in pieces %6.3f s, extra peak %ld MiB, %s; whole text first %6.3f s, extra peak %ld MiB"
                " | save in place (hard link, with the pass before) %6.3f s, extra peak %ld MiB"
                " | save floor: iconv %6.3f s + write+fsync %6.3f s = %6.3f s, save at %4.2fx"
                " | peak RSS open %ld MiB, all %ld MiB\n",
                qPrintable(nazev), qPrintable(popis), mb, nacteni, podlaha, nacteni / podlaha, prevod, mb / prevod, ic,
                mb / ic, ic / prevod, mb / kopie, 100.0 * kopie / prevod, poKusech, spickaPoKusech,
                stejne ? "same bytes" : "BYTES DIFFER", cele, spickaCele, naMiste, spickaNaMiste, pu.prevod, pu.zapis, pu.prevod + pu.zapis,
                poKusech / (pu.prevod + pu.zapis), peakNacteni, peakMiB());
    std::fflush(stdout);
    return stejne ? 0 : 1;
}

int tabulka(QString slozka)
{
    const QString kalvo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../kalvo/kalvo"));
    QTemporaryDir docasna;
    if (slozka.isEmpty())
        slozka = docasna.path();
    struct Pripad { int mb; int kod; int delka; const char* popis; };
    QList<Pripad> pripady;
    for (int mb : {10, 50, 200})
        for (int kod : {KodWin1250, KodKamenicky, KodLatin2, KodUtf8})
            pripady.append({mb, kod, 80, "80-char lines"});
    pripady.append({10, KodWin1250, 100 * 1024, "100 lines of 100K"});
    std::printf("peak RSS: VmHWM of a fresh process per file; \"open\" after reading and converting it, \"all\" after the rest (which holds its own copies)\n");
    int vysledek = 0;
    for (const Pripad& p : pripady) {
        const QString cesta = QDir(slozka).filePath(QString(QStringLiteral("bench_%1MB_%2_%3.txt")).arg(p.mb).arg(p.kod).arg(p.delka));
        {
            QFile f(cesta);
            if (!f.open(QIODevice::WriteOnly) || f.write(vytvorText(qint64(p.mb) << 20, p.kod, p.delka)) < 0)
                return 2;
        }
        vysledek |= QProcess::execute(QCoreApplication::applicationFilePath(),
                                      {QStringLiteral("--jeden"), cesta, QString::number(p.kod), QString::fromUtf8(p.popis)});
        const bool dlouhe = p.delka > 80;
        if (QFileInfo::exists(kalvo) && ((p.mb == 200 && (p.kod == KodWin1250 || p.kod == KodUtf8)) || dlouhe)) {
            std::printf("whole program, %s%s (floor: read + 1-thread table decode %.3f s): ", p.popis,
                        dlouhe ? ", wrapping on" : "", dekodujTabulkou(cesta));
            Otevreni o;
            o.soubor = cesta;
            o.prikaz = {kalvo};
            o.zalomeni = dlouhe;
            vysledek |= Otevri(o);
        }
        QFile::remove(cesta);
    }
    return vysledek;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");   // Qt took the user's locale: keep dots in numbers for the scripts that read them
    const QStringList a = app.arguments().mid(1);
    if (a.value(0) == QStringLiteral("--jeden") && a.size() == 4)
        return jedenSoubor(a[1], a[2].toInt(), a[3]);
    if (a.value(0) == QStringLiteral("--vytvor") && a.size() >= 4) {
        QFile f(a[1]);
        const int delka = a.size() > 4 ? a[4].toInt() : 80;
        return f.open(QIODevice::WriteOnly) && f.write(vytvorText(a[2].toLongLong() << 20, a[3].toInt(), delka)) >= 0 ? 0 : 2;
    }
    if (a.value(0) == QStringLiteral("--podlaha") && a.size() == 2) {
        const QByteArray bajty = prectiCele(a[1]);
        const QString kopie = a[1] + QStringLiteral(".podlaha");
        const double zapis = medianSekund(3, [&] { zapisSync(kopie, bajty); });
        QFile::remove(kopie);
        std::printf("floor: read + 1-thread table decode %.3f s, write + fsync %.3f s\n", dekodujTabulkou(a[1]), zapis);
        return 0;
    }
    Otevreni o;
    if (a.value(0) == QStringLiteral("--otevri") && CtiOtevreni(a.mid(1), o)) {
        if (!o.podlaha || o.soubor.isEmpty())
            return Otevri(o);
        // Before and after, so that a machine that grew busy meanwhile shows as a spread.
        const double pred = dekodujTabulkou(o.soubor);
        double klid = -1;
        const int vysledek = Otevri(o, &klid);
        const double po = dekodujTabulkou(o.soubor);
        std::printf("  floor: read + 1-thread table decode %.3f s before, %.3f s after; idle / floor %.2fx\n", pred, po,
                    klid / std::min(pred, po));
        return vysledek;
    }
    if (a.isEmpty() || (a.value(0) == QStringLiteral("--slozka") && a.size() == 2))
        return tabulka(a.value(1));
    std::printf("usage: bench_soubory [--slozka DIR] | --vytvor FILE MB KOD [LINE] | --podlaha FILE\n"
                "       | --otevri [--zalomeni] [--soubor REL TEXT] [--prostredi VAR=VALUE] [--klid S] [--klavesy N]\n"
                "                  [--obraz] [--podlaha]\n"
                "                  FILE|- PROGRAM [ARG...]\n");
    return 2;
}
