// When the text and the red waves of the check while typing reach the screen: watches
// the first top-level window mapped on $DISPLAY (meant for a private Xvfb) and takes
// its picture after every change DAMAGE reports, counting dark pixels (text) and red
// ones (waves). Prints "ready" once it watches, so that the program can be started, and
// when it is done (MS after the window is mapped, default 3000)
//   mapped T0 text T1 underlined T2 frames N dark D red R
// with times in CLOCK_MONOTONIC ns (-1 when never): text is the first picture with 90 %
// of the last picture's dark pixels, underlined the first with 95 % of its red ones
// (-1 when the last has hardly more red than the one with the text).
//   bench_obraz [MS]
// bench_soubory --otevri --obraz runs it beside the program it starts.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <vector>

namespace {

long long Ted()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

struct Snimek {
    long long t;
    long tmavych, cervenych, pixelu;
};

// The window's picture counted; false when it cannot be had (gone, unmapped).
bool Spocitej(xcb_connection_t* c, xcb_window_t okno, Snimek& s)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, okno), nullptr);
    if (!g)
        return false;
    xcb_get_image_reply_t* o = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, okno, 0, 0, g->width, g->height, ~0u), nullptr);
    std::free(g);
    if (!o)
        return false;
    const uint8_t* p = xcb_get_image_data(o);
    const int n = xcb_get_image_data_length(o) / 4;
    s.tmavych = s.cervenych = 0;
    s.pixelu = n;
    for (int i = 0; i < n; ++i, p += 4) {
        const int b = p[0], gr = p[1], r = p[2];   // 24-bit depth: B, G, R, pad
        if (r > 180 && gr < 120 && b < 120)
            ++s.cervenych;
        else if (r + gr + b < 3 * 110)
            ++s.tmavych;
    }
    std::free(o);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long doba = (argc > 1 ? std::atoll(argv[1]) : 3000) * 1'000'000LL;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return std::fprintf(stderr, "bench_obraz: cannot connect to $DISPLAY\n"), 2;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return std::fprintf(stderr, "bench_obraz: the X server lacks DAMAGE\n"), 2;
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const uint8_t udalostZmeny = uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
    const xcb_window_t koren = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, koren, XCB_CW_EVENT_MASK, &maska);
    // A round trip: the selection holds before the program is started.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);

    xcb_window_t okno = XCB_NONE;
    xcb_damage_damage_t zmeny = 0;
    long long zmapovano = -1;
    std::vector<Snimek> snimky;
    for (;;) {
        bool zmena = false;
        long long kdy = 0;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const uint8_t druh = e->response_type & 0x7f;
            if (druh == XCB_MAP_NOTIFY && okno == XCB_NONE) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!m->override_redirect && m->event == koren) {
                    okno = m->window;
                    zmapovano = Ted();
                    zmeny = xcb_generate_id(c);
                    xcb_damage_create(c, zmeny, okno, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    zmena = true;
                    kdy = zmapovano;
                }
            } else if (druh == udalostZmeny && okno != XCB_NONE) {
                if (!zmena)
                    kdy = Ted();
                zmena = true;
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c))
            break;
        if (zmena) {
            // Taken again at the next change: what comes during the picture is not lost.
            xcb_damage_subtract(c, zmeny, XCB_NONE, XCB_NONE);
            Snimek s{kdy, 0, 0, 0};
            if (Spocitej(c, okno, s))
                snimky.push_back(s);
        }
        const long long ted = Ted();
        if (zmapovano >= 0 && ted - zmapovano >= doba)
            break;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, zmapovano < 0 ? 100 : int((doba - (ted - zmapovano)) / 1'000'000 + 1));
    }
    long long text = -1, podtrzeno = -1;
    if (!snimky.empty()) {
        const Snimek& posledni = snimky.back();
        // A window just mapped is black until it is first painted.
        size_t i = 0;
        while (i < snimky.size() && snimky[i].tmavych * 2 > snimky[i].pixelu)
            ++i;
        while (i < snimky.size() && snimky[i].tmavych * 10 < posledni.tmavych * 9)
            ++i;
        if (i < snimky.size()) {
            text = snimky[i].t;
            const long sText = snimky[i].cervenych;
            if (posledni.cervenych > sText + 100)
                for (const Snimek& s : snimky)
                    if (s.cervenych * 20 >= posledni.cervenych * 19) {
                        podtrzeno = s.t;
                        break;
                    }
        }
    }
    std::printf("mapped %lld text %lld underlined %lld frames %zu dark %ld red %ld\n", zmapovano, text, podtrzeno,
                snimky.size(), snimky.empty() ? 0 : snimky.back().tmavych, snimky.empty() ? 0 : snimky.back().cervenych);
    if (zmeny)
        xcb_damage_destroy(c, zmeny);
    xcb_disconnect(c);
    return zmapovano >= 0 ? 0 : 1;
}
