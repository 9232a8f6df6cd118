// Saves one file through ZapisBezpecne, for tests that cut the save off:
//   zapis_pomocnik FILE SIZE BYTE [LIMIT]
// writes SIZE copies of BYTE. It prints a line once the buffer is ready, so that a
// killer's delay covers the save alone. With LIMIT the process dies (SIGXFSZ) as
// soon as it has written LIMIT bytes into one file. Exits with the save's errno.
#include "common/zapis.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5)
        return 2;
    const QByteArray bajty(qsizetype(std::strtoll(argv[2], nullptr, 10)), argv[3][0]);
    if (argc == 5) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlim_t n = rlim_t(std::strtoull(argv[4], nullptr, 10));
        const rlimit l{n, n};
        setrlimit(RLIMIT_FSIZE, &l);
    }
    std::puts("ready");
    std::fflush(stdout);
    return ZapisBezpecne(QString::fromLocal8Bit(argv[1]), bajty);
}
