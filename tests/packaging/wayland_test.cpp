// On Wayland each program unpacked from the package tells the compositor an app id that names
// the desktop entry the package installs for it, so that docks and task switchers show the
// entry's name and icon. The compositor is weston on its headless back end; the app id is read
// from the Wayland protocol log the client writes (WAYLAND_DEBUG).

#include "build_facts.hpp"
#include "desktop_files.hpp"
#include "package.hpp"
#include "child_process.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace packaging_test {
namespace {

// Runs a process until its standard error matches pattern or the time is up, then ends it;
// returns the first capture, or an empty string.
QString firstMatchOnStderr(QProcess& process, const QRegularExpression& pattern, int timeoutMs) {
    QByteArray err;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(err));
        if (match.hasMatch()) return match.captured(1);
    }
    return {};
}

class Wayland : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        ASSERT_FALSE(processes::findTool("weston").isEmpty())
            << "weston is not installed (scripts/deps --test)";
        const QString deb = builtPackage(packageDir());
        ASSERT_FALSE(deb.isEmpty());
        const processes::Outcome unpacked =
            processes::run("dpkg-deb", {"-x", deb, work.filePath("root")});
        ASSERT_EQ(unpacked.status, 0) << describe(unpacked);

        QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", work.path());
        for (const char* variable : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}) {
            environment.remove(variable);
        }
        compositor.setProcessEnvironment(environment);
        compositor.start("weston", {"--backend=headless-backend.so", "--socket=wayland-cinco",
                                    "--idle-time=0", "--no-config"});
        ASSERT_TRUE(compositor.waitForStarted());
        QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(work.filePath("wayland-cinco")) && !deadline.hasExpired() &&
               compositor.state() == QProcess::Running) {
            compositor.waitForFinished(50);
        }
        ASSERT_TRUE(QFileInfo::exists(work.filePath("wayland-cinco")))
            << "weston did not start: " << compositor.readAllStandardError().toStdString();
    }

    void TearDown() override {
        compositor.terminate();
        if (!compositor.waitForFinished(5000)) compositor.kill();
        compositor.waitForFinished();
    }

    QTemporaryDir work;
    QProcessEnvironment environment;
    QProcess compositor;
};

TEST_F(Wayland, AppIdNamesTheInstalledDesktopEntry) {
    QProcessEnvironment client = environment;
    client.insert("WAYLAND_DISPLAY", "wayland-cinco");
    client.insert("QT_QPA_PLATFORM", "wayland");
    client.insert("WAYLAND_DEBUG", "1");
    const QRegularExpression appId(R"re(xdg_toplevel@\d+\.set_app_id\("([^"]*)"\))re");
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        QProcess window;
        window.setProcessEnvironment(client);
        window.start(work.filePath("root/usr/bin/") + program.name, {});
        ASSERT_TRUE(window.waitForStarted());
        const QString id = firstMatchOnStderr(window, appId, 30000);
        window.kill();
        window.waitForFinished();
        ASSERT_FALSE(id.isEmpty()) << "no app id reached the compositor";

        const QString entry = work.filePath("root/usr/share/applications/" + id + ".desktop");
        ASSERT_TRUE(QFileInfo::exists(entry)) << id.toStdString() << ".desktop is not installed";
        EXPECT_EQ(readDesktopEntry(entry).at("Exec"), program.name);
    }
}

}  // namespace
}  // namespace packaging_test
