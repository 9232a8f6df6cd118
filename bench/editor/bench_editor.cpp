// Cost of one keystroke and the repaint after it, at several places of a big text.
// Run: QT_QPA_PLATFORM=offscreen build/bench/editor/bench_editor [MiB]
#include "shell/editor/tmedit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int mib = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    TMEdit m;
    m.resize(800, 600);
    m.show();
    QByteArray t;
    t.reserve(qsizetype(mib) << 20);
    while (t.size() < (qsizetype(mib) << 20))
        t += "Příliš žluťoučký kůň úpěl ďábelské ódy, a tak dál a dál až do konce řádku\r";
    QElapsedTimer e;
    e.start();
    m.setUtf8(t);
    app.processEvents();
    std::printf("%d MiB text: load and first paint %lld ms\n", mib, e.elapsed());
    for (const char* kde : {"start", "middle", "end"}) {
        const int n = m.length();
        const int p = kde[0] == 's' ? 10 : kde[0] == 'm' ? n / 2 : n - 10;
        std::vector<double> vkladani, prekresleni;
        for (int i = 0; i < 20; ++i) {
            m.setSel(p + i, 0);
            e.restart();
            m.replaceSel(QStringLiteral("x"));
            vkladani.push_back(e.nsecsElapsed() / 1000.0);
            e.restart();
            app.processEvents();
            prekresleni.push_back(e.nsecsElapsed() / 1000.0);
        }
        std::sort(vkladani.begin(), vkladani.end());
        std::sort(prekresleni.begin(), prekresleni.end());
        std::printf("%-6s keystroke median %8.0f us, repaint median %8.0f us\n", kde, vkladani[10], prekresleni[10]);
    }
    return 0;
}
