#pragma once
// A command button: a push button that Enter presses as well as Space while it has the focus,
// as on every desktop. It is never a default button, so Enter in a text box presses nothing.

#include <QPushButton>

namespace frame {

class CommandButtonWidget : public QPushButton {
public:
    CommandButtonWidget(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace frame
