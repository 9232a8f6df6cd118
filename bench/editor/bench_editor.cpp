// Cost of one keystroke and the repaint after it, at several places of a big text,
// then a key typed into the main window with the command-state refresh it causes, then
// the same text as a page and as a plain text opened from disk: open to first paint, the
// jump to its end (the page coloured up to there) and keys typed at the end.
// First 10 MiB in lines of 100 KiB opened from disk with wrapping on: time to the first
// paint and to idle, the caret keys and typing at the end of a long line (every key to
// screen, the worst key too) and the CPU used while nothing happens; the same with wrapping
// off, where typing at the end scrolls the view sideways.
// Then keys typed into the big text in the window with and without recovery writes.
// Run: QT_QPA_PLATFORM=offscreen build/bench/editor/bench_editor [MiB] [--obnova | --dlouhe]
// (--obnova: only the recovery rows; --dlouhe: only the long lines)
#include "common/dejadresar.h"
#include "common/zapis.h"
#include "shell/neulozene/neulozene.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"
#include "shell/okno/tfh.h"
#include "usertexts/zaznam.h"

#include <Qsci/qsciscintillabase.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void pockej(int ms)
{
    QEventLoop l;
    QTimer::singleShot(ms, &l, &QEventLoop::quit);
    l.exec();
}

// Runs the event loop until for `klid` ms no 50 ms have used more than a tenth of
// a core (the caret's blink uses far less); returns the wall time (ms since e
// started) at which the last work was seen.
double dokudPracuje(const QElapsedTimer& e, int klid = 500)
{
    double posledni = e.nsecsElapsed() / 1e6;
    double cpu = cpuMs();
    for (;;) {
        pockej(50);
        const double c = cpuMs();
        const double ted = e.nsecsElapsed() / 1e6;
        if (c - cpu > 5.0)
            posledni = ted;
        cpu = c;
        if (ted - posledni >= klid || ted > 600000)
            return posledni;
    }
}

void klavesa(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = QString())
{
    QKeyEvent stisk(QEvent::KeyPress, key, mod, text);
    QKeyEvent uvolneni(QEvent::KeyRelease, key, mod, text);
    QApplication::sendEvent(w, &stisk);
    QApplication::sendEvent(w, &uvolneni);
}

struct Souhrn {
    double median, nejhorsi;
};

