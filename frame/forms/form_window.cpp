#include "frame/qt/form_window.hpp"

#include <QAccessibleWidget>

#include "frame/qt/accessible_factory.hpp"

namespace frame {

// The window takes no focus by click or Tab, so that clicking its empty area or tabbing past
// the last control never leaves a control; the frame gives it the focus only when every
// control has lost it.
FormWindow::FormWindow() { setFocusPolicy(Qt::NoFocus); }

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
