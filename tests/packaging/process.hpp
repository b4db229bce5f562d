#pragma once
// Runs a command line tool and keeps what it wrote, for the tests that check the built and
// installed files with the system's own tools.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace packaging_test {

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

}  // namespace packaging_test
