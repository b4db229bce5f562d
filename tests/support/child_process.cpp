/*
 * Starts child processes through QProcess and ends them by signalling their process groups. A
 * ChildProcess puts its child in a group numbered by the child's pid, registers that group and may
 * hand the caller the read end of a pipe, which readReport reads and closes. Later waits go
 * through collect, which keeps the exit status once seen, and terminate unregisters the group
 * after its last signal. The group table is shared with code that runs in signal handlers, so it
 * holds atomics instead of using a lock. run stands apart: it uses a plain QProcess, registers no
 * group and captures the output.
 */
#include "child_process.hpp"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QStandardPaths>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace processes {
namespace {

using Clock = std::chrono::steady_clock;

// A slot holding 0 is free.
std::array<std::atomic<pid_t>, 16> groups{};

QProcessEnvironment environmentWith(const std::vector<std::string>& extra) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const std::string& item : extra) {
        // Only the first '=' splits, so "A=b=c" sets A to "b=c"; an inherited variable of the same
        // name is replaced.
        const std::size_t equals = item.find('=');
        environment.insert(QString::fromStdString(item.substr(0, equals)),
                           QString::fromStdString(item.substr(equals + 1)));
    }
    return environment;
}

// Runs in the child between fork and exec, so only async-signal-safe calls. The descriptors
// from 3 (or 4, past the report's) on are closed at exec: QProcess's own pipe that reports a
// failed exec stays open until then.
void intoItsOwnGroup(pid_t parent, int reportWrite) {
    // Makes the group's id equal the child's pid, which is why terminate can signal -pid_.
    setpgid(0, 0);
    // The child must not outlive a test process that is killed before it can clean up.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal will come; a changed parent pid
    // shows that.
    if (getppid() != parent) _exit(127);
    unsigned firstClosed = 3;
    if (reportWrite >= 0) {
        if (reportWrite != 3) dup2(reportWrite, 3);
        // dup2 gives a copy without close-on-exec, but when the pipe is already descriptor 3 there
        // is no dup2 and the flag from pipe2 must be cleared here.
        fcntl(3, F_SETFD, 0);
        firstClosed = 4;
    }
    close_range(firstClosed, ~0U, CLOSE_RANGE_CLOEXEC);
}

}  // namespace

std::string describe(const ExitStatus& status) {
    return status.exited ? "exit status " + std::to_string(status.code)
                         : "killed by signal " + std::to_string(status.code);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnvironment, int* reportFd,
                           bool quiet) {
    int pipeFds[2] = {-1, -1};
    if (reportFd != nullptr && pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
    QStringList arguments;
    for (std::size_t i = 1; i < argv.size(); ++i) arguments << QString::fromStdString(argv[i]);
    process_.setProgram(QString::fromStdString(argv.at(0)));
    process_.setArguments(arguments);
    process_.setProcessEnvironment(environmentWith(extraEnvironment));
    process_.setInputChannelMode(QProcess::ForwardedInputChannel);
    if (quiet) {
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
    } else {
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    // The captures are evaluated here, before the fork, so parent is the test process's pid; write
    // is -1 when no report was asked for.
    process_.setChildProcessModifier(
        [parent = getpid(), write = pipeFds[1]] { intoItsOwnGroup(parent, write); });
    process_.start();
    if (process_.waitForStarted(-1)) {
        pid_ = static_cast<pid_t>(process_.processId());
        registerGroup(pid_);
    } else {
        // pid_ stays -1, so terminate does nothing, and collect returns this status at once.
        status_ = ExitStatus{true, 127};  // as a shell reports a command it cannot run
    }
    if (reportFd != nullptr) {
        // While this copy of the write end stayed open, a reader would never see end of file after
        // the child ended.
        close(pipeFds[1]);
        *reportFd = pipeFds[0];
    }
}

ChildProcess::~ChildProcess() { terminate(); }

// A timeout of 0 only looks and -1 waits without limit; false means the child is still running.
bool ChildProcess::collect(int timeoutMs) {
    if (status_) return true;
    // waitForFinished also returns false for a process that is no longer running, so the state is
    // tested first.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(timeoutMs))
        return false;
    // QProcess gives the signal's number as the exit code of a process a signal ended.
    status_ = ExitStatus{process_.exitStatus() == QProcess::NormalExit, process_.exitCode()};
    return true;
}

bool ChildProcess::running() { return !collect(0); }

std::optional<ExitStatus> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (!collect(static_cast<int>(timeout.count()))) return std::nullopt;
    return status_;
}

void ChildProcess::terminate() {
    if (pid_ <= 0) return;
    // The group may hold processes the child started even after the child itself has ended.
    kill(-pid_, SIGTERM);
    collect(500);
    // Sent even if the child ended within the grace period, since others in its group may have
    // ignored SIGTERM.
    kill(-pid_, SIGKILL);
    collect(-1);
    unregisterGroup(pid_);
    pid_ = -1;
}

std::optional<std::string> readLine(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::string line;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd entry{fd, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the deadline check above decides
        // whether to stop.
        if (poll(&entry, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        // One byte at a time, so whatever follows the newline stays in the pipe for the next
        // reader.
        const ssize_t n = read(fd, &c, 1);
        // At end of file or on a read error, an unfinished last line still counts as a line.
        if (n <= 0) return line.empty() ? std::nullopt : std::optional(line);
        if (c == '\n') return line;
        line.push_back(c);
    }
}

std::string readReport(ChildProcess& process, int fd, const char* what,
                       std::chrono::milliseconds timeout) {
    const std::optional<std::string> line = readLine(fd, timeout);
    close(fd);
    if (!line || line->empty()) {
        // Only looks, without waiting: a command that could not be run gives "did not start (exit
        // status 127)".
        const auto status = process.waitForExit(std::chrono::milliseconds(0));
        throw std::runtime_error(std::string(what) + " did not start" +
                                 (status ? " (" + describe(*status) + ")" : ""));
    }
    return *line;
}

void registerGroup(pid_t group) {
    for (auto& slot : groups) {
        pid_t empty = 0;
        // The exchange claims the slot only if it is still 0, so two callers cannot take the same
        // one.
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
        // The test matters because kill with 0 would signal the caller's own group.
        if (group > 0) kill(-group, SIGKILL);
    }
}

void reapAllChildren() {
    const timespec pause{0, 10'000'000};
    // 200 rounds with pauses of 10 ms make two seconds at most; a round that reaps a child skips
    // the pause.
    for (int round = 0; round < 200; ++round) {
        const pid_t pid = waitpid(-1, nullptr, WNOHANG);
        if (pid < 0) return;  // no children left
        if (pid == 0) nanosleep(&pause, nullptr);
    }
}

Outcome run(const QString& program, const QStringList& arguments, int timeoutMs,
            const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome outcome;
    outcome.started = process.waitForStarted();
    if (!outcome.started) return outcome;
    if (!process.waitForFinished(timeoutMs)) {
        outcome.timedOut = true;
        process.kill();
        // Waits for the kill to take effect, so that the reads below get what was written up to
        // then.
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        // A process ended by a signal of its own skips this, leaving status at -1 with timedOut
        // false.
        outcome.status = process.exitCode();
    }
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

QString findTool(const QString& name) { return QStandardPaths::findExecutable(name); }

std::string describe(const Outcome& outcome) {
    if (!outcome.started) return "did not start";
    return (outcome.timedOut ? std::string("timed out")
                             : "status " + std::to_string(outcome.status)) +
           "\nstdout:\n" + outcome.out + "\nstderr:\n" + outcome.err;
}

}  // namespace processes
