#pragma once
// What the environment-fault tests set up around a program: a bus or a display that accepts
// connections and never answers, a program started with its standard error kept in a file, and the
// wait for its window on a display.

#include <dbus/dbus.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "child_process.hpp"
#include "session_bus.hpp"
#include "x_server.hpp"

namespace faults {

// A Unix socket that takes every connection into its queue and never reads a byte: to a
// client, a bus that is there and never answers.
class SilentBus {
public:
    explicit SilentBus(const std::filesystem::path& socketPath);
    ~SilentBus();
    std::string address() const { return "unix:path=" + path_.string(); }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// A port on the loopback that takes every connection into its queue and never reads a byte:
// to a client, an X display that is there and never answers. X's displays count from port
// 6000, so the port the system gives, above it, names a display of its own.
class SilentDisplay {
public:
    SilentDisplay();
    ~SilentDisplay();
    std::string name() const { return "127.0.0.1:" + std::to_string(number_); }

private:
    int fd_ = -1;
    int number_ = 0;
};

// A session bus of the test's own on which the accessibility bus launcher's name is held by a
// client that never answers: to a program, a launcher that hangs.
class SilentLauncher {
public:
    SilentLauncher();
    ~SilentLauncher();
    const std::string& sessionBusAddress() const { return bus_.address; }

private:
    e2e::Bus bus_;
    DBusConnection* holder_ = nullptr;
};

// A program started with `prefix` before it (a command that sets a limit and runs it, say),
// `arguments` after it and `environment` added to the test's, its standard error written to a
// file.
class FaultyRun {
public:
    FaultyRun(const std::filesystem::path& folder, const std::string& executable,
              const std::vector<std::string>& prefix, const std::vector<std::string>& environment,
              const std::vector<std::string>& arguments = {});
    processes::ChildProcess& process() { return *process_; }
    // What the program has written to standard error so far.
    std::string errors() const;

private:
    std::filesystem::path errorFile_;
    std::unique_ptr<processes::ChildProcess> process_;
};

// Waits until the process has a viewable top-level window on the display, or the timeout
// passes, or the process ends; true for the window. Each look opens a connection of its own
// and closes it, so that the test holds none to a server it may kill.
bool waitForWindow(const std::string& display, processes::ChildProcess& process,
                   std::chrono::milliseconds timeout);

// Waits until the process's window on the display is drawn and its pixels have settled, as
// they do once the program is idle; false when they have not within five seconds.
bool waitUntilDrawn(const std::string& display, pid_t pid);

// Polls the condition, delivering accessibility events meanwhile, until it holds or the
// timeout passes; true when it held.
bool waitUntil(std::chrono::milliseconds timeout, const std::function<bool()>& condition);

// Announces an accessibility bus on the display's root window, as the bus launcher does.
void announceAccessibilityBus(const std::string& display, const std::string& address);

}  // namespace faults
