// Key-to-screen latency of a running program on $DISPLAY (meant for a private Xvfb).
// Gives the given top-level window the same size for every program (1200 x 800, so
// each repaints the same area) and the focus, presses Ctrl+End, waits until the
// window is quiet, then types N keys with XTEST one at a time, each after the
// window has been quiet for 200 ms: a key is timed from the moment it is sent
// until DAMAGE reports the first change to the window's contents.
//   bench_klavesa [--pocet N] WINDOW
// WINDOW is an X window id (decimal or 0x...), e.g. from xdotool search. Prints
//   keys N: median X ms, p90 Y ms, worst Z ms; ms: T1 T2 ...
// and, for keys after which nothing changed within 10 s, how many.
// bench_soubory --otevri --klavesy N runs it on the window it has timed.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <vector>

namespace {

using Hodiny = std::chrono::steady_clock;

constexpr xcb_keysym_t SymControl = 0xffe3;   // Control_L
constexpr xcb_keysym_t SymEnd = 0xff57;
constexpr char Psani[] = "pokus ";            // typed in turn; the space lets wrapping move words

struct Spojeni {
    xcb_connection_t* c = nullptr;
    uint8_t udalostZmeny = 0;
};

// Waits up to ms for a change of the window; other events are dropped.
bool cekejNaZmenu(Spojeni& s, int ms)
{
    const auto konec = Hodiny::now() + std::chrono::milliseconds(ms);
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(s.c)) {
            const bool zmena = (e->response_type & 0x7f) == s.udalostZmeny;
            std::free(e);
            if (zmena)
                return true;
        }
        if (xcb_connection_has_error(s.c))
            return false;
        const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(konec - Hodiny::now()).count();
        if (zbyva <= 0)
            return false;
        pollfd p{xcb_get_file_descriptor(s.c), POLLIN, 0};
        poll(&p, 1, int(zbyva) + 1);
    }
}

// Waits until the window has not changed for 200 ms, at most limitMs.
void cekejNaKlid(Spojeni& s, int limitMs)
{
    const auto konec = Hodiny::now() + std::chrono::milliseconds(limitMs);
    while (cekejNaZmenu(s, 200) && Hodiny::now() < konec) {
    }
}

// Keycodes of the wanted keysyms in the server's unshifted column.
std::map<xcb_keysym_t, xcb_keycode_t> kodyKlaves(xcb_connection_t* c)
{
    std::map<xcb_keysym_t, xcb_keycode_t> kody;
    const xcb_setup_t* nastaveni = xcb_get_setup(c);
    const int pocet = nastaveni->max_keycode - nastaveni->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* r =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, nastaveni->min_keycode, uint8_t(pocet)), nullptr);
    if (!r)
        return kody;
    const xcb_keysym_t* symboly = xcb_get_keyboard_mapping_keysyms(r);
    for (int i = 0; i < pocet; ++i) {
        const xcb_keysym_t s = symboly[i * r->keysyms_per_keycode];
        if (s && !kody.count(s))
            kody[s] = xcb_keycode_t(nastaveni->min_keycode + i);
    }
    std::free(r);
    return kody;
}

void klavesa(xcb_connection_t* c, xcb_keycode_t k, bool dolu)
{
    xcb_test_fake_input(c, dolu ? XCB_KEY_PRESS : XCB_KEY_RELEASE, k, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

int chyba(const char* text)
{
    std::fprintf(stderr, "bench_klavesa: %s\n", text);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int pocet = 20;
    int i = 1;
    if (i + 1 < argc && std::strcmp(argv[i], "--pocet") == 0) {
        pocet = std::atoi(argv[i + 1]);
        i += 2;
    }
    if (i + 1 != argc || pocet <= 0)
        return std::fprintf(stderr, "usage: bench_klavesa [--pocet N] WINDOW\n"), 2;
    char* konecCisla = nullptr;
    const auto okno = xcb_window_t(std::strtoul(argv[i], &konecCisla, 0));
    if (!okno || *konecCisla)
        return chyba("WINDOW must be a window id");

    Spojeni s;
    s.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(s.c))
        return chyba("cannot connect to $DISPLAY");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(s.c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(s.c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        return chyba("the X server lacks DAMAGE or XTEST");
    std::free(xcb_damage_query_version_reply(s.c, xcb_damage_query_version(s.c, 1, 1), nullptr));
    s.udalostZmeny = uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);

    const auto kody = kodyKlaves(s.c);
    auto kod = [&](xcb_keysym_t sym) { auto k = kody.find(sym); return k == kody.end() ? xcb_keycode_t(0) : k->second; };
    for (xcb_keysym_t sym : {SymControl, SymEnd})
        if (!kod(sym))
            return chyba("the keyboard map lacks Control_L or End");
    for (const char* z = Psani; *z; ++z)
        if (!kod(xcb_keysym_t(*z)))
            return chyba("the keyboard map lacks a typed letter");

    const xcb_damage_damage_t zmeny = xcb_generate_id(s.c);
    if (xcb_generic_error_t* e = xcb_request_check(
            s.c, xcb_damage_create_checked(s.c, zmeny, okno, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))) {
        std::free(e);
        return chyba("no such window");
    }
    // No window manager under Xvfb: size and focus the window directly.
    const uint32_t geometrie[] = {0, 0, 1200, 800};
    xcb_configure_window(s.c, okno, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometrie);
    xcb_set_input_focus(s.c, XCB_INPUT_FOCUS_POINTER_ROOT, okno, XCB_CURRENT_TIME);
    xcb_flush(s.c);
    cekejNaKlid(s, 5000);

    klavesa(s.c, kod(SymControl), true);
    klavesa(s.c, kod(SymEnd), true);
    klavesa(s.c, kod(SymEnd), false);
    klavesa(s.c, kod(SymControl), false);
    xcb_flush(s.c);
    cekejNaKlid(s, 60000);

    std::vector<double> ms;
    int beze = 0;
    for (int n = 0; n < pocet; ++n) {
        cekejNaKlid(s, 5000);
        const xcb_keycode_t k = kod(xcb_keysym_t(Psani[n % (sizeof Psani - 1)]));
        const auto t0 = Hodiny::now();
        // Press and release together: a key held while the program is busy would repeat.
        klavesa(s.c, k, true);
        klavesa(s.c, k, false);
        xcb_flush(s.c);
        if (cekejNaZmenu(s, 10000))
            ms.push_back(std::chrono::duration<double, std::milli>(Hodiny::now() - t0).count());
        else
            ++beze;
        if (xcb_connection_has_error(s.c))
            return chyba("the X connection broke");
    }
    xcb_damage_destroy(s.c, zmeny);
    xcb_disconnect(s.c);

    if (ms.empty()) {
        std::printf("keys %d: no change after any key\n", pocet);
        return 1;
    }
    std::vector<double> serazene = ms;
    std::sort(serazene.begin(), serazene.end());
    const size_t m = serazene.size();
    const double median = m % 2 ? serazene[m / 2] : (serazene[m / 2 - 1] + serazene[m / 2]) / 2;
    const double p90 = serazene[size_t(std::ceil(0.9 * double(m))) - 1];
    std::printf("keys %zu: median %.1f ms, p90 %.1f ms, worst %.1f ms; ms:", m, median, p90, serazene.back());
    for (double t : ms)
        std::printf(" %.2f", t);
    std::printf("\n");
    if (beze)
        std::printf("keys without a change within 10 s: %d\n", beze);
    return 0;
}
