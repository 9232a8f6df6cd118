// The check while typing in the real window (offscreen) with the real Czech dictionary.
//   QT_QPA_PLATFORM=offscreen bench_pri_psani [MB]      (default 1)
//   bench_pri_psani --vytvor FILE MB     only write that text to FILE (for start.sh)
//   bench_pri_psani --podlaha            only open the Czech dictionary as the window's
//                                        speller does, in a fresh process (the floor)
// A Czech text of MB megabytes with a misspelt word of its own in every line is opened
// as a file. Printed:
//  - how long after the load the misspelt words on screen are underlined, beside the
//    engine's own time for the words on screen (the floor), in a window whose
//    dictionary is open and in a fresh one that opens it;
//  - how long the idle check takes for the whole text, and the CPU time the program
//    then uses in 2 s of doing nothing, beside the same with the check off;
//  - the time to handle a typed key at the end of the text (the event and everything it
//    starts, without painting), median of 200, with the check off and on.
#include "common/dejadresar.h"
#include "common/zpravadlg.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"
#include "spelling/pri_psani.h"
#include "spelling/slova.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {
double CpuSekund()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// A misspelt word for line i, each line its own.
QString Chybne(int i)
{
    QString w = QStringLiteral("qočk");
    for (int n = i; n > 0; n /= 20)
        w += QChar(u'a' + n % 20);
    return w;
}

QByteArray Text(double mb)
{
    const QString veta = QStringLiteral(
        "Příliš žluťoučký kůň úpěl ďábelské ódy, dědeček vyprávěl příběhy o válce a o mlynáři %1 a zítra půjdeme k řece.\n");
    QByteArray t;
    const qint64 cil = qint64(mb * 1000 * 1000);
    for (int i = 1; t.size() < cil; ++i)
        t += veta.arg(Chybne(i)).toUtf8();
    return t;
}

KontrolaPriPsani* Kontrola(TMEdit* m) { return m->findChild<KontrolaPriPsani*>(QString(), Qt::FindDirectChildrenOnly); }

// The misspelt words on screen and whether each is underlined.
std::vector<std::pair<QString, bool>> NaObrazovce(TMEdit* m)
{
    std::vector<std::pair<QString, bool>> r;
    for (const auto& [od, po] : m->visibleRanges()) {
        const QString t = m->textRange(od, po);
        for (qsizetype i = t.indexOf(QStringLiteral("qočk")); i >= 0; i = t.indexOf(QStringLiteral("qočk"), i + 1)) {
            qsizetype k = i;
            while (k < t.size() && !OddelovacSlov(t.at(k)))
                ++k;
            if (k == t.size() && po < m->length())
                break;   // cut by the edge of the view
            r.emplace_back(t.mid(i, k - i), m->indicatorAt(KontrolaPriPsani::Chyba, od + int(i)));
        }
    }
    return r;
}

struct Otevreno {
    double podtrzeno = -1;   // s after the load
    double podlaha = 0;      // the engine alone for the words on screen
    int slov = 0;
};

Otevreno Otevri1(TFH& fh, const QString& cesta)
{
    Otevreno o;
    Otevri(fh, cesta);
    QElapsedTimer t;
    t.start();
    TMEdit* m = fh.DejActMemo();
    while (t.elapsed() < 10000) {
        QCoreApplication::processEvents();
        const auto slova = NaObrazovce(m);
        if (!slova.empty() && std::all_of(slova.begin(), slova.end(), [](const auto& s) { return s.second; })) {
            o.podtrzeno = t.nsecsElapsed() / 1e9;
            o.slov = int(slova.size());
            break;
        }
    }
    // The floor: every word on screen through the engine once.
    TSpellChecker sc;
    sc.IsWordCorrect(QStringLiteral("pes"), 1029);
    QStringList slova;
    for (const auto& [od, po] : m->visibleRanges()) {
        ZdrojTextu z([m] { return m->length(); }, [m](int a, int b) { return m->textRange(a, b); });
        int s = z.zacatekSlova(od);
        int d = 0;
        while (DalsiSlovo(z, s, d) && s < po)
            slova << z.usek(s, s + d);
    }
    QElapsedTimer f;
    f.start();
    for (const QString& w : std::as_const(slova))
        sc.IsWordCorrect(w, 1029);
    o.podlaha = f.nsecsElapsed() / 1e9;
    return o;
}

