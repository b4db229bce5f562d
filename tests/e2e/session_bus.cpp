#include "session_bus.hpp"

#include <chrono>
#include <cstdlib>

namespace e2e {

std::unique_ptr<ChildProcess> startSessionBus() {
    int fd = -1;
    auto bus = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                 "--print-address=3"},
        std::vector<std::string>{}, &fd, true);
    const std::string address = readReport(*bus, fd, "dbus-daemon", std::chrono::seconds(15));
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    return bus;
}

}  // namespace e2e
