#include "shell/editor/vyplneni_predem.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
thread_local int t_predem = 0;
}  // namespace

PredemVyplnene::PredemVyplnene() { ++t_predem; }
PredemVyplnene::~PredemVyplnene() { --t_predem; }

// The sanitizer builds keep their own allocator, which checks every block (GCC says
// so by __SANITIZE_ADDRESS__, clang by __has_feature).
#if defined(__SANITIZE_ADDRESS__)
#define KALVO_ALOKATOR_SANITIZERU 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVO_ALOKATOR_SANITIZERU 1
#endif
#endif
#if !defined(KALVO_ALOKATOR_SANITIZERU)
namespace {
constexpr std::size_t Velky = std::size_t(32) << 20;
constexpr unsigned NejvicVlaken = 8;   // faults scale no further here

void vyplnStranky(char* od, char* po, std::size_t stranka)
{
    for (char* p = od; p < po; p += stranka)
        *static_cast<volatile char*>(p) = 0;
}

// The block is fresh and not yet anybody's: writing into it changes nothing.
void vyplnBlok(char* p, std::size_t n)
{
    const std::size_t stranka = std::size_t(sysconf(_SC_PAGESIZE));
    const unsigned vlaken = std::clamp(std::thread::hardware_concurrency(), 1U, NejvicVlaken);
    const std::size_t dil = (n / vlaken + stranka - 1) / stranka * stranka;
    std::vector<std::thread> pomocnici;
    std::size_t od = 0;
    try {
        pomocnici.reserve(vlaken - 1);
        for (unsigned i = 1; i < vlaken && n - od > dil; ++i, od += dil)
            pomocnici.emplace_back(vyplnStranky, p + od, p + od + dil, stranka);
    } catch (...) {
        // No thread to spare: what is left is faulted in here, as it would be anyway.
    }
    vyplnStranky(p + od, p + n, stranka);
    for (std::thread& t : pomocnici)
        t.join();
}
}  // namespace

void* operator new(std::size_t n)
{
    for (;;) {
        if (void* p = std::malloc(n ? n : 1)) {
            if (n >= Velky && t_predem > 0)
                vyplnBlok(static_cast<char*>(p), n);
            return p;
        }
        const std::new_handler h = std::get_new_handler();
        if (!h)
            throw std::bad_alloc();
        h();
    }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
