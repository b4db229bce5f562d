#include "bench_desktop.hpp"

#include "session_bus.hpp"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int firstDisplay = 80;
constexpr int lastDisplay = 89;
constexpr auto startTimeout = 20s;

// Moves this process (and so what it starts from now on) to one processor.
void pinTo(int processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    sched_setaffinity(0, sizeof set, &set);
}

// The processors this process may run on (all, or those taskset gave it), in order.
std::vector<int> allowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> allowed;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return allowed;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &set)) allowed.push_back(processor);
    return allowed;
}

// Raises this process's priority by 10 where the user may; otherwise it stays as it is.
void raisePriority() {
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (errno == 0) setpriority(PRIO_PROCESS, 0, current - 10);
}

}  // namespace

BenchDesktop::BenchDesktop() {
    setenv("XDG_RUNTIME_DIR", runtimeDir_.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The X server and the measured processes each get one of the last two processors this
    // process may use, so that benchmarks given different processors keep out of each other's way.
    const std::vector<int> processors = allowedProcessors();
    const bool apart = processors.size() >= 2;
    // Should one fail to start, the members started before it end in the reverse order.
    sessionBus_ = e2e::startSessionBus();
    raisePriority();
    if (apart) pinTo(processors[processors.size() - 2]);
    startXServer();
    if (apart) pinTo(processors.back());
}

// Xvfb ends without reporting its display when the display is taken.
void BenchDesktop::startXServer() {
    for (int display = firstDisplay; display <= lastDisplay; ++display) {
        try {
            xServer_.emplace(std::vector<std::string>{":" + std::to_string(display)}, startTimeout);
            setenv("DISPLAY", xServer_->display().c_str(), 1);
            return;
        } catch (const std::runtime_error&) {
        }
    }
    throw std::runtime_error("no free display from :80 to :89");
}

}  // namespace bench
