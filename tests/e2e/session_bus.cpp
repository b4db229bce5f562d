/*
 * Starts a private dbus-daemon and reads the address it prints on descriptor 3.
 */
#include "session_bus.hpp"

#include <chrono>
#include <cstdlib>

namespace e2e {

Bus startBus() {
    int fd = -1;
    auto daemon = std::make_unique<processes::ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                 "--print-address=3"},
        std::vector<std::string>{}, &fd, true);
    std::string address =
        processes::readReport(*daemon, fd, "dbus-daemon", std::chrono::seconds(15));
    return {std::move(daemon), std::move(address)};
}

std::unique_ptr<processes::ChildProcess> startSessionBus() {
    Bus bus = startBus();
    // The 1 replaces an address already set. Only processes started after this call inherit the
    // new one, so it comes before the programs under test.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);
    return std::move(bus.daemon);
}

}  // namespace e2e
