#pragma once
// A program's page in Chromium or Firefox on the private desktop, not headless, its
// accessibility on the session's bus: the browser runs under tests/web/support/page_driver.mjs,
// which serves the built pages (CINCO_WEB_PAGES, or the build's), opens the program's page as
// the browser's one window and carries out the commands given here, one at a time, each
// answered before the next.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.hpp"
#include "x_server.hpp"

namespace e2e {

class PageDriver {
public:
    // Starts the browser on the program's page and waits until the page runs the program.
    PageDriver(const std::string& browser, const std::string& program);
    ~PageDriver();
    PageDriver(const PageDriver&) = delete;
    PageDriver& operator=(const PageDriver&) = delete;

    // The box of that accessible name given the text whole, as an assistive technology sets it.
    testing::AssertionResult enter(const std::string& box, const std::string& text);
    testing::AssertionResult focus(const std::string& button);
    testing::AssertionResult click(const std::string& button);
    // Enter, Space or Escape where the focus is.
    testing::AssertionResult press(const std::string& key);

private:
    testing::AssertionResult command(const std::string& line);

    ScratchFolder folder_{"cinco-page"};
    std::filesystem::path pipe_;
    int commands_ = -1;  // the named pipe's write end
    int answers_ = -1;   // the driver's descriptor 3
    std::unique_ptr<processes::ChildProcess> driver_;
};

}  // namespace e2e
