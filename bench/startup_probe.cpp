// Starts a program on the X display and reports how long it takes to map its
// first top-level window, to paint into it first, and to finish painting it
// (its last damage before it stays unchanged for the quiet interval), and how
// much memory it used at most by the time it has shown it.
//
//   startup_probe [--settle MS] [--quiet MS] [--trace] PROGRAM [ARGUMENTS...]
//
// Prints "<ms to the map> <ms to the first paint> <ms to the last paint>
// <peak resident KiB>". --trace also prints every map and damage, with its
// time and rectangle, to standard error.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    Clock::time_point start {};
    Clock::time_point mapped {};
    Clock::time_point first_paint {};
    Clock::time_point last_paint {};
};

double Ms_Between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Watches every window created straight below the root for damage, so that
// the first paint is seen however soon after the map it comes, and waits
// for the first top-level map and then for that window to go quiet: no
// damage for `quiet` after its last. A window that never paints fails.
bool Wait_For_Paint(xcb_connection_t* x, xcb_window_t root, std::uint8_t damage_event,
    Clock::time_point deadline, Clock::duration quiet, bool trace, Times& times)
{
    const int fd = xcb_get_file_descriptor(x);
    xcb_window_t shown = XCB_NONE;
    bool painted = false;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const auto now = Clock::now();
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->parent == root) {
                    xcb_damage_create(x, xcb_generate_id(x), created->window,
                        XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(x);
                }
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root && !map->override_redirect) {
                    shown = map->window;
                    times.mapped = now;
                    if (trace)
                        std::fprintf(stderr, "%8.1f map\n", Ms_Between(times.start, now));
                }
            } else if (type == damage_event + XCB_DAMAGE_NOTIFY && shown != XCB_NONE) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (damage->drawable == shown) {
                    if (!painted)
                        times.first_paint = now;
                    painted = true;
                    times.last_paint = now;
                    if (trace)
                        std::fprintf(stderr, "%8.1f damage %dx%d at %d,%d\n",
                            Ms_Between(times.start, now), damage->area.width, damage->area.height,
                            damage->area.x, damage->area.y);
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            return false;
        const auto now = Clock::now();
        if (painted && now - times.last_paint >= quiet)
            return true;
        if (now >= deadline)
            return false;
        auto wait = deadline - now;
        if (painted)
            wait = std::min(wait, times.last_paint + quiet - now);
        pollfd p { fd, POLLIN, 0 };
        poll(&p, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    // Memory is read half a second after the last paint. Quiet for a fifth
    // of a second ends the paint: a Windows caret first blinks after about
    // half a second, Qt's after half of its flash time.
    int settle_ms = 500;
    int quiet_ms = 200;
    bool trace = false;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--settle") == 0 && first + 1 < argc)
            settle_ms = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--quiet") == 0 && first + 1 < argc)
            quiet_ms = std::atoi(argv[++first]);
        else if (std::strcmp(argv[first], "--trace") == 0)
            trace = true;
        else
            break;
    }
    if (first >= argc || quiet_ms <= 0) {
        std::fprintf(stderr,
            "usage: %s [--settle MS] [--quiet MS] [--trace] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x,
        xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the event mask is in force before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    Times times;
    times.start = Clock::now();
    if (trace) {
        // On the clock Wine's +timestamp reads, to line the two traces up.
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC_RAW, &now);
        std::fprintf(stderr, "start at %.3f s (CLOCK_MONOTONIC_RAW)\n",
            static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
    }
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    const bool shown = Wait_For_Paint(x, root, damage->first_event,
        times.start + std::chrono::seconds(60), std::chrono::milliseconds(quiet_ms), trace, times);
    if (shown && settle_ms > quiet_ms)
        usleep(static_cast<useconds_t>(settle_ms - quiet_ms) * 1000);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(x);
    if (!shown) {
        std::fprintf(stderr, "%s painted no window\n", argv[first]);
        return 1;
    }
    std::printf("%.1f %.1f %.1f %ld\n", Ms_Between(times.start, times.mapped),
        Ms_Between(times.start, times.first_paint), Ms_Between(times.start, times.last_paint),
        usage.ru_maxrss);
    return 0;
}
