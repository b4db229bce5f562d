#include "frame/qt/display_probe.hpp"

#include <xcb/xcb.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace frame {
namespace {

struct Greeting {
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
};

}  // namespace

bool displayAnswers(const std::string& display) {
    const auto greeting = std::make_shared<Greeting>();
    try {
        // A display that never answers keeps this thread waiting; it is left behind, and
        // ends with the process.
        std::thread([greeting, display] {
            xcb_disconnect(xcb_connect(display.c_str(), nullptr));
            {
                const std::lock_guard lock(greeting->mutex);
                greeting->done = true;
            }
            greeting->arrived.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread for the probe: Qt's own threads meet the same shortage, which ends the
        // program (see platform_checks.hpp).
        return true;
    }
    std::unique_lock lock(greeting->mutex);
    return greeting->arrived.wait_for(lock, displayAnswerDeadline, [&] { return greeting->done; });
}

}  // namespace frame
