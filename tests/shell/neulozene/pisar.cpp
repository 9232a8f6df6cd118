// The editor as a user types into it, for tests that kill it with SIGKILL:
//   pisar PROGRAM psani LOG SEED     types letters in bursts into a new document for
//                                    ever; before each key it appends "NS CHAR\n" to LOG
//                                    (NS: CLOCK_MONOTONIC in nanoseconds)
//   pisar PROGRAM dva FILE           opens FILE, picks UTF-8 and LF to save it, types "abc"
//                                    at its end, types "xyz" into a new document, prints
//                                    "hotovo" once both recovery files are on disk, waits
// PROGRAM is the program folder. The platform is the caller's (offscreen in tests).
#include "common/dejadresar.h"
#include "common/kodovani.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "shell/neulozene/neulozene.h"
#include "shell/okno/tfh.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {
void klavesa(TMEdit* m, QChar z)
{
    const int kod = z == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_A) + (z.unicode() - 'a');
    QKeyEvent stisk(QEvent::KeyPress, kod, Qt::NoModifier, QString(z));
    QKeyEvent uvolneni(QEvent::KeyRelease, kod, Qt::NoModifier, QString(z));
    QApplication::sendEvent(m->sciWidget(), &stisk);
    QApplication::sendEvent(m->sciWidget(), &uvolneni);
}

qint64 ted()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Bursts of 3 to 40 keys 10 to 60 ms apart, pauses of 0.1 to 2.5 s between them.
struct Psani {
    TMEdit* m = nullptr;
    int log = -1;
    QRandomGenerator nahoda;
    int zbyva = 0;
    void krok()
    {
        if (zbyva == 0)
            zbyva = nahoda.bounded(3, 41);
        const QChar z = nahoda.bounded(6) == 0 ? QLatin1Char(' ') : QChar(char16_t(u'a' + nahoda.bounded(26)));
        const QByteArray radek = QByteArray::number(ted()) + ' ' + char(z.unicode()) + '\n';
        if (::write(log, radek.constData(), size_t(radek.size())) != radek.size())
            std::_Exit(3);
        klavesa(m, z);
        --zbyva;
        QTimer::singleShot(zbyva ? nahoda.bounded(10, 61) : nahoda.bounded(100, 2501), [this] { krok(); });
    }
};
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 4)
        return 2;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    NastavAdresar(QString::fromLocal8Bit(argv[1]));
    TFH fh;
    fh.show();
    // The start runs once the window is on the screen.
    while (!fh.spusteno())
        app.processEvents(QEventLoop::WaitForMoreEvents);
    while (fh.pocetMemo() > 0)
        fh.ZrusMemo(fh.DejMEdit(0));
    const QByteArray rezim = argv[2];
    Psani p;
    if (rezim == "psani" && argc == 5) {
        p.log = ::open(argv[3], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (p.log < 0)
            return 2;
        p.nahoda.seed(quint32(std::strtoul(argv[4], nullptr, 10)));
        p.m = fh.NewMemo(QStringLiteral("new.txt"));
        fh.DE();
        QTimer::singleShot(0, [&p] { p.krok(); });
    } else if (rezim == "dva" && argc == 4) {
        NastavCasyObnovy(1, 1);
        if (!Otevri(fh, QString::fromLocal8Bit(argv[3])))
            return 2;
        TMEdit* a = fh.DejActMemo();
        // As the code-page menu and the line-end panel leave them.
        a->SaveCodePage = KodUtf8;
        a->KonceRadku = KonceLf;
        a->setSel(a->length(), 0);
        for (QChar z : QStringLiteral("abc"))
            klavesa(a, z);
        TMEdit* b = fh.NewMemo(QStringLiteral("new.txt"));
        for (QChar z : QStringLiteral("xyz"))
            klavesa(b, z);
        fh.AktivujIndex(0);
        fh.DE();
        QTimer::singleShot(100, [&fh] {
            PockejNaObnovu(fh);
            std::puts("hotovo");
            std::fflush(stdout);
        });
    } else {
        return 2;
    }
    return app.exec();
}
