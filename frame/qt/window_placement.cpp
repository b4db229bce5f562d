#include "frame/qt/window_placement.hpp"

#include <QScreen>
#include <QWindow>
#include <QWidget>
#include <algorithm>

namespace frame {
namespace {

// The start of a span of `length` within [first, first + room): clamped when it fits, else
// ending where the room ends when `keepEnd`, or starting where it starts.
int placeSpan(int proposed, int length, int first, int room, bool keepEnd) {
    if (length <= room) return std::clamp(proposed, first, first + room - length);
    return keepEnd ? first + room - length : first;
}

}  // namespace

QPoint placeFrameWithin(const QSize& frame, const QRect& available, const QPoint& proposed) {
    if (frame.width() <= available.width() && frame.height() <= available.height()) return proposed;
    return {placeSpan(proposed.x(), frame.width(), available.left(), available.width(), true),
            placeSpan(proposed.y(), frame.height(), available.top(), available.height(), false)};
}

void keepTitleBarOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    // The frame as the platform window knows it: QWidget learns of it only later, and before
    // the window system has framed the window, the frame is the client area.
    const QWindow* native = window.windowHandle();
    const QMargins margins = native ? native->frameMargins() : QMargins();
    const QRect frame = window.geometry().marginsAdded(margins);
    const QPoint place =
        placeFrameWithin(frame.size(), screen->availableGeometry(), frame.topLeft());
    // The client area's place, which the window system puts the frame around.
    if (place != frame.topLeft())
        window.setGeometry(QRect(place + QPoint(margins.left(), margins.top()), window.size()));
}

}  // namespace frame
