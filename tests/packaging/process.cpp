/*
 * Runs a tool to its end and keeps what it wrote. In the Outcome that run() fills, started comes
 * first, then timedOut, and status means something only after those: it stays -1 unless the
 * process exits normally, so also after a crash.
 */
#include "process.hpp"

#include <QProcess>
#include <QStandardPaths>

namespace packaging_test {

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
        // Waits for the kill to take effect, so that the QProcess is not destroyed while its
        // process runs and the output written until then can be read below.
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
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

}  // namespace packaging_test
