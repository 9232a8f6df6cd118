// Times replace-all, delete lines containing and F3 on big documents in the real window,
// and the memory each needs: the process's peak resident size is reset to its current
// size (/proc/self/clear_refs) once the document is in, and read (VmHWM) after the
// operation, so "peak" is this process's highest point during that operation alone
// (freed heap is first handed back, so "before" is what the process really holds).
// The whole-word rows search a Czech term and an ASCII one, with and without case, in
// dense text (a match in every line), sparse text (one line in 1000 holds a match, the
// others only the term inside longer words) and lines of 100 KB. Replace-all is
// set beside sed on the same text as a file, whose output its text must equal, also for
// whole words.
//   QT_QPA_PLATFORM=offscreen bench_hledani [--slova | --zamena] [MB ...]   (default: 10 50)
//     --slova: only the whole-word rows; --zamena: only replace-all beside sed
//   bench_hledani --vytvor FILE MB                        writes the test text (CR LF) for peer editors
#include "editing/hledani/hledstav.h"
#include "editing/hledani/hled.h"
#include "editing/hledani/hledani.h"
#include "common/dejadresar.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"
#include "common/kodovani.h"
#include "common/zpravadlg.h"
#include "shell/dokumenty/ulozeni.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

namespace {
// Czech lines of about 50 characters, each with one "pes"; every tenth also holds "smazat".
QString Text(int mb)
{
    const QString radek = QStringLiteral("Příliš žluťoučký pes úpěl ďábelské ódy");
    const QString oznaceny = QStringLiteral("Příliš žluťoučký pes úpěl; smazat ódy.");
    QString t;
    const qint64 cil = qint64(mb) * 1000 * 1000;
    t.reserve(int(cil / 1.1));
    qint64 bajty = 0;
    for (int i = 0; bajty < cil; ++i) {
        const QString& r = i % 10 == 9 ? oznaceny : radek;
        t += r;
        t += u'\r';
        bajty += r.toUtf8().size() + 2;   // as the file holds it, CR LF
    }
    return t;
}

// Lines repeated in turn until the text holds mb MB of UTF-8, each of the lines about
// delka characters long (whole copies of it), or just as it is when delka is 0.
QString Opakuj(const QStringList& radky, int delka, int mb)
{
    QStringList dlouhe;
    for (const QString& r : radky)
        dlouhe << (delka > 0 ? QString(r + u' ').repeated(qMax(1, delka / int(r.size() + 1))) : r);
    QString t;
    const qint64 cil = qint64(mb) * 1000 * 1000;
    qint64 bajty = 0;
    for (int i = 0; bajty < cil; ++i) {
        const QString& r = dlouhe[i % dlouhe.size()];
        t += r;
        t += u'\r';
        bajty += r.toUtf8().size() + 1;
    }
    return t;
}

// A whole-word "kůň" (and "Kůň") and "pes" in each line, beside the same inside longer words.
const QString Husty = QStringLiteral("Kůň úpěl, žluťoučký kůň pes ódy; kůňský pesík xkůň_");
const QString Ridky = QStringLiteral("Příliš žluťoučký kůňa úpěl, pesík ódy; kůňský xpes_");

double Sekundy(const QElapsedTimer& c) { return c.nsecsElapsed() / 1e9; }

long statusMiB(const char* pole)
{
    std::ifstream f("/proc/self/status");
    const std::string hledane = std::string(pole) + ':';
    for (std::string r; std::getline(f, r);)
        if (r.compare(0, hledane.size(), hledane) == 0)
            return std::stol(r.substr(hledane.size())) / 1024;
    return -1;
}

// The peak of the operation between construction and tisk().
struct Spicka {
    long pred;
    Spicka()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        pred = statusMiB("VmRSS");
    }
    void tisk() const
    {
        const long spicka = statusMiB("VmHWM");
        std::printf("  memory: %ld MiB resident before, peak %ld MiB (+%ld)\n", pred, spicka, spicka - pred);
    }
};

// The document as a file load leaves it: its text in the editor, no undo history.
TMEdit* Dokument(TFH& fh, const QString& text)
{
    // The document of the run before goes first, with its undo history.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TMEdit* m = fh.NewMemo(QStringLiteral("bench.txt"));
    m->setUtf8(text.toUtf8());
    m->setSel(0, 0);
    return m;
}

