#include "frame/qt/startup/display_probe.hpp"

#include <xcb/xcb.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "frame/qt/startup/platform_checks.hpp"

namespace frame {
namespace {

struct Greeting {
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
};

// Connects and hangs up; a display that never answers keeps this thread waiting, and it ends
// with the process.
void greet(const std::shared_ptr<Greeting>& greeting, const std::string& display) {
    xcb_disconnect(xcb_connect(display.c_str(), nullptr));
    {
        const std::lock_guard lock(greeting->mutex);
        greeting->done = true;
    }
    greeting->arrived.notify_all();
}

void awaitGreeting(const std::shared_ptr<Greeting>& greeting, const std::string& program,
                   const std::string& display) {
    std::unique_lock lock(greeting->mutex);
    if (greeting->arrived.wait_for(lock, displayAnswerDeadline, [&] { return greeting->done; }))
        return;
    // The main thread is waiting inside Qt for the same greeting, and never gets it.
    sayLine(program, "no se puede abrir la ventana: la pantalla «" + display +
                         "» acepta la conexión pero no responde");
    std::_Exit(1);
}

// Both connections, the probe's and Qt's, look up their credentials in the X authority file at
// once. Where XAUTHORITY does not name it, libXau makes its name in one buffer of its own, which
// two lookups at once free and fill under each other; named by the variable, it keeps none.
// The name given is the one libXau would make, the home folder's .Xauthority, so that both
// read what they would have read. Set before the process has a thread of its own.
void nameAuthorityFile() {
    const char* home = std::getenv("HOME");
    if (std::getenv("XAUTHORITY") != nullptr || home == nullptr) return;
    const std::string_view folder(home);
    const std::string file = std::string(folder) + (folder == "/" ? "" : "/") + ".Xauthority";
    setenv("XAUTHORITY", file.c_str(), 0);
}

}  // namespace

void watchDisplay(std::string_view programName, const std::string& display) {
    nameAuthorityFile();
    const auto greeting = std::make_shared<Greeting>();
    try {
        std::thread(greet, greeting, display).detach();
        std::thread(awaitGreeting, greeting, std::string(programName), display).detach();
    } catch (const std::system_error&) {
        // No thread for the probe: Qt's own threads meet the same shortage, which ends the
        // program (see platform_checks.hpp).
    }
}

}  // namespace frame
