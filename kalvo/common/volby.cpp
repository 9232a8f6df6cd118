#include "common/volby.h"

#include <cstdio>
#include <cstring>

Volby RozeberVolby(int argc, const char* const* argv, bool soubory)
{
    Volby v;
    bool volbyKonci = false;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!volbyKonci && a[0] == '-' && a[1] != '\0') {
            if (std::strcmp(a, "--") == 0) {
                volbyKonci = true;
                continue;
            }
            if (v.akce != Volby::Spustit)
                continue;
            if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
                v.akce = Volby::Napoveda;
            } else if (std::strcmp(a, "--version") == 0 || std::strcmp(a, "-V") == 0) {
                v.akce = Volby::Verze;
            } else {
                v.akce = Volby::Chyba;
                v.chyba = QByteArray("neznámá volba „") + a + "“";
            }
            continue;
        }
        if (!soubory && v.akce == Volby::Spustit) {
            v.akce = Volby::Chyba;
            v.chyba = QByteArray("nečekaný argument „") + a + "“: program nebere žádné soubory";
        }
        v.soubory << QByteArray(a);
    }
    return v;
}

int VyridVolby(const Volby& volby, const char* program, const char* pouziti, const char* verze)
{
    switch (volby.akce) {
    case Volby::Spustit:
        return -1;
    case Volby::Napoveda:
        std::fputs(pouziti, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case Volby::Verze:
        std::fputs(verze, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case Volby::Chyba:
        break;
    }
    std::fprintf(stderr, "%s: %s\n", program, volby.chyba.constData());
    std::fputs(pouziti, stderr);
    return 2;
}
