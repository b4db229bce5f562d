/*
 * Reads Linux's /proc to tell when another process has settled and how much memory it held at its
 * peak. Idleness is judged by sampling the summed CPU time until it has stood still for the quiet
 * period. Failures come back as false or -1, so callers must check the results.
 */
#include "process_status.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
constexpr auto sampleEvery = 10ms;
constexpr auto quietFor = 100ms;
constexpr auto giveUpAfter = 10s;

// The nanoseconds that all threads of pid have run, from each thread's schedstat; -1 when the
// process is gone.
long long cpuNanoseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long total = 0;
    // With error passed in, a missing task directory gives an empty loop instead of an exception.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ran = 0;
        // A thread that ended after being listed cannot be read and adds nothing.
        if (schedstat >> ran) total += ran;
    }
    return error ? -1 : total;
}

}  // namespace

bool waitUntilIdle(pid_t pid) {
    const auto start = std::chrono::steady_clock::now();
    long long last = cpuNanoseconds(pid);
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < giveUpAfter) {
        std::this_thread::sleep_for(sampleEvery);
        const long long now = cpuNanoseconds(pid);
        if (now < 0) return false;
        if (now != last) {
            last = now;
            // Each change restarts the quiet period: if the last one is seen at 60 ms, idle is
            // reported at about 160 ms.
            quietSince = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - quietSince >= quietFor) {
            return true;
        }
    }
    return false;
}

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) != 0) continue;
        // Skips the six characters of the label; the extraction then passes the blanks and stops
        // before the unit.
        std::istringstream fields(line.substr(6));
        long kb = -1;
        fields >> kb;
        return kb;
    }
    return -1;
}