Souhrn souhrn(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

void dlouheRadky(QApplication& app, bool zalomeni, bool kontrola = true)
{
    // 100 lines of 100 KiB of Czech words, as minified pages or one-line data files come.
    QByteArray radek;
    const char* slova[] = {"Příliš ", "žluťoučký ", "kůň ", "úpěl ", "ďábelské ", "ódy, ", "a ", "v ",
                           "Řeka ", "teče ", "pod ", "mostem. ", "1234 "};
    for (quint32 s = 7; radek.size() < 100 * 1024;) {
        s = s * 1103515245u + 12345u;
        radek += slova[(s >> 16) % std::size(slova)];
    }
    radek.truncate(100 * 1024);
    while (radek.endsWith(char(0x80 | (radek.back() & 0x3F))) || (radek.back() & 0xC0) == 0xC0)
        radek.chop(1);   // no broken character at the end
    QTemporaryDir adresar;
    NastavAdresar(adresar.path());
    QFile ini(adresar.filePath(QStringLiteral("kalvo.ini")));
    QFile soubor(adresar.filePath(QStringLiteral("dlouhe.txt")));
    const QByteArray nastaveni = QByteArray("[Nastaveni]\r\nZalomeni=") + (zalomeni ? "1" : "0")
                                 + "\r\n[Pravopis]\r\nPriPsani=" + (kontrola ? "1" : "0") + "\r\n";
    if (!ini.open(QIODevice::WriteOnly) || ini.write(nastaveni) < 0 || !soubor.open(QIODevice::WriteOnly))
        return;
    for (int i = 0; i < 100; ++i)
        soubor.write(radek + "\r\n");
    ini.close();
    soubor.close();

    TFH fh;
    fh.resize(1000, 700);
    fh.show();
    app.processEvents();
    QElapsedTimer e;
    e.start();
    Otevri(fh, soubor.fileName());
    app.processEvents();
    const double zobrazeno = e.nsecsElapsed() / 1e6;
    const double klid = dokudPracuje(e);
    std::printf("10 MiB in 100 lines of 100 KiB, %s, spell check while typing %s: opened and shown %6.0f ms, "
                "idle at %6.0f ms\n",
                zalomeni ? "wrapped" : "not wrapped", kontrola ? "on" : "off", zobrazeno, klid);
    TMEdit* d = fh.DejActMemo();
    QWidget* w = d->sciWidget();

    auto cas = [&](auto krok, int kolik) {
        std::vector<double> v;
        for (int i = 0; i < kolik; ++i) {
            e.restart();
            krok(i);
            app.processEvents();
            v.push_back(e.nsecsElapsed() / 1e6);
        }
        return souhrn(v);
    };
    // Two keys by turns, each timed apart: the second undoes what the first did.
    auto stridave = [&](int a, int b, Qt::KeyboardModifiers mod, int kolik) {
        std::vector<double> v[2];
        for (int i = 0; i < 2 * kolik; ++i) {
            e.restart();
            klavesa(w, i % 2 ? b : a, mod);
            app.processEvents();
            v[i % 2].push_back(e.nsecsElapsed() / 1e6);
        }
        return std::pair{souhrn(v[0]), souhrn(v[1])};
    };
    auto tiskni = [](const char* popis, const Souhrn& s) {
        std::printf("  %-23s median %6.1f ms, worst %6.1f ms\n", popis, s.median, s.nejhorsi);
    };
    // The caret keys inside line 50, then typing at its end.
    d->setSel(d->lineStart(50), 0);
    app.processEvents();
    const auto [end, home] = stridave(Qt::Key_End, Qt::Key_Home, Qt::NoModifier, 10);
    const auto [ctrlEnd, ctrlHome] = stridave(Qt::Key_End, Qt::Key_Home, Qt::ControlModifier, 3);
    // Page Down and back from the middle of line 20, where the view shows no line start.
    d->setSel(d->lineStart(20) + d->lineLength(20) / 2, 0);
    app.processEvents();
    const auto [pgDn, pgUp] = stridave(Qt::Key_PageDown, Qt::Key_PageUp, Qt::NoModifier, 10);
    d->setSel(d->lineStart(50) + d->lineLength(50), 0);
    app.processEvents();
    dokudPracuje(e, 300);
    // Without wrapping the view scrolls sideways as the line grows: those keys apart too.
    const QString slovo = QStringLiteral("pokus ");
    auto* sci = static_cast<QsciScintillaBase*>(w);
    std::vector<double> bokem;
    const Souhrn psani = cas(
        [&](int i) {
            const long x = sci->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
            QElapsedTimer k;
            k.start();
            const QChar c = slovo[i % slovo.size()];
            klavesa(w, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (c.unicode() - 'a'), Qt::NoModifier, QString(c));
            app.processEvents();
            if (sci->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET) != x)
                bokem.push_back(k.nsecsElapsed() / 1e6);
        },
        zalomeni ? 30 : 300);
    tiskni("End in a long line:", end);
    tiskni("Home in a long line:", home);
    tiskni("Ctrl+End:", ctrlEnd);
    tiskni("Ctrl+Home:", ctrlHome);
    tiskni("Page Down:", pgDn);
    tiskni("Page Up:", pgUp);
    tiskni("typed key at line end:", psani);
    if (!bokem.empty()) {
        const Souhrn b = souhrn(bokem);
        std::printf("  of them %zu scrolled sideways: median %6.1f ms, worst %6.1f ms\n", bokem.size(), b.median, b.nejhorsi);
    }
    dokudPracuje(e, 300);
    const double cpu = cpuMs();
    e.restart();
    pockej(3000);
    std::printf("  CPU while idle for 3 s with the caret blinking: %.0f ms\n", cpuMs() - cpu);
    d->DocState = 0;
    NastavAdresar(QString());
}

