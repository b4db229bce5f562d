#include "frame/qt/startup/bus_probe.hpp"

#include <dbus/dbus.h>
#include <sys/stat.h>
#include <xcb/xcb.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frame/qt/startup/platform_checks.hpp"

namespace frame {
namespace {

using Clock = std::chrono::steady_clock;

// How far the probe has come. It runs on a thread of its own, whose calls may block for ever;
// the start-up waits for each stage until its deadline and then leaves the thread behind.
enum class Stage { Started, SessionAnswered, Done };

struct Progress {
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Started;

    void reach(Stage next) {
        {
            const std::lock_guard lock(mutex);
            stage = next;
        }
        changed.notify_all();
    }
    // True when the stage is reached before the deadline.
    bool waitFor(Stage wanted, Clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return changed.wait_until(lock, deadline, [&] { return stage >= wanted; });
    }
};

// The session bus as the bridge finds it: named in the environment, or the user's bus in the
// runtime folder. A bus the display would have to start is not probed.
std::optional<std::string> sessionBusAddress() {
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (named != nullptr && *named != '\0') return named;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return std::nullopt;
    const std::string path = std::string(runtime) + "/bus";
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return "unix:path=" + path;
}

// The accessibility bus as the session bus's launcher service names it, when it runs.
std::optional<std::string> addressFromLauncher(DBusConnection* session) {
    DBusMessage* call =
        dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
    if (call == nullptr) return std::nullopt;
    // The bridge asks only a launcher already running; the probe starts none either.
    dbus_message_set_auto_start(call, FALSE);
    DBusError error;
    dbus_error_init(&error);
    // A launcher that never answers keeps the bridge waiting too (it asks the launcher whether
    // accessibility is on before it connects): the probe waits as long, its deadline is the
    // start-up's.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(session, call, DBUS_TIMEOUT_INFINITE, &error);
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
std::optional<std::string> addressFromDisplay(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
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
// Returns the connection, registered or refused, for more calls; none when it cannot be made.
DBusConnection* greet(const std::string& address) {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    if (connection != nullptr) dbus_bus_register(connection, &error);
    dbus_error_free(&error);
    return connection;
}

void close(DBusConnection* connection) {
    if (connection == nullptr) return;
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

// The probe's thread: the session bus, then each accessibility bus named, each greeted as the
// bridge greets it. Only private connections: none of libdbus's shared state is touched, so
// the bridge, should it connect later, looks its buses up afresh.
void runProbe(const std::shared_ptr<Progress>& progress, const std::string& session,
              const std::string& display) {
    DBusConnection* connection = greet(session);
    progress->reach(Stage::SessionAnswered);
    if (connection == nullptr) {
        // The bridge, finding no session bus, looks for no accessibility bus either.
        progress->reach(Stage::Done);
        return;
    }
    std::vector<std::string> addresses;
    if (auto address = addressFromLauncher(connection)) addresses.push_back(*address);
    close(connection);
    if (auto address = addressFromDisplay(display);
        address && (addresses.empty() || *address != addresses[0]))
        addresses.push_back(*address);
    for (const std::string& address : addresses) close(greet(address));
    progress->reach(Stage::Done);
}

// The probe under way.
std::shared_ptr<Progress> progress;
std::thread prober;

// The bus named by AT_SPI_BUS_ADDRESS, which the bridge takes for its accessibility bus
// before any other, and then looks at no session bus nor launcher.
void runNamedProbe(const std::shared_ptr<Progress>& progress, const std::string& address) {
    progress->reach(Stage::SessionAnswered);
    close(greet(address));
    progress->reach(Stage::Done);
}

std::optional<std::string> namedAccessibilityBus() {
    const char* named = std::getenv("AT_SPI_BUS_ADDRESS");
    if (named == nullptr || *named == '\0') return std::nullopt;
    return named;
}

}  // namespace

void startBusProbe() {
    const std::optional<std::string> named = namedAccessibilityBus();
    const std::optional<std::string> session = sessionBusAddress();
    // Without a session bus nor a bus named the bridge finds no accessibility bus, and says
    // nothing.
    if (!named && !session) return;
    const char* display = std::getenv("DISPLAY");
    dbus_threads_init_default();
    progress = std::make_shared<Progress>();
    try {
        prober = named
                     ? std::thread(runNamedProbe, progress, *named)
                     : std::thread(runProbe, progress, *session, display != nullptr ? display : "");
    } catch (const std::system_error&) {
        // No thread for the probe: Qt's own threads meet the same shortage, which ends the
        // program (see platform_checks.hpp).
        progress.reset();
    }
}

void awaitBusProbe(std::string_view programName) {
    if (!progress) return;
    const char* silentBus = nullptr;
    if (!progress->waitFor(Stage::SessionAnswered, Clock::now() + busAnswerDeadline)) {
        silentBus = "el bus de sesión";
    } else if (!progress->waitFor(Stage::Done, Clock::now() + busAnswerDeadline)) {
        silentBus = "el bus de accesibilidad";
    }
    progress.reset();
    if (silentBus == nullptr) {
        prober.join();
        return;
    }
    // Left waiting on a bus that never answers, which costs nothing while the program runs.
    prober.detach();
    sayLine(programName,
            std::string(silentBus) + " no responde; la ventana se abre sin accesibilidad");
    // An address of no known kind: the bridge's connection fails at once and it gives up. The
    // bus named for it is forgotten, or it would go straight to that one.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
}

}  // namespace frame
