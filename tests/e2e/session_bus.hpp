#pragma once
// A session bus of one's own, as a desktop session has: the programs started afterwards find
// it through this process's environment instead of starting one through the X server.

#include <memory>
#include <string>

#include "child_process.hpp"

namespace e2e {

struct Bus {
    std::unique_ptr<processes::ChildProcess> daemon;  // the bus ends with it
    std::string address;
};

// Starts a dbus-daemon of one's own, as a session's bus, without telling anyone of it.
Bus startBus();

// Starts dbus-daemon and points DBUS_SESSION_BUS_ADDRESS at it; the bus ends with the result.
std::unique_ptr<processes::ChildProcess> startSessionBus();

}  // namespace e2e
