/*
 * Drives a browser page through a helper process: commands go out as lines on a named pipe, and
 * answers come back on a descriptor filled in when the helper starts. The constructor makes the
 * pipe, starts the helper and returns only after reading "ready". Each public action builds one
 * tab-separated line and passes it to command(), which blocks for the answer, so commands and
 * answers stay paired.
 */
#include "page_driver.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace e2e {
namespace {

using namespace std::chrono_literals;

// A browser's first start on a loaded machine takes a while; a command, a moment.
constexpr auto startTimeout = 90s;
constexpr auto commandTimeout = 30s;

// The built pages: where CINCO_WEB_PAGES names, as for the browser tests, else the build's.
std::string pagesDir() {
    // A variable that is set but empty counts as unset.
    const char* named = std::getenv("CINCO_WEB_PAGES");
    return named != nullptr && *named != '\0' ? named : CINCO_E2E_WEB_PAGES;
}

}  // namespace

PageDriver::PageDriver(const std::string& browser, const std::string& program)
    : pipe_(folder_.path() / "commands") {
    if (mkfifo(pipe_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    // Opened for reading too, so that neither end waits for the other to open.
    commands_ = open(pipe_.c_str(), O_RDWR | O_CLOEXEC);
    if (commands_ < 0) throw std::runtime_error("the command pipe did not open");
    // The pipe must exist by now, since the helper is given its path. HOME is the scratch folder,
    // which keeps files written under it out of the user's own.
    driver_ = std::make_unique<processes::ChildProcess>(
        std::vector<std::string>{CINCO_E2E_NODE, CINCO_E2E_PAGE_DRIVER, browser, pagesDir(),
                                 program, pipe_.string()},
        std::vector<std::string>{"HOME=" + folder_.path().string()}, &answers_, true);
    const auto ready = processes::readLine(answers_, startTimeout);
    if (ready != "ready") {
        // A timeout leaves the answer empty, which also differs from "ready"; the zero wait adds
        // an exit status only if the helper has already ended.
        const auto status = driver_->waitForExit(0ms);
        throw std::runtime_error(
            browser + " did not open the page of " + program +
            (status ? " (" + processes::describe(*status) + ")" : std::string()));
    }
}

PageDriver::~PageDriver() {
    // The helper ends before its pipe closes, and folder_, a member, outlives both.
    driver_.reset();
    if (commands_ >= 0) close(commands_);
    if (answers_ >= 0) close(answers_);
}

testing::AssertionResult PageDriver::command(const std::string& line) {
    const std::string sent = line + "\n";
    // This process holds a read end too, so a helper that has gone shows up as a missing answer
    // below, not as a failed write.
    if (write(commands_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
        return testing::AssertionFailure() << "the command " << line << " was not sent";
    const auto answer = processes::readLine(answers_, commandTimeout);
    if (answer == "ok") return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the page driver, to " << line << ": " << answer.value_or("no answer");
}

testing::AssertionResult PageDriver::enter(const std::string& box, const std::string& text) {
    // For example, box "Valor1" and text "10" travel as enter, tab, Valor1, tab, 10, and command()
    // adds the newline.
    return command("enter\t" + box + "\t" + text);
}

testing::AssertionResult PageDriver::focus(const std::string& button) {
    return command("focus\t" + button);
}

testing::AssertionResult PageDriver::click(const std::string& button) {
    return command("click\t" + button);
}

testing::AssertionResult PageDriver::press(const std::string& key) {
    return command("key\t" + key);
}

}  // namespace e2e
