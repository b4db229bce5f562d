/*
 * Watches the program's X events for a request to close one window and remembers it in a flag. The
 * constructor gets the atoms and installs the filter, nativeEventFilter() sets the flag, and
 * honour() acts on it later.
 */
#include "frame/qt/held_close_request.hpp"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace frame {
namespace {

std::uint32_t atom(xcb_connection_t* connection, const char* name, std::size_t length) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(length), name),
        nullptr);
    // A failed request gives XCB_ATOM_NONE; in protocols_ that makes the filter pass over every
    // event.
    const std::uint32_t found = reply != nullptr ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

}  // namespace

HeldCloseRequest::HeldCloseRequest(QWidget* window) : window_(window) {
    // The interface is there on every platform; only X's has a connection behind it.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (window == nullptr || connection == nullptr) return;
    static constexpr char protocols[] = "WM_PROTOCOLS";
    static constexpr char deleteWindow[] = "WM_DELETE_WINDOW";
    // sizeof counts the closing null, which is no part of the name: 13 - 1 = 12 here.
    protocols_ = atom(connection, protocols, sizeof protocols - 1);
    deleteWindow_ = atom(connection, deleteWindow, sizeof deleteWindow - 1);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

HeldCloseRequest::~HeldCloseRequest() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool HeldCloseRequest::honour() {
    // window_ turns null if the window is destroyed meanwhile, so a late call does nothing.
    if (!requested_ || !window_ || !window_->isVisible()) return false;
    window_->close();
    return true;
}

bool HeldCloseRequest::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_ || protocols_ == XCB_ATOM_NONE) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as a window manager's request is: 161 &
    // 0x7f = 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    // The filter sees events for all the program's windows, hence the winId() test.
    if (request->type == protocols_ && request->data.data32[0] == deleteWindow_ &&
        request->window == window_->winId())
        requested_ = true;
    // Qt goes on to refuse it, as it refuses every request to a window a modal box blocks.
    return false;
}

}  // namespace frame
