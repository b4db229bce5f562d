#include "frame/qt/form_window.hpp"

#include <QAccessibleWidget>
#include <QMoveEvent>
#include <QShowEvent>
#include <QWindow>

#include "frame/qt/accessibility/accessible_factory.hpp"
#include "frame/qt/window_placement.hpp"

namespace frame {

// The window takes no focus by click or Tab, so that clicking its empty area or tabbing past
// the last control never leaves a control; the frame gives it the focus only when every
// control has lost it.
FormWindow::FormWindow() { setFocusPolicy(Qt::NoFocus); }

// The show event comes before the window is mapped, so a new place takes effect as it opens;
// the platform may know the frame only once the window is visible, and then it is placed again.
void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    keepTitleBarOnScreen(*this);
    if (QWindow* native = windowHandle())
        connect(
            native, &QWindow::visibleChanged, this,
            [this](bool visible) {
                if (visible) keepTitleBarOnScreen(*this);
            },
            Qt::SingleShotConnection);
}

// A window manager's frame is known only from the first move after it was added; the window
// is placed once more then, and left where the user moves it afterwards.
void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (framed_ || !isVisible() || frameGeometry() == geometry()) return;
    framed_ = true;
    keepTitleBarOnScreen(*this);
}

namespace {

// A plain top-level widget reads as a "filler"; a frame is what screen readers present as a
// window. Its name is already the caption. It is focusable as far as clients can tell, since
// it does hold the focus when no control can.
class FormWindowAccessible : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }
};

}  // namespace

void installFormWindowAccessibility() {
    installAccessibleFactory<FormWindow, FormWindowAccessible>();
}

}  // namespace frame
