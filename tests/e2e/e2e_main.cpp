// The main of every end-to-end test program: one private desktop for the run, a watchdog on
// every test, and the option --screenshots=DIR, with which the main scenarios leave a picture
// of their window in DIR.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "accessible.hpp"
#include "desktop_session.hpp"
#include "e2e_support.hpp"

namespace e2e {
namespace {

// A test that hangs in spite of its deadlines (a blocked bus call, say) is ended here, with
// every process it started, well before the test runner's own timeout. A test that waits for
// long work re-arms it whenever the work shows progress, so a slow machine gets more time
// and a stuck one does not.
constexpr unsigned watchdogSeconds = 60;

std::string& screenshotOption() {
    static std::string dir;
    return dir;
}

extern "C" void endEverything(int signal) {
    processes::killRegisteredGroups();
    processes::reapAllChildren();
    const char message[] = "e2e: interrupted or out of time; every started process was killed\n";
    [[maybe_unused]] const ssize_t written = write(2, message, sizeof message - 1);
    _exit(128 + signal);
}

void installEmergencyHandlers() {
    for (int signal : {SIGALRM, SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = endEverything;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

class Desktop : public testing::Environment {
public:
    void SetUp() override {
        session_ = std::make_unique<DesktopSession>();
        atspi_init();
    }
    void TearDown() override {
        atspi_exit();
        session_.reset();
    }

private:
    std::unique_ptr<DesktopSession> session_;
};

class Watchdog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { alarm(watchdogSeconds); }
    void OnTestEnd(const testing::TestInfo&) override { alarm(0); }
};

}  // namespace

void stillMoving() { alarm(watchdogSeconds); }

std::optional<std::string> screenshotDir() {
    if (screenshotOption().empty()) return std::nullopt;
    return screenshotOption();
}

}  // namespace e2e

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        constexpr const char option[] = "--screenshots=";
        if (std::strncmp(argv[i], option, sizeof option - 1) == 0)
            e2e::screenshotOption() = argv[i] + sizeof option - 1;
    }
    // Processes orphaned when a started process ends before its children come back to this
    // process, which reaps them, instead of lingering.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    e2e::installEmergencyHandlers();
    testing::AddGlobalTestEnvironment(new e2e::Desktop);
    testing::UnitTest::GetInstance()->listeners().Append(new e2e::Watchdog);
    return RUN_ALL_TESTS();
}
