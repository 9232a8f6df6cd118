// Cost of one keystroke and the repaint after it, at several places of a big text,
// then a key typed into the main window with the command-state refresh it causes, then
// the same text as a page and as a plain text opened from disk: open to first paint, the
// jump to its end (the page coloured up to there) and keys typed at the end.
// Run: QT_QPA_PLATFORM=offscreen build/bench/editor/bench_editor [MiB]
#include "common/dejadresar.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/hostitel.h"
#include "shell/okno/tfh.h"
#include "usertexts/zaznam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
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
    m.hide();

    // The same text in the main window, typed at its end: the key, its refreshes, the repaint;
    // first without insert texts, then with 100 of them, whose menu the refresh keeps current.
    QTemporaryDir adresar;
    NastavAdresar(adresar.path());
    auto vOkne = [&](const char* popis) {
        int stavu = 0;
        TFH fh(nullptr, Subsystemy() << [&stavu](Prikazy& p) { p.priStavu([&stavu](Hostitel&) { ++stavu; }); });
        fh.resize(800, 600);
        fh.show();
        TMEdit* d = fh.NewMemo(QStringLiteral("bench.txt"));
        d->setUtf8(t);
        app.processEvents();
        d->setSel(d->length(), 0);
        app.processEvents();
        std::vector<double> klavesy;
        stavu = 0;
        const int kolik = 20;
        for (int i = 0; i < kolik; ++i) {
            e.restart();
            QKeyEvent stisk(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(d->sciWidget(), &stisk);
            QApplication::sendEvent(d->sciWidget(), &uvolneni);
            app.processEvents();
            klavesy.push_back(e.nsecsElapsed() / 1000.0);
        }
        std::sort(klavesy.begin(), klavesy.end());
        std::printf("window end, %s: typed key to screen median %8.0f us, command-state refreshes per key %.1f\n",
                    popis, klavesy[kolik / 2], double(stavu) / kolik);
        d->DocState = 0;   // no question on closing
    };
    vOkne("no insert texts  ");
    QList<TVlastniZaznam> texty;
    for (int i = 1; i <= 100; ++i) {
        TVlastniZaznam z;
        z.Popis = QStringLiteral("text %1").arg(i);
        z.Pred = RozdelText(QStringLiteral("<DIV CLASS=\"t%1\">").arg(i));
        z.Za = RozdelText(QStringLiteral("</DIV>"));
        texty << z;
    }
    int pozice = 1;
    VlozZaznamy(pozice, adresar.path() + QStringLiteral("/kalvo_pu.dtn"), texty);
    vOkne("100 insert texts ");

    // A page and a plain text of the same size from disk, coloured as the menu leaves it.
    const int kolik = 20;
    TFH fh;
    fh.resize(800, 600);
    fh.show();
    QByteArray stranka;
    stranka.reserve(t.size() + 100);
    stranka += "<html><body>\r\n";
    while (stranka.size() < (qsizetype(mib) << 20))
        stranka += "<p class=\"a\">Příliš <b>žluťoučký</b> kůň <a href=\"x.html\">úpěl</a> ódy</p>\r\n";
    for (const char* pripona : {"html", "txt"}) {
        const QString cesta = adresar.filePath(QStringLiteral("bench.") + QLatin1String(pripona));
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(stranka) != stranka.size())
            return 1;
        f.close();
        e.restart();
        Otevri(fh, cesta);
        app.processEvents();
        const qint64 otevreni = e.elapsed();
        TMEdit* s = fh.DejActMemo();
        // Typing near the start while the rest is coloured in idle time.
        std::vector<double> z;
        for (int i = 0; i < kolik; ++i) {
            e.restart();
            QKeyEvent stisk(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(s->sciWidget(), &stisk);
            app.processEvents();
            z.push_back(e.nsecsElapsed() / 1000.0);
        }
        std::sort(z.begin(), z.end());
        std::printf(".%-4s typed key at start, max %8.0f us\n", pripona, z.back());
        // Idle time passes, as it does while the user reads.
        e.restart();
        while (e.elapsed() < 3000)
            app.processEvents();
        e.restart();
        s->setSel(s->length(), 0);
        app.processEvents();
        const qint64 konec = e.elapsed();
        std::vector<double> k;
        for (int i = 0; i < kolik; ++i) {
            e.restart();
            QKeyEvent stisk(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent uvolneni(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(s->sciWidget(), &stisk);
            QApplication::sendEvent(s->sciWidget(), &uvolneni);
            app.processEvents();
            k.push_back(e.nsecsElapsed() / 1000.0);
        }
        std::sort(k.begin(), k.end());
        std::printf(".%-4s %d MiB: open to first paint %lld ms, jump to end %lld ms, typed key at end median %8.0f us\n",
                    pripona, mib, otevreni, konec, k[kolik / 2]);
        s->DocState = 0;
    }
    NastavAdresar(QString());
    return 0;
}
