#include "frame/qt/command_button_widget.hpp"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "frame/qt/caption_tips.hpp"

#include "frame/qt/held_keys.hpp"

namespace frame {

// A meta-object of its own, so that the frame's accessible interface is the one Qt finds for
// it first; clients still see a push button, and style sheets match it as one.
CommandButtonWidget::CommandButtonWidget(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    installCommandButtonAccessibility();
    installHeldKeys();
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

// Enter presses at once, Space when it is let go, as the toolkit does; the repeats of a key
// held down never come here (frame/qt/held_keys.hpp).
void CommandButtonWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// As every push button draws itself, with the caption elided where it is cut.
void CommandButtonWidget::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = drawnCaption(*this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace frame