double KlavesaMs(TMEdit* m)
{
    m->setSel(m->length(), 0);
    QCoreApplication::processEvents();
    std::vector<double> t;
    const QString psani = QStringLiteral("pokus ");
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer e;
        e.start();
        QTest::keyClick(m->sciWidget(), psani.at(i % psani.size()).toLatin1());
        // Everything the key started that does not wait for time to pass.
        for (int k = 0; k < 5; ++k)
            QCoreApplication::processEvents();
        t.push_back(e.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--vytvor") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        return f.open(QIODevice::WriteOnly) && f.write(Text(std::atof(argv[3]))) >= 0 ? 0 : 2;
    }
    if (argc == 2 && std::strcmp(argv[1], "--podlaha") == 0) {
        QElapsedTimer t;
        t.start();
        TSpellChecker sc;
        const bool otevren = !sc.GetSpeller(1029).nedostupny();
        std::printf("the engine alone opens cs_CZ in %.3f s%s\n", t.nsecsElapsed() / 1e9, otevren ? "" : " (NOT FOUND)");
        return otevren ? 0 : 1;
    }
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("ENCHANT_CONFIG_DIR", dir.filePath(QStringLiteral("enchant")).toUtf8());
    NastavAdresar(dir.path());
    ZpravaSeam::Skriptuj({});
    const double mb = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 1.0;
    const QString cesta = dir.filePath(QStringLiteral("cesky.txt"));
    {
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(Text(mb)) < 0)
            return std::printf("cannot write %s\n", qPrintable(cesta)), 2;
    }
    {
        TFH fh;
        fh.resize(1200, 800);
        fh.show();
        const Otevreno o = Otevri1(fh, cesta);
        std::printf("fresh window, %.2f MB: %d misspelt words on screen underlined %.3f s after the load "
                    "(opening the dictionary included); engine alone for the words on screen %.3f s\n",
                    mb, o.slov, o.podtrzeno, o.podlaha);
    }
    TFH fh;
    fh.resize(1200, 800);
    fh.show();
    // The dictionary opened by a first document, as in an editor that has been running.
    TMEdit* prvni = fh.NewMemo(QStringLiteral("prvni.txt"));
    prvni->setText(QStringLiteral("pes"));
    while (!Kontrola(prvni) || !Kontrola(prvni)->hotovo())
        QCoreApplication::processEvents();
    const Otevreno o = Otevri1(fh, cesta);
    std::printf("running window, %.2f MB: %d misspelt words on screen underlined %.3f s after the load; "
                "engine alone for the words on screen %.3f s\n",
                mb, o.slov, o.podtrzeno, o.podlaha);
    TMEdit* m = fh.DejActMemo();
    QElapsedTimer t;
    t.start();
    const double cpu0 = CpuSekund();
    while (!Kontrola(m)->hotovo())
        QCoreApplication::processEvents();
    std::printf("whole text checked in idle time: %.2f s after that, %.2f s of CPU\n", t.nsecsElapsed() / 1e9,
                CpuSekund() - cpu0);
    double klid = CpuSekund();
    QTest::qWait(2000);
    klid = CpuSekund() - klid;
    const double zap = KlavesaMs(m);
    fh.Spust(QStringLiteral("MPPriPsani"));
    double klidVyp = CpuSekund();
    QTest::qWait(2000);
    klidVyp = CpuSekund() - klidVyp;
    const double vyp = KlavesaMs(m);
    std::printf("idle CPU in 2 s: %.1f ms with the check on (all checked), %.1f ms with it off\n", klid * 1e3,
                klidVyp * 1e3);
    std::printf("typed key at the end, handled in: %.3f ms with the check on, %.3f ms off (median of 200)\n", zap,
                vyp);
    fh.Spust(QStringLiteral("MPPriPsani"));
    ZpravaSeam::Konec();
    return o.podtrzeno >= 0 ? 0 : 1;
}