// Wrapped with the spell check on (as the peers' table has it), not wrapped without and with it.
void vsechnyDlouheRadky(QApplication& app)
{
    dlouheRadky(app, true);
    dlouheRadky(app, false, false);
    dlouheRadky(app, false);
}

// 1000 keys typed 20 ms apart at the end of a big modified document in the window,
// with the recovery writes held off and with a snapshot every 2 s (the real wait
// while typing goes on grows to 30 s for 50 MiB). Beside them the floor: a copy of
// the text into new memory (the first snapshot; later ones reuse its room) and the
// write the thread does.
void sObnovou(QApplication& app, const QByteArray& t, const QString& adresar)
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(adresar + QStringLiteral("/stav")));
    auto rada = [&](const char* popis, int pauza, int nejdele) {
        NastavCasyObnovy(pauza, nejdele);
        TFH fh;
        fh.resize(800, 600);
        fh.show();
        TMEdit* d = fh.NewMemo(QStringLiteral("bench.txt"));
        d->setUtf8(t);
        d->setSel(d->length(), 0);
        app.processEvents();
        // Each key is due 20 ms after the one before and timed from when it was due, so a
        // snapshot taken meanwhile delays it as it would delay a user's key.
        std::vector<double> ms;
        QElapsedTimer hodiny;
        hodiny.start();
        for (qint64 i = 0; i < 1000; ++i) {
            const qint64 kdy = i * 20000000;
            while (hodiny.nsecsElapsed() < kdy)
                app.processEvents(QEventLoop::WaitForMoreEvents, 1);
            klavesa(d->sciWidget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            app.processEvents();
            ms.push_back((hodiny.nsecsElapsed() - kdy) / 1e6);
        }
        QElapsedTimer konec;
        konec.start();
        PockejNaObnovu(fh);
        std::sort(ms.begin(), ms.end());
        std::printf("%s: %zu keys, typed key to screen median %6.2f ms, p99 %6.2f ms, worst %6.2f ms; "
                    "writer done %lld ms after the last key\n",
                    popis, ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), konec.elapsed());
        d->DocState = 0;
    };
    rada("window end, recovery writes off         ", 1000000, 1000000);
    rada("window end, recovery snapshot every 2 s  ", 1000, 2000);
    NastavCasyObnovy(0, 0);
    QElapsedTimer e;
    e.start();
    QByteArray kopie(t.size(), Qt::Uninitialized);
    std::memcpy(kopie.data(), t.constData(), size_t(t.size()));
    const double kopirovani = e.nsecsElapsed() / 1e6;
    e.restart();
    const int chyba = ZapisBezpecne(adresar + QStringLiteral("/floor.bin"), kopie);
    std::printf("floor: copy of %lld MiB %.1f ms; safe write of it (in the writer thread) %lld ms%s\n",
                qint64(t.size()) >> 20, kopirovani, e.elapsed(), chyba ? " (failed)" : "");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool jenObnova = argc > 1 && std::strcmp(argv[argc - 1], "--obnova") == 0;
    if (argc > 1 && std::strcmp(argv[argc - 1], "--dlouhe") == 0) {
        vsechnyDlouheRadky(app);
        return 0;
    }
    const int mib = argc > (jenObnova ? 2 : 1) ? std::max(1, atoi(argv[1])) : 50;
    QByteArray t;
    t.reserve(qsizetype(mib) << 20);
    while (t.size() < (qsizetype(mib) << 20))
        t += "Příliš žluťoučký kůň úpěl ďábelské ódy, a tak dál a dál až do konce řádku\r";
    if (jenObnova) {
        QTemporaryDir adresar;
        NastavAdresar(adresar.path());
        sObnovou(app, t, adresar.path());
        return 0;
    }
    vsechnyDlouheRadky(app);
    TMEdit m;
    m.resize(800, 600);
    m.show();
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
    sObnovou(app, t, adresar.path());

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
