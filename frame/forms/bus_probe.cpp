#include "frame/forms/bus_probe.hpp"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace frame {
namespace {

using Clock = std::chrono::steady_clock;

// What the probe reports on its pipe, one line a stage.
constexpr char sessionAnswered[] = "session\n";
constexpr char noSessionBus[] = "none\n";
constexpr char accessibilityAnswered[] = "accessibility\n";

void report(int fd, const char* line) {
    [[maybe_unused]] const ssize_t written = write(fd, line, std::strlen(line));
}

// The accessibility bus as the session bus's launcher service names it, when it runs.
std::optional<std::string> addressFromLauncher(DBusConnection* session) {
    DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                     "org.a11y.Bus", "GetAddress");
    if (call == nullptr) return std::nullopt;
    // The bridge asks only a launcher already running; the probe starts none either.
    dbus_message_set_auto_start(call, FALSE);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(
        session, call, static_cast<int>(busAnswerDeadline.count()), &error);
    dbus_message_unref(call);
    std::optional<std::string> address;
    const char* text = nullptr;
    if (reply != nullptr &&
        dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID) &&
        text != nullptr && *text != '\0')
        address = text;
    if (reply != nullptr) dbus_message_unref(reply);
    dbus_error_free(&error);
    return address;
}

// The accessibility bus as the display's root window announces it.
std::optional<std::string> addressFromDisplay() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    std::optional<std::string> address;
    if (xcb_connection_has_error(connection) == 0) {
        const char name[] = "AT_SPI_BUS";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (atom != nullptr && atom->atom != XCB_ATOM_NONE && screen != nullptr) {
            xcb_get_property_reply_t* property = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
                nullptr);
            if (property != nullptr && xcb_get_property_value_length(property) > 0)
                address.emplace(static_cast<const char*>(xcb_get_property_value(property)),
                                static_cast<std::size_t>(xcb_get_property_value_length(property)));
            std::free(property);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return address;
}

// Connects to the bus and makes the greeting every client makes; an answer, even a refusal,
// means the bus does not keep its clients waiting.
void greet(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    if (DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error)) {
        dbus_bus_register(connection, &error);
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    dbus_error_free(&error);
}

// The probe's own process: its calls may block for ever, its parent gives up on it in time.
[[noreturn]] void runProbe(int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    DBusError error;
    dbus_error_init(&error);
    // The same lookup as the bridge's: the environment, the user's bus, the display's.
    DBusConnection* session = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (session == nullptr) {
        // Without a session bus the bridge finds no accessibility bus either, and says nothing.
        report(reportFd, noSessionBus);
        _exit(0);
    }
    report(reportFd, sessionAnswered);
    std::vector<std::string> addresses;
    if (auto address = addressFromLauncher(session)) addresses.push_back(*address);
    if (auto address = addressFromDisplay(); address && (addresses.empty() || *address != addresses[0]))
        addresses.push_back(*address);
    for (const std::string& address : addresses) greet(address);
    report(reportFd, accessibilityAnswered);
    _exit(0);
}

// The next line from the probe; an empty one when the probe ended without saying more, and
// nothing when no line comes within the deadline.
std::optional<std::string> nextLine(int fd) {
    const auto deadline = Clock::now() + busAnswerDeadline;
    std::string line;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return std::nullopt;
        pollfd entry{fd, POLLIN, 0};
        if (poll(&entry, 1, static_cast<int>(left)) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1) return std::string();
        line.push_back(c);
        if (c == '\n') return line;
    }
}

void sayWithoutAccessibility(std::string_view programName, const char* bus) {
    std::string line(programName);
    line += ": ";
    line += bus;
    line += " no responde; la ventana se abre sin accesibilidad\n";
    [[maybe_unused]] const ssize_t written = write(2, line.data(), line.size());
}

}  // namespace

void probeDesktopBuses(std::string_view programName) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    const pid_t probe = fork();
    if (probe == 0) {
        close(fds[0]);
        runProbe(fds[1]);
    }
    close(fds[1]);
    if (probe < 0) {
        // No process for the probe; Qt's own start-up meets the same shortage and says so.
        close(fds[0]);
        return;
    }
    const char* silentBus = nullptr;
    const std::optional<std::string> first = nextLine(fds[0]);
    if (!first) {
        silentBus = "el bus de sesión";
    } else if (*first == sessionAnswered && !nextLine(fds[0])) {
        silentBus = "el bus de accesibilidad";
    }
    close(fds[0]);
    kill(probe, SIGKILL);
    waitpid(probe, nullptr, 0);
    if (silentBus == nullptr) return;
    sayWithoutAccessibility(programName, silentBus);
    // An address of no known kind: the bridge's connection fails at once and it gives up.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace frame
