// Starts a program on the X server named by DISPLAY and reports, on one line, the microseconds
// from starting the process to the map of its top-level window, and the process's peak
// resident memory (VmHWM, kB) once the window is up and the process has gone idle. Then it
// ends the program. The clock stops at the MapNotify that the server sends to the root window,
// which the probe watches for substructure changes before it starts the program.
//
// usage: window_probe PROGRAM [ARGUMENTS...]

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "process_status.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto mapTimeout = std::chrono::seconds(20);

struct Free {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The process that owns a window, from the _NET_WM_PID that Qt sets on its windows.
std::optional<pid_t> windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
}

bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Waits for the MapNotify of a top-level window of pid and returns when it arrived.
std::optional<Clock::time_point> waitForMap(xcb_connection_t* connection, pid_t pid,
                                            Clock::time_point started) {
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - started < mapTimeout) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection)) {
            Reply<xcb_generic_event_t> event(raw);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const Clock::time_point mapped = Clock::now();
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect) continue;
            const auto owner = windowPid(connection, map->window, pidAtom);
            if (!owner || *owner == pid) return mapped;
        }
        if (xcb_connection_has_error(connection) || exited(pid)) return std::nullopt;
        poll(&watched, 1, 10);
    }
    return std::nullopt;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_probe: no X server on DISPLAY\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked and answered before the program starts, so that no map can be missed.
    if (Reply<xcb_generic_error_t> error{xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))}) {
        std::fprintf(stderr, "window_probe: cannot watch the root window\n");
        return 1;
    }

    pid_t pid = 0;
    const Clock::time_point started = Clock::now();
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "window_probe: cannot start %s\n", argv[1]);
        return 1;
    }
    const auto mapped = waitForMap(connection, pid, started);
    if (!mapped) {
        std::fprintf(stderr, "window_probe: %s mapped no window\n", argv[1]);
        stop(pid);
        return 1;
    }
    const bool idle = waitUntilIdle(pid);
    const long peak = peakResidentKb(pid);
    stop(pid);
    xcb_disconnect(connection);
    if (!idle || peak < 0) {
        std::fprintf(stderr, "window_probe: %s did not settle after its window was mapped\n", argv[1]);
        return 1;
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(*mapped - started);
    std::printf("%lld %ld\n", static_cast<long long>(micros.count()), peak);
    return 0;
}
