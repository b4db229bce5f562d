// Times a program's start-up against its bare counterpart on a private desktop of its own
// (bench_desktop.hpp): one start of each to fill the caches, then RUNS starts of each, taking
// turns. A start is timed from starting the process to the map of its top-level window, and
// its peak resident memory (VmHWM, kB) is read once the window is up and the process has gone
// idle; then the process is ended. The clock stops at the MapNotify that the server sends to
// the root window, which the probe watches for substructure changes before each start.
//
// It prints one line of medians: the program's start-up (microseconds), the bare one's, the
// program's peak memory (kB) and the bare one's.
//
// usage: window_probe RUNS PROGRAM [ARGUMENTS...] -- BARE [ARGUMENTS...]

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "bench_desktop.hpp"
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
std::optional<pid_t> windowPid(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t pidAtom) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return static_cast<pid_t>(
        *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())));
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

struct Sample {
    long long micros;
    long peakKb;
};

// One start of the command, or nothing (with the reason on the error output) when it failed.
std::optional<Sample> measure(xcb_connection_t* connection, char** command) {
    pid_t pid = 0;
    const Clock::time_point started = Clock::now();
    if (posix_spawnp(&pid, command[0], nullptr, nullptr, command, environ) != 0) {
        std::fprintf(stderr, "window_probe: cannot start %s\n", command[0]);
        return std::nullopt;
    }
    const auto mapped = waitForMap(connection, pid, started);
    if (!mapped) {
        std::fprintf(stderr, "window_probe: %s mapped no window\n", command[0]);
        stop(pid);
        return std::nullopt;
    }
    const bool idle = waitUntilIdle(pid);
    const long peak = peakResidentKb(pid);
    stop(pid);
    if (!idle || peak < 0) {
        std::fprintf(stderr, "window_probe: %s did not settle after its window was mapped\n",
                     command[0]);
        return std::nullopt;
    }
    return Sample{std::chrono::duration_cast<std::chrono::microseconds>(*mapped - started).count(),
                  peak};
}

// Watches the root window of the server on DISPLAY for maps; nothing when it cannot.
xcb_connection_t* watchRoot() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_probe: no X server on DISPLAY\n");
        return nullptr;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked and answered before any program starts, so that no map can be missed.
    if (Reply<xcb_generic_error_t> error{xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))}) {
        std::fprintf(stderr, "window_probe: cannot watch the root window\n");
        xcb_disconnect(connection);
        return nullptr;
    }
    return connection;
}

template <class T>
double median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? double(values[middle])
                                  : (double(values[middle - 1]) + double(values[middle])) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    char** const end = argv + argc;
    char** const separator = std::find(argv + 2, end, std::string_view("--"));
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || separator == argv + 2 || separator == end || separator + 1 == end) {
        std::fprintf(stderr,
                     "usage: window_probe RUNS PROGRAM [ARGUMENTS...] -- BARE [ARGUMENTS...]\n");
        return 2;
    }
    *separator = nullptr;  // ends the program's arguments; the bare one's end at argv[argc]
    char** const sides[] = {argv + 2, separator + 1};

    const bench::BenchDesktop desktop;
    xcb_connection_t* connection = watchRoot();
    if (connection == nullptr) return 1;
    std::vector<long long> micros[2];
    std::vector<long> peaks[2];
    for (int run = -1; run < runs; ++run) {  // run -1 fills the caches and is not counted
        for (int side = 0; side < 2; ++side) {
            const std::optional<Sample> sample = measure(connection, sides[side]);
            if (!sample) return 1;
            if (run < 0) continue;
            micros[side].push_back(sample->micros);
            peaks[side].push_back(sample->peakKb);
        }
    }
    xcb_disconnect(connection);
    std::printf("%.1f %.1f %.1f %.1f\n", median(micros[0]), median(micros[1]), median(peaks[0]),
                median(peaks[1]));
    return 0;
}
