// Preloaded into a child process: the Nth call of rename() kills the process with
// SIGKILL before it renames (N from KALVO_ZABIJ_PRI_RENAME), as a crash would.
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>

extern "C" int rename(const char* z, const char* na)
{
    using Rename = int (*)(const char*, const char*);
    static const Rename skutecny = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static const int mez = [] {
        const char* e = std::getenv("KALVO_ZABIJ_PRI_RENAME");
        return e ? std::atoi(e) : 0;
    }();
    static int pocet = 0;
    if (++pocet == mez)
        std::raise(SIGKILL);
    return skutecny(z, na);
}
