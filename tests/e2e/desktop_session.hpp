#pragma once
// A private desktop for the tests: a virtual X server on a display it chooses itself, a
// session bus of its own and the accessibility bus with its registry. Creating it points this
// process's environment (DISPLAY, the session bus) at it, so that the programs the tests start
// and the accessibility client both use it; destroying it ends every process it started.

#include <memory>
#include <optional>
#include <string>

#include "child_process.hpp"
#include "x_server.hpp"

namespace e2e {

class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    const std::string& display() const { return xServer_->display(); }

private:
    void startAccessibilityBus();

    // Declared in the order they start: what started last ends first.
    ScratchFolder runtimeDir_{"cinco-e2e"};
    std::optional<XServer> xServer_;
    std::unique_ptr<processes::ChildProcess> sessionBus_;
    std::unique_ptr<processes::ChildProcess> accessibilityBus_;
};

}  // namespace e2e
