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

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr int firstDisplay = 80;
constexpr int lastDisplay = 89;
constexpr auto startTimeout = 20s;

// Moves this process (and so what it starts from now on) to one processor.
void pinTo(unsigned processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    sched_setaffinity(0, sizeof set, &set);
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
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // Should one fail to start, the members started before it end in the reverse order.
    sessionBus_ = e2e::startSessionBus();
    raisePriority();
    if (processors >= 2) pinTo(static_cast<unsigned>(processors - 2));
    startXServer();
    if (processors >= 2) pinTo(static_cast<unsigned>(processors - 1));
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
