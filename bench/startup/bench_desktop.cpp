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
    std::string pattern = (std::filesystem::temp_directory_path() / "cinco-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    runtimeDir_ = pattern;
    setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    try {
        sessionBus_ = e2e::startSessionBus();
        raisePriority();
        if (processors >= 2) pinTo(static_cast<unsigned>(processors - 2));
        startXServer();
        if (processors >= 2) pinTo(static_cast<unsigned>(processors - 1));
    } catch (...) {
        // The processes already started end with their members.
        std::filesystem::remove_all(runtimeDir_);
        throw;
    }
}

BenchDesktop::~BenchDesktop() {
    xServer_.reset();
    sessionBus_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir_, ignored);
}

// Xvfb writes the display's number to -displayfd once it takes connections, or ends without
// writing it when the display is taken.
void BenchDesktop::startXServer() {
    for (int display = firstDisplay; display <= lastDisplay; ++display) {
        const std::string name = ":" + std::to_string(display);
        int fd = -1;
        xServer_ = std::make_unique<e2e::ChildProcess>(
            std::vector<std::string>{"Xvfb", name, "-displayfd", "3", "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp"},
            std::vector<std::string>{}, &fd, true);
        const std::optional<std::string> ready = e2e::readLine(fd, startTimeout);
        close(fd);
        if (ready == std::to_string(display)) {
            setenv("DISPLAY", name.c_str(), 1);
            return;
        }
        xServer_.reset();
    }
    throw std::runtime_error("no free display from :80 to :89");
}

}  // namespace bench
