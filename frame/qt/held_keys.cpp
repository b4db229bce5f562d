#include "frame/qt/held_keys.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWindow>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <sys/uio.h>

namespace frame {
namespace {

// XKB's PerClientFlags request, written out: libxcb's XKB binding is not needed for one
// request, and the connection is Qt's, which has enabled XKB on it already.
xcb_extension_t xkbExtension = {"XKEYBOARD", 0};
constexpr std::uint8_t perClientFlagsOpcode = 21;
constexpr std::uint16_t coreKeyboard = 0x0100;
constexpr std::uint32_t detectableAutoRepeat = 1u << 0;

struct PerClientFlagsRequest {
    std::uint8_t major = 0;  // filled in by xcb from the extension
    std::uint8_t minor = perClientFlagsOpcode;
    std::uint16_t length = 0;  // filled in by xcb
    std::uint16_t device = coreKeyboard;
    std::uint16_t unused = 0;
    std::uint32_t change = detectableAutoRepeat;
    std::uint32_t value = detectableAutoRepeat;
    std::uint32_t controlsToChange = 0;
    std::uint32_t autoControls = 0;
    std::uint32_t autoControlValues = 0;
};
static_assert(sizeof(PerClientFlagsRequest) == 28);

struct PerClientFlagsReply {
    std::uint8_t type;
    std::uint8_t device;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint32_t supported;
    std::uint32_t value;
};

// Whether the server now sends a held key as presses alone; false off X or without XKB.
bool askForDetectableAutoRepeat() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xkbExtension);
    if (!xkb || !xkb->present) return false;
    PerClientFlagsRequest request;
    iovec parts[4] = {};
    parts[2] = {&request, sizeof request};
    xcb_protocol_request_t info = {1, &xkbExtension, perClientFlagsOpcode, 0};
    const unsigned sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &info);
    xcb_generic_error_t* error = nullptr;
    auto* reply =
        static_cast<PerClientFlagsReply*>(xcb_wait_for_reply(connection, sequence, &error));
    const bool on = reply && (reply->value & detectableAutoRepeat);
    std::free(reply);
    std::free(error);
    return on;
}

// Watches every key event as it reaches a window, before the widget with the focus has it:
// a window is given each event once, whichever widgets it then goes through.
class HeldKeys : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            note(*static_cast<QKeyEvent*>(event));
        return false;
    }
    bool isRepeat(const QKeyEvent& event) const {
        return event.isAutoRepeat() || (same(event, last_) && lastWasRepeat_);
    }
    // A key let go where this program does not see it (another application has the
    // keyboard) is not held any longer.
    void forgetAll() { down_.clear(); }

private:
    struct Seen {
        QEvent::Type type = QEvent::None;
        quint32 code = 0;
        quint64 time = 0;
    };
    static Seen seen(const QKeyEvent& event) {
        return {event.type(), event.nativeScanCode(), event.timestamp()};
    }
    static bool same(const QKeyEvent& event, const Seen& other) {
        const Seen one = seen(event);
        return one.type == other.type && one.code == other.code && one.time == other.time;
    }
    void note(const QKeyEvent& event) {
        const quint32 code = event.nativeScanCode();
        if (event.type() == QEvent::KeyPress) {
            lastWasRepeat_ = event.isAutoRepeat() || down_.contains(code);
            down_.insert(code);
        } else {
            lastWasRepeat_ = event.isAutoRepeat();
            if (!lastWasRepeat_) down_.remove(code);
        }
        last_ = seen(event);
    }

    QSet<quint32> down_;
    Seen last_;
    bool lastWasRepeat_ = false;
};

// Owned by the application, and gone with it.
QPointer<HeldKeys> heldKeys;

}  // namespace

void installHeldKeys() {
    if (heldKeys) return;
    heldKeys = new HeldKeys;
    heldKeys->setParent(qGuiApp);
    qGuiApp->installEventFilter(heldKeys);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, heldKeys,
                     [](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive) heldKeys->forgetAll();
                     });
    // Without it (off X, no XKB) Qt's own marks of repeats are what there is.
    askForDetectableAutoRepeat();
}

bool isHeldKeyRepeat(const QKeyEvent& event) {
    return heldKeys ? heldKeys->isRepeat(event) : event.isAutoRepeat();
}

}  // namespace frame