// The floor: sed on the same text as a file (CR LF), median of 3 runs; its output.
double SedSekund(const QString& text, const QString& prikaz, QByteArray& vystup, const QString& jazyk = QStringLiteral("C"))
{
    QTemporaryDir d;
    const QString vstup = d.filePath(QStringLiteral("vstup.txt"));
    const QString vysledek = d.filePath(QStringLiteral("vystup.txt"));
    QFile f(vstup);
    if (!f.open(QIODevice::WriteOnly) || f.write(QString(text).replace(u'\r', QStringLiteral("\r\n")).toUtf8()) < 0)
        return -1;
    f.close();
    std::vector<double> t;
    for (int i = 0; i < 3; ++i) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), jazyk);
        p.setProcessEnvironment(env);
        p.setStandardOutputFile(vysledek);
        QElapsedTimer c;
        c.start();
        p.start(QStringLiteral("sed"), {prikaz, vstup});
        p.waitForFinished(-1);
        t.push_back(Sekundy(c));
    }
    QFile v(vysledek);
    vystup = v.open(QIODevice::ReadOnly) ? v.readAll() : QByteArray();
    std::sort(t.begin(), t.end());
    return t[1];
}

// Whole words: "pes" alone in one line of two, inside longer words ("pesík", "xpes_") in
// both; sed's \b needs a UTF-8 locale to count Czech letters as parts of words.
void NahradVse(TFH& fh, int mb, bool cela)
{
    QString text = cela ? Opakuj({Husty, Ridky}, 0, mb) : Text(mb);
    QByteArray sedem;
    const double sed = cela ? SedSekund(text, QStringLiteral("s/\\bpes\\b/kocour/g"), sedem, QStringLiteral("C.UTF-8"))
                            : SedSekund(text, QStringLiteral("s/pes/kocour/g"), sedem);
    TMEdit* m = Dokument(fh, text);
    text = QString();
    ZpravaSeam::Skriptuj({TlVse});
    // The window settles first (its first spelling dictionary loads in a timer).
    {
        QEventLoop l;
        QTimer::singleShot(500, &l, &QEventLoop::quit);
        l.exec();
    }
    const Spicka s;
    QElapsedTimer c;
    c.start();
    int kod = 0;
    const int n = ZamenText(m, QStringLiteral("pes"), QStringLiteral("kocour"), kod, false, false, cela, false, 1,
                            0, 0);
    const double cas = Sekundy(c);
    // What the edit leaves queued (the window's state, the recovery timer) before the user gets it back.
    c.start();
    QCoreApplication::processEvents();
    const double potom = Sekundy(c);
    std::printf("replace-all%s %3d MB: %7d replacements in %.3f s, then %.3f s until the window is back\n",
                cela ? ", whole words," : "", mb, n, cas, potom);
    s.tisk();
    const bool stejne = PrevedUlozeni(m->utf8(), KodUtf8).bajty == sedem;
    sedem = QByteArray();
    std::printf("  floor: sed %.3f s, replace-all at %.2fx of it; %s\n", sed, cas / sed,
                stejne ? "text as sed's" : "TEXT DIFFERS FROM SED'S");
    c.start();
    m->undo();
    std::printf("  its undo: %.3f s\n", Sekundy(c));
    fh.ZrusMemo(m);
}

void SmazRadky(TFH& fh, int mb)
{
    TMEdit* m = Dokument(fh, Text(mb));
    const int pred = m->lineCount();
    DialogSeam::Skriptuj([](QDialog& d) {
        auto* c = d.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        c->setEditText(QStringLiteral("smazat"));
        QMetaObject::invokeMethod(d.findChild<QObject*>(QStringLiteral("BOK")), "click");
    });
    const Spicka s;
    QElapsedTimer t;
    t.start();
    fh.Spust(QStringLiteral("MERadkaPrycKdyz"));
    std::printf("delete lines containing %3d MB: %7d lines in %.3f s\n", mb, pred - m->lineCount(), Sekundy(t));
    s.tisk();
    DialogSeam::Konec();
    fh.ZrusMemo(m);
}

