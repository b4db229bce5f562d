#include "frame/qt/command_button_widget.hpp"

#include <QKeyEvent>

namespace frame {

// A meta-object of its own, so that the frame's accessible interface is the one Qt finds for
// it first; clients still see a push button, and style sheets match it as one.
CommandButtonWidget::CommandButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    installCommandButtonAccessibility();
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace frame
