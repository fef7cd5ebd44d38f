// Starts a program on the X display and reports how long it takes to map its
// first top-level window and how much memory it used at most by the time it
// has shown it.
//
//   startup_probe [--settle MS] PROGRAM [ARGUMENTS...]
//
// Prints "<milliseconds to the window> <peak resident KiB>".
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

// Waits for a window to be mapped straight below the root, or gives up.
bool Wait_For_Map(xcb_connection_t* x, xcb_window_t root, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(x);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root
                && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return true;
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
    const bool shown = Wait_For_Map(x, root, start + std::chrono::seconds(20));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (shown)
        usleep(static_cast<useconds_t>(settle_ms) * 1000);

    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(x);
    if (!shown) {
        std::fprintf(stderr, "%s showed no window\n", argv[first]);
        return 1;
    }
    std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
