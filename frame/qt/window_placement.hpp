#pragma once
// Where a window opens when it is larger than the screen's available area, as it can be at a
// large scale factor: its frame goes where its title bar and close box are on the screen,
// and its client area keeps the size its description gives.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace frame {

// The frame's top-left corner for a frame of this size in the available area, starting
// from where the window system proposes it: unchanged when the frame fits; else the top edge
// at the area's top, and, for a frame wider than the area, the right edge at the area's
// right, where the close box is.
QPoint placeFrameWithin(const QSize& frame, const QRect& available, const QPoint& proposed);

// Moves the top-level window to that place on its screen, when it does not fit there.
void keepTitleBarOnScreen(QWidget& window);

}  // namespace frame
