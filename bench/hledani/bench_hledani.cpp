// Times replace-all, delete lines containing and F3 on big documents in the real window,
// and the memory each needs: the process's peak resident size is reset to its current
// size (/proc/self/clear_refs) once the document is in, and read (VmHWM) after the
// operation, so "peak" is this process's highest point during that operation alone
// (freed heap is first handed back, so "before" is what the process really holds).
//   QT_QPA_PLATFORM=offscreen bench_hledani [MB ...]     (default: 10 50)
//   bench_hledani --vytvor FILE MB                        writes the test text (CR LF) for peer editors
#include "editing/hledani/hledstav.h"
#include "editing/hledani/hled.h"
#include "editing/hledani/hledani.h"
#include "common/dejadresar.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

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
TMEdit* Dokument(TFH& fh, int mb)
{
    // The document of the run before goes first, with its undo history.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TMEdit* m = fh.NewMemo(QStringLiteral("bench.txt"));
    m->setUtf8(Text(mb).toUtf8());
    m->setSel(0, 0);
    return m;
}

void NahradVse(TFH& fh, int mb)
{
    TMEdit* m = Dokument(fh, mb);
    ZpravaSeam::Skriptuj({TlVse});
    const Spicka s;
    QElapsedTimer c;
    c.start();
    int kod = 0;
    const int n = ZamenText(m, QStringLiteral("pes"), QStringLiteral("kocour"), kod, false, false, false, false, 1,
                            0, 0);
    std::printf("replace-all %3d MB: %7d replacements in %.3f s\n", mb, n, Sekundy(c));
    s.tisk();
    c.start();
    m->undo();
    std::printf("  its undo: %.3f s\n", Sekundy(c));
    fh.ZrusMemo(m);
}

void SmazRadky(TFH& fh, int mb)
{
    TMEdit* m = Dokument(fh, mb);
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
    TMEdit* m = Dokument(fh, mb);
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
    for (int i = 1; i < argc; ++i)
        velikosti << atoi(argv[i]);
    if (velikosti.isEmpty())
        velikosti = {10, 50};
    TFH fh;
    fh.resize(1000, 700);
    fh.show();
    for (int mb : velikosti)
        NahradVse(fh, mb);
    for (int mb : velikosti)
        SmazRadky(fh, mb);
    for (int mb : velikosti)
        F3(fh, mb);
    return 0;
}
