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
// with the process. It offers no credentials: a server answers a refusal as surely as a
// welcome, and looking them up would read the X authority file through libXau, whose one
// buffer of its name Qt's own connection, made on the main thread meanwhile, uses too.
void greet(const std::shared_ptr<Greeting>& greeting, const std::string& display) {
    xcb_auth_info_t none{};
    xcb_disconnect(xcb_connect_to_display_with_auth_info(display.c_str(), &none, nullptr));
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

}  // namespace

void watchDisplay(std::string_view programName, const std::string& display) {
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
