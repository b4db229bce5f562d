#pragma once
// A private desktop for the tests: a virtual X server on a display it chooses itself, a
// session bus of its own and the accessibility bus with its registry. Creating it points this
// process's environment (DISPLAY, the session bus) at it, so that the programs the tests start
// and the accessibility client both use it; destroying it ends every process it started.

#include <filesystem>
#include <memory>
#include <string>

#include "child_process.hpp"

namespace e2e {

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    const std::string& display() const { return display_; }

private:
    void startXServer();
    void startAccessibilityBus();

    std::filesystem::path runtimeDir_;
    std::string display_;
    std::unique_ptr<ChildProcess> xServer_;
    std::unique_ptr<ChildProcess> sessionBus_;
    std::unique_ptr<ChildProcess> accessibilityBus_;
};

}  // namespace e2e
