/*
 * Stands in for services that take a connection and then go quiet, and runs and watches programs
 * set against them. The silent bus and display stop at listen: the kernel completes a client's
 * connection into the backlog, nothing here accepts it, and the client waits for a reply. The
 * launcher hangs its callers one layer up, by owning a bus name on a connection nobody dispatches.
 * A run wraps the program in a shell that keeps its standard error, and the waits poll against a
 * steady-clock deadline. A fixture must outlive the program meant to hang on it, because its
 * destructor closes the connection.
 */
#include "fault_setting.hpp"

#include "accessible.hpp"
#include "x_display.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace faults {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Each look opens a connection of its own and closes it, so that the test holds none to a
// server it may kill.
bool hasViewableWindow(const std::string& name, pid_t pid) {
    try {
        return !e2e::XDisplay(name.c_str()).windowsOf(pid).empty();
    } catch (const std::runtime_error&) {
        return false;  // no server there (yet, or any more)
    }
}

}  // namespace

SilentBus::SilentBus(const std::filesystem::path& socketPath) : path_(socketPath) {
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = path_.string();
    // The path needs room for its terminating null: sun_path has 108 bytes on Linux, so 107
    // characters still fit. This check also bounds the memcpy below.
    if (fd_ < 0 || path.size() >= sizeof address.sun_path)
        throw std::runtime_error("no socket for the silent bus");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // bind creates the socket file and fails if the path already exists, so two buses cannot share
    // one.
    if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, 64) != 0)
        throw std::runtime_error("the silent bus cannot listen at " + path);
}

SilentDisplay::SilentDisplay() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0: the system picks a free one, among its ephemeral ports well above 6000.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, 64) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ntohs(address.sin_port) <= 6000)
        throw std::runtime_error("the silent display cannot listen");
    // Port 42000 gives display 36000; an X client adds the 6000 back when it connects.
    number_ = ntohs(address.sin_port) - 6000;
}

SilentDisplay::~SilentDisplay() { close(fd_); }

SilentBus::~SilentBus() {
    close(fd_);
    // Closing the socket leaves its file behind. The error code keeps a failed removal from
    // throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

SilentLauncher::SilentLauncher() : bus_(e2e::startBus()) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection, because libdbus forbids closing a shared one, as the destructor does.
    holder_ = dbus_connection_open_private(bus_.address.c_str(), &error);
    // Registering must come before the request for the name. Without queueing, a name already
    // owned fails here instead of leaving this client in line for it.
    const bool held = holder_ != nullptr && dbus_bus_register(holder_, &error) &&
                      dbus_bus_request_name(holder_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                            &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    dbus_error_free(&error);
    // From here on nothing reads what the bus sends: every call to the name waits.
    if (!held) throw std::runtime_error("cannot hold the launcher's name");
}

SilentLauncher::~SilentLauncher() {
    if (holder_ != nullptr) {
        dbus_connection_close(holder_);
        dbus_connection_unref(holder_);
    }
}

FaultyRun::FaultyRun(const std::filesystem::path& folder, const std::string& executable,
                     const std::vector<std::string>& prefix,
                     const std::vector<std::string>& environment,
                     const std::vector<std::string>& arguments)
    : errorFile_(folder / "stderr.txt") {
    // The shell gives the program its standard error and then is the program: same process.
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$@\" 2>\"$0\"", errorFile_.string()};
    // With the prefix prlimit --nofile=5 --, the shell takes the error file as $0 and runs the
    // rest as "$@". It opens that file before the limit applies.
    argv.insert(argv.end(), prefix.begin(), prefix.end());
    argv.push_back(executable);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    process_ = std::make_unique<processes::ChildProcess>(argv, environment);
}

std::string FaultyRun::errors() const {
    std::ifstream file(errorFile_);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool waitForWindow(const std::string& display, processes::ChildProcess& process,
                   std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // The program's end cuts the wait short, and a zero timeout returns false without a look.
    while (Clock::now() < deadline && process.running()) {
        if (hasViewableWindow(display, process.pid())) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

bool waitUntilDrawn(const std::string& name, pid_t pid) {
    // The connection is closed again before the test goes on, which may kill the server.
    e2e::XDisplay display(name.c_str());
    const std::vector<Window> windows = display.windowsOf(pid);
    // With no window yet this is false at once, so waitForWindow belongs before it.
    return !windows.empty() && !display.settledPicture(windows.front()).isNull();
}

bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& condition) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        e2e::pumpEvents();
        // Tested before the deadline, so the condition is tried at least once, even with a zero
        // timeout.
        if (condition()) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
}

void announceAccessibilityBus(const std::string& name, const std::string& address) {
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) throw std::runtime_error("cannot open display " + name);
    const Atom property = XInternAtom(display, "AT_SPI_BUS", False);
    XChangeProperty(display, DefaultRootWindow(display), property, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(address.data()),
                    static_cast<int>(address.size()));
    // Waits until the server has handled the change, so that a program started next finds the
    // property.
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace faults
