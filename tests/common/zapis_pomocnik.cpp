// Saves one file through ZapisBezpecne, for tests that cut the save off:
//   zapis_pomocnik FILE SIZE BYTE [LIMIT [PIECE]]
// writes SIZE copies of BYTE. It prints a line once the buffer is ready, so that a
// killer's delay covers the save alone. With LIMIT (0: none) the process dies
// (SIGXFSZ) as soon as it has written LIMIT bytes into one file. With PIECE the bytes
// are given PIECE at a time, their digest found first as the editor's save does.
// Exits with the save's errno.
#include "common/obnova.h"
#include "common/zapis.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 6)
        return 2;
    const QString cesta = QString::fromLocal8Bit(argv[1]);
    const QByteArray bajty(qsizetype(std::strtoll(argv[2], nullptr, 10)), argv[3][0]);
    const rlim_t n = argc > 4 ? rlim_t(std::strtoull(argv[4], nullptr, 10)) : 0;
    if (n > 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit l{n, n};
        setrlimit(RLIMIT_FSIZE, &l);
    }
    const qsizetype kus = argc > 5 ? qMax<qsizetype>(1, std::strtoll(argv[5], nullptr, 10)) : 0;
    const ZdrojZapisu poKusech = [&](const ZapisKusu& zapis) {
        for (qsizetype od = 0; od < bajty.size(); od += kus)
            if (const int chyba = zapis(QByteArrayView(bajty).sliced(od, qMin(kus, bajty.size() - od))))
                return chyba;
        return 0;
    };
    OtiskObsahu otisk;
    const bool sOtiskem = kus > 0 && ZapisujeNaMiste(cesta);
    if (sOtiskem)
        poKusech(otisk.Zapis());
    std::puts("ready");
    std::fflush(stdout);
    return kus > 0 ? ZapisBezpecne(cesta, poKusech, false, false, sOtiskem ? &otisk : nullptr) : ZapisBezpecne(cesta, bajty);
}
