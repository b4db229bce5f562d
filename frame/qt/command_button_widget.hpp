#pragma once
// A command button: a push button that Enter presses as well as Space while it has the focus,
// as on every desktop. It is never a default button, so Enter in a text box presses nothing.
// A caption that its box cuts is drawn ending in an ellipsis (caption_tips.hpp).
// A key held down presses it once: its auto-repeat presses nothing further.

#include <QPushButton>

namespace frame {

class CommandButtonWidget : public QPushButton {
    Q_OBJECT

public:
    CommandButtonWidget(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Accessibility clients press command buttons through an interface of the frame's own, which
// makes each press one click, in order (frame/qt/command_button_accessible.cpp); installed by
// the first button.
void installCommandButtonAccessibility();

// Clicks the presses of accessibility clients that have not clicked yet, before a client's
// change to the window goes in behind them.
void clickPendingPresses();

}  // namespace frame
