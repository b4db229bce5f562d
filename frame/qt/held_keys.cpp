#include "frame/qt/held_keys.hpp"

#include <QAbstractButton>
#include <QApplication>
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

// Asks the server to send a held key as presses alone, without waiting for its answer: the
// window's start goes on, and off X or without XKB nothing is asked. Either way the filter
// below tells a held key from a new press itself, so nothing rests on the answer.
void askForDetectableAutoRepeat() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xkbExtension);
    if (!xkb || !xkb->present) return;
    PerClientFlagsRequest request;
    iovec parts[4] = {};
    parts[2] = {&request, sizeof request};
    xcb_protocol_request_t info = {1, &xkbExtension, perClientFlagsOpcode, 0};
    const unsigned sequence = xcb_send_request(connection, 0, parts + 2, &info);
    xcb_discard_reply(connection, sequence);
    xcb_flush(connection);
}

bool pressesButtons(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           event.key() == Qt::Key_Space;
}

// Watches every key event as it reaches a window, before the widget with the focus has it (a
// window is given each event once, whichever widgets it then goes through), and keeps the
// repeats of the keys that press buttons from the button with the focus.
class HeldKeys : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWindowType() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool repeat = isRepeat(key);
        return repeat && pressesButtons(key) &&
               qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    }
    // A key let go where this program does not see it (another application has the
    // keyboard) is not held any longer.
    void forgetAll() { down_.clear(); }

private:
    // Qt's own mark, or a press of a key that is down: with detectable auto-repeat no release
    // comes between a held key's presses.
    bool isRepeat(const QKeyEvent& event) {
        // The key itself where the platform gives no scan code.
        const quint32 code = event.nativeScanCode() != 0 ? event.nativeScanCode()
                                                         : quint32(event.key()) | 0x80000000u;
        if (event.type() == QEvent::KeyRelease) {
            if (!event.isAutoRepeat()) down_.remove(code);
            return event.isAutoRepeat();
        }
        const bool repeat = event.isAutoRepeat() || down_.contains(code);
        down_.insert(code);
        return repeat;
    }

    QSet<quint32> down_;  // the keys down, by scan code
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

}  // namespace frame
