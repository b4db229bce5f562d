#pragma once
// The processes the tests start, on QProcess. A ChildProcess is one the tests start and always
// end: it runs in a process group of its own, so that ending it ends whatever it started too,
// and it dies with the test process should that be killed first. Every wait on it has a
// deadline. run() runs a command line tool to its end and keeps what it wrote.

#include <sys/types.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace processes {

struct ExitStatus {
    bool exited = false;  // ended by exit(); otherwise killed by a signal
    int code = 0;         // the exit code, or the signal number
};

std::string describe(const ExitStatus& status);

class ChildProcess {
public:
    // Starts argv[0] (looked up in PATH) with the test's environment plus `extraEnvironment`
    // ("NAME=value"). When `reportFd` is given, the child's file descriptor 3 is the write end
    // of a pipe whose read end is `*reportFd` (for programs that report a display or an
    // address on a descriptor). With `quiet`, the child's output and errors go to /dev/null;
    // otherwise to the test's own.
    ChildProcess(const std::vector<std::string>& argv,
                 const std::vector<std::string>& extraEnvironment = {}, int* reportFd = nullptr,
                 bool quiet = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The process's id, kept after it has ended; -1 when it could not be started.
    pid_t pid() const { return pid_; }
    bool running();
    // Waits until the process ends or the timeout passes; at once once it has ended.
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds timeout);
    // Ends the whole process group: SIGTERM, a short grace, then SIGKILL; reaps the child.
    void terminate();

private:
    bool collect(int timeoutMs);

    QProcess process_;
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

// Reads one line from `fd` within the timeout; nothing on timeout or end of file.
std::optional<std::string> readLine(int fd, std::chrono::milliseconds timeout);
// Reads and closes the report of a starting child on `fd` (a display, an address); when none
// comes within the timeout, throws an error that names `what` and how the child ended.
std::string readReport(ChildProcess& process, int fd, const char* what,
                       std::chrono::milliseconds timeout);

// Process groups still alive, for the emergency handler that ends them when the test process
// is interrupted or its watchdog fires.
void registerGroup(pid_t group);
void unregisterGroup(pid_t group);
void killRegisteredGroups();
// Reaps every child this process has, for up to two seconds; safe in a signal handler.
void reapAllChildren();

struct Outcome {
    bool started = false;
    bool timedOut = false;  // killed by run() after the time allowed
    int status = -1;        // exit status, when it ran to its end
    std::string out;
    std::string err;
};

// Runs program with arguments and waits at most timeoutMs for it to end.
Outcome run(const QString& program, const QStringList& arguments, int timeoutMs = 60000,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The program's full path when it is on the PATH, else an empty string.
QString findTool(const QString& name);

// Text of an outcome for failure messages.
std::string describe(const Outcome& outcome);

}  // namespace processes
