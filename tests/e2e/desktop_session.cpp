#include "desktop_session.hpp"

#include "session_bus.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 15s;

// The accessibility bus launcher announces its bus on the root window once the bus runs.
bool accessibilityBusAnnounced(const std::string& display) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) return false;
    const Atom property = XInternAtom(connection, "AT_SPI_BUS", True);
    bool found = false;
    if (property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(connection, DefaultRootWindow(connection), property, 0, 1024, False,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success)
            found = data != nullptr && count > 0;
        if (data != nullptr) XFree(data);
    }
    XCloseDisplay(connection);
    return found;
}

}  // namespace

DesktopSession::DesktopSession() {
    setenv("XDG_RUNTIME_DIR", runtimeDir_.path().c_str(), 1);
    // Settings live in memory: nothing starts a settings service or writes a user's files.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    // Should one fail to start, the members started before it end in the reverse order.
    xServer_.emplace(std::vector<std::string>{"-noreset"}, startTimeout);
    setenv("DISPLAY", display().c_str(), 1);
    sessionBus_ = startSessionBus();
    startAccessibilityBus();
}

DesktopSession::~DesktopSession() {
    accessibilityBus_.reset();
    sessionBus_.reset();
    xServer_.reset();
    // Processes of the session that outlived their parents were handed to this process (a
    // subreaper) and are killed with their groups; reaping them leaves none behind.
    processes::reapAllChildren();
}

void DesktopSession::startAccessibilityBus() {
    accessibilityBus_ = std::make_unique<processes::ChildProcess>(
        std::vector<std::string>{"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"},
        std::vector<std::string>{}, nullptr, true);
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    while (!accessibilityBusAnnounced(display())) {
        if (!accessibilityBus_->running())
            throw std::runtime_error("at-spi-bus-launcher ended before its bus was up");
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the accessibility bus did not come up");
        std::this_thread::sleep_for(20ms);
    }
}

}  // namespace e2e
