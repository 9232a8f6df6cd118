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
//   bench/soubory/peers.sh puts these runs side by side with peer editors.
// The table ends with such rows for the 200 MB Windows 1250 file and, wrapped, the
// long lines, when the program is built beside this benchmark.
#include "common/kodovani.h"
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
#include <fcntl.h>
#include <iconv.h>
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

    const QString ulozeny = cesta + QStringLiteral(".ulozeny");
    Ulozeni u;
    const double prevodUlozeni = medianSekund(3, [&] { u = PrevedUlozeni(n.text, kod); });
    const double zapis = medianSekund(3, [&] { ZapisBezpecne(ulozeny, u.bajty); });
    const double cp = medianSekund(3, [&] { zapisSync(cesta + QStringLiteral(".cp"), bajty); });
    const bool stejne = prectiCele(ulozeny) == bajty;
    QFile::remove(ulozeny);
    QFile::remove(cesta + QStringLiteral(".cp"));

    std::printf("%-10s %-16s %6.0f MiB | open %6.3f s | pass %6.3f s %6.0f MiB/s | iconv %6.3f s %5.0f MiB/s"
                " | pass/iconv %4.1fx | memcpy %6.0f MiB/s, pass at %4.1f%% of it"
                " | save conv %6.3f s + write %6.3f s (write+fsync ref %6.3f s) %s"
                " | peak RSS open %ld MiB, all %ld MiB\n",
                qPrintable(nazev), qPrintable(popis), mb, nacteni, prevod, mb / prevod, ic, mb / ic, ic / prevod,
                mb / kopie, 100.0 * kopie / prevod, prevodUlozeni, zapis, cp, stejne ? "same bytes" : "BYTES DIFFER",
                peakNacteni, peakMiB());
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
        if (QFileInfo::exists(kalvo) && ((p.mb == 200 && p.kod == KodWin1250) || dlouhe)) {
            std::printf("whole program, %s%s: ", p.popis, dlouhe ? ", wrapping on" : "");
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
    Otevreni o;
    if (a.value(0) == QStringLiteral("--otevri") && CtiOtevreni(a.mid(1), o))
        return Otevri(o);
    if (a.isEmpty() || (a.value(0) == QStringLiteral("--slozka") && a.size() == 2))
        return tabulka(a.value(1));
    std::printf("usage: bench_soubory [--slozka DIR] | --vytvor FILE MB KOD [LINE]\n"
                "       | --otevri [--zalomeni] [--soubor REL TEXT] [--prostredi VAR=VALUE] [--klid S] [--klavesy N]\n"
                "                  FILE|- PROGRAM [ARG...]\n");
    return 2;
}