void F3(TFH& fh, int mb)
{
    TMEdit* m = Dokument(fh, Text(mb));
    fh.stav<HledStav>() = HledStav{QStringLiteral("ódy"), false, false, 0, 0};
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (FindNext(fh))
        ++n;
    std::printf("F3 through %3d MB: %7d matches in %.3f s (%.2f us each)\n", mb, n, Sekundy(t),
                Sekundy(t) * 1e6 / qMax(1, n));
    fh.ZrusMemo(m);
}

// Whole-word F3 and replace-all on one kind of text.
struct Slova {
    const char* nazev;
    QString text;
};

void F3Slova(TFH& fh, const Slova& s, const QString& co, bool vel)
{
    TMEdit* m = Dokument(fh, s.text);
    fh.stav<HledStav>() = HledStav{co, true, vel, 0, 0};
    // A run that would freeze the window stops after a while, its rate measured so far.
    constexpr double Nejdele = 30;
    QElapsedTimer t;
    t.start();
    int n = 0;
    bool zastaveno = false;
    while (FindNext(fh)) {
        ++n;
        if ((n & 63) == 0 && Sekundy(t) > Nejdele) {
            zastaveno = true;
            break;
        }
    }
    std::printf("  F3 whole word %-8s %s %-6s: %7d matches in %7.3f s (%8.2f us each)%s\n",
                qPrintable(co), vel ? "case   " : "no case", s.nazev, n, Sekundy(t), Sekundy(t) * 1e6 / qMax(1, n),
                zastaveno ? ", STOPPED" : "");
    fh.ZrusMemo(m);
}

void NahradSlova(TFH& fh, const Slova& s, const QString& co, const QString& cim, bool vel)
{
    TMEdit* m = Dokument(fh, s.text);
    ZpravaSeam::Skriptuj({TlVse});
    QElapsedTimer c;
    c.start();
    int kod = 0;
    const int n = ZamenText(m, co, cim, kod, false, vel, true, false, 1, 0, 0);
    std::printf("  replace-all whole word %-8s %s %-6s: %7d replacements in %7.3f s\n", qPrintable(co),
                vel ? "case   " : "no case", s.nazev, n, Sekundy(c));
    fh.ZrusMemo(m);
}

void CelaSlova(TFH& fh, int mb)
{
    QStringList ridke(999, Ridky);
    ridke << Husty;
    const Slova druhy[] = {{"dense", Opakuj({Husty}, 0, mb)},
                           {"sparse", Opakuj(ridke, 0, mb)},
                           {"100 KB lines", Opakuj({Husty}, 100000, mb)}};
    std::printf("whole words, %d MB:\n", mb);
    for (const Slova& s : druhy)
        for (bool vel : {false, true}) {
            F3Slova(fh, s, QStringLiteral("kůň"), vel);
            NahradSlova(fh, s, QStringLiteral("kůň"), QStringLiteral("KŮŇ"), vel);
            F3Slova(fh, s, QStringLiteral("pes"), vel);
            NahradSlova(fh, s, QStringLiteral("pes"), QStringLiteral("PES"), vel);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--vytvor") {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(Text(atoi(argv[3])).replace(u'\r', QStringLiteral("\r\n")).toUtf8());
        return 0;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    NastavAdresar(dir.path());
    ZpravaSeam::Skriptuj({});
    QList<int> velikosti;
    bool jenSlova = false;
    bool jenZamena = false;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--slova")
            jenSlova = true;
        else if (QByteArray(argv[i]) == "--zamena")
            jenZamena = true;
        else
            velikosti << atoi(argv[i]);
    }
    if (velikosti.isEmpty())
        velikosti = {10, 50};
    TFH fh;
    fh.resize(1000, 700);
    fh.show();
    if (!jenSlova) {
        for (bool cela : {false, true})
            for (int mb : velikosti)
                NahradVse(fh, mb, cela);
        if (jenZamena)
            return 0;
        for (int mb : velikosti)
            SmazRadky(fh, mb);
        for (int mb : velikosti)
            F3(fh, mb);
    }
    for (int mb : velikosti)
        CelaSlova(fh, mb);
    return 0;
}
