// Starts a program on the X display and reports how long it takes to map its
// first top-level window, how long to paint into it, and how much memory it
// used at most by the time it has shown it.
//
//   startup_probe [--settle MS] PROGRAM [ARGUMENTS...]
//
// Prints "<ms to the map> <ms to the first paint> <peak resident KiB>".
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    Clock::time_point mapped {};
    Clock::time_point painted {};
};

// Watches every window created straight below the root for damage, so that
// the first paint is seen however soon after the map it comes, and waits
// for the first top-level map and the first paint into that window after it.
bool Wait_For_Paint(xcb_connection_t* x, xcb_window_t root, std::uint8_t damage_event,
    Clock::time_point deadline, Times& times)
{
    const int fd = xcb_get_file_descriptor(x);
    xcb_window_t shown = XCB_NONE;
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
                }
            } else if (type == damage_event + XCB_DAMAGE_NOTIFY && shown != XCB_NONE) {
                if (reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == shown) {
                    times.painted = now;
                    std::free(event);
                    return true;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p { fd, POLLIN, 0 };
        poll(&p, 1, static_cast<int>(left.count()));
    }
}

double Ms_Between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    int settle_ms = 500;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settle_ms = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--settle MS] PROGRAM [ARGUMENTS...]\n", argv[0]);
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

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    Times times;
    const bool shown =
        Wait_For_Paint(x, root, damage->first_event, start + std::chrono::seconds(20), times);
    if (shown)
        usleep(static_cast<useconds_t>(settle_ms) * 1000);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(x);
    if (!shown) {
        std::fprintf(stderr, "%s painted no window\n", argv[first]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", Ms_Between(start, times.mapped),
        Ms_Between(start, times.painted), usage.ru_maxrss);
    return 0;
}
