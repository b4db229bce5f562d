/*
 * Runs a program in a process group of its own and makes sure that the group can be ended with it.
 * The constructor prepares path, arguments and environment before fork, then execChild finishes
 * the setup on the child's side; terminate(), which the destructor calls, signals the group and
 * reaps the child. A fixed table of atomic group ids, filled at start and cleared by terminate(),
 * lets a signal handler kill what is still running. A started program can report one line through
 * a pipe, which readReport and readLine read against a deadline.
 */
#include "child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Zero marks a free slot. The slots are atomic because a signal handler may read them while a
// group is being added or removed.
std::array<std::atomic<pid_t>, 16> groups{};

// The executable's path as execve needs it: a name without a slash is looked up in PATH here,
// before fork, because the child may only make async-signal-safe calls.
std::string resolve(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        // At the last directory find returns npos, which min turns into the length. For "/a:/b"
        // the pieces are 0 to 2 and 3 to 5; start then becomes 6, past the length 5, and the loop
        // ends.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return name;
}

// An inherited entry is dropped when an extra one has the same key, the part before the first '=':
// with "A=2" as an extra, "A=1" is left out. Otherwise the program would receive the key twice.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string item = *entry;
        const std::string key = item.substr(0, item.find('='));
        bool overridden = false;
        for (const std::string& e : extra) overridden |= e.substr(0, e.find('=')) == key;
        if (!overridden) result.push_back(item);
    }
    result.insert(result.end(), extra.begin(), extra.end());
    return result;
}

// The pointers lead into the given strings, which must stay alive and unchanged until execve has
// used them. The closing null is how execve finds the end of the array.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

[[noreturn]] void execChild(const std::string& path, char** argv, char** envp, pid_t parent,
                            int reportWrite, int nullFd) {
    setpgid(0, 0);
    // The child must not outlive a test process that is killed before it can clean up.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal will come; a changed parent id
    // reveals this.
    if (getppid() != parent) _exit(127);
    if (nullFd >= 0) {
        dup2(nullFd, 1);
        dup2(nullFd, 2);
    }
    int firstToClose = 3;
    if (reportWrite >= 0) {
        // The program finds the report pipe at descriptor 3. dup2 gives the copy no close-on-exec
        // flag, but does nothing when both numbers are equal, so in that case the flag is cleared
        // by hand.
        if (reportWrite != 3) {
            dup2(reportWrite, 3);
        } else {
            fcntl(3, F_SETFD, 0);
        }
        firstToClose = 4;
    }
    // Everything above the descriptors meant for the program is closed, so it inherits nothing
    // else that the test process had open.
    close_range(static_cast<unsigned>(firstToClose), ~0U, 0);
    execve(path.c_str(), argv, envp);
    _exit(127);
}

}  // namespace

// Takes over fd and closes it on success and failure alike. An empty line counts as a failed
// start; the zero timeout then looks once, without waiting, for an exit status to add to the
// message.
std::string readReport(ChildProcess& process, int fd, const char* what,
                       std::chrono::milliseconds timeout) {
    const std::optional<std::string> line = readLine(fd, timeout);
    close(fd);
    if (!line || line->empty()) {
        const auto status = process.waitForExit(std::chrono::milliseconds(0));
        throw std::runtime_error(std::string(what) + " did not start" +
                                 (status ? " (" + describe(*status) + ")" : ""));
    }
    return *line;
}

std::string describe(const ExitStatus& status) {
    return status.exited ? "exit status " + std::to_string(status.code)
                         : "killed by signal " + std::to_string(status.code);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment, int* reportFd,
                           bool quiet) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environmentWith(extraEnvironment);
    // Throws if argv is empty, before anything has been opened or forked.
    const std::string path = resolve(args.at(0));
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);

    int pipeFds[2] = {-1, -1};
    if (reportFd != nullptr && pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    const int nullFd = quiet ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
    if (pid_ == 0) execChild(path, argp.data(), envp.data(), parent, pipeFds[1], nullFd);
    if (nullFd >= 0) close(nullFd);
    // Both sides set the group, so that it exists whichever runs first.
    setpgid(pid_, pid_);
    registerGroup(pid_);
    if (reportFd != nullptr) {
        // While the parent held this end open, a read would not see end of file after the child
        // had gone. The read end passes to the caller, who must close it.
        close(pipeFds[1]);
        *reportFd = pipeFds[0];
    }
}

ChildProcess::~ChildProcess() { terminate(); }

// Returns true once the child has ended. The status is kept because waitpid delivers it only once,
// so later calls answer from the stored value.
bool ChildProcess::reap(bool block) {
    if (status_) return true;
    int raw = 0;
    const pid_t result = waitpid(pid_, &raw, block ? 0 : WNOHANG);
    if (result != pid_) return false;
    status_ = WIFEXITED(raw) ? ExitStatus{true, WEXITSTATUS(raw)}
                             : ExitStatus{false, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0};
    return true;
}

bool ChildProcess::running() { return !reap(false); }

// The child is checked before the clock, so a timeout of zero still gives one look.
std::optional<ExitStatus> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!reap(false)) {
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

void ChildProcess::terminate() {
    if (pid_ <= 0) return;
    // The group may hold processes the child started even after the child itself has ended.
    kill(-pid_, SIGTERM);
    if (!waitForExit(std::chrono::milliseconds(500))) kill(-pid_, SIGKILL);
    // Sent even if the child left in time, since others in its group may have ignored SIGTERM.
    kill(-pid_, SIGKILL);
    reap(true);
    unregisterGroup(pid_);
    // Marks the work as done, so the destructor does nothing after an explicit call.
    pid_ = -1;
}

// Reads byte by byte so that nothing after the newline is taken from the pipe. At end of file an
// unfinished line is returned as it stands, "ab" for instance, and no value if nothing had come; a
// timeout gives no value even after part of a line.
std::optional<std::string> readLine(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::string line;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0) return line.empty() ? std::nullopt : std::optional(line);
        if (c == '\n') return line;
        line.push_back(c);
    }
}

void registerGroup(pid_t group) {
    for (auto& slot : groups) {
        // A failed exchange overwrites this variable with the slot's value, so it must start at 0
        // for each slot. If all 16 are taken, the group goes unrecorded.
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, group)) return;
    }
}

void unregisterGroup(pid_t group) {
    for (auto& slot : groups) {
        pid_t expected = group;
        slot.compare_exchange_strong(expected, 0);
    }
}

// Only async-signal-safe calls: it runs from signal handlers.
void killRegisteredGroups() {
    for (auto& slot : groups) {
        const pid_t group = slot.load();
        // The negative id addresses the whole group. A free slot must be skipped, because kill
        // with 0 would signal the caller's own group.
        if (group > 0) kill(-group, SIGKILL);
    }
}

// Each round either reaps one child or sleeps 10 ms, so the sleeps add up to at most about 2
// seconds. The statuses are discarded.
void reapAllChildren() {
    const timespec pause{0, 10'000'000};
    for (int round = 0; round < 200; ++round) {
        const pid_t pid = waitpid(-1, nullptr, WNOHANG);
        if (pid < 0) return;  // no children left
        if (pid == 0) nanosleep(&pause, nullptr);
    }
}

}  // namespace e2e
