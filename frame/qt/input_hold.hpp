#pragma once
// Whether a control takes input now, from any source: the user's keys and clicks, and the
// calls of accessibility clients, which Qt hands on whatever the window is doing. A window
// takes none while the frame holds its input (during long work) or while a modal box, such as
// an error's message box, is open over it.

#include <QWidget>

namespace frame {

// Holds the window's input for as long as it lives.
class InputHold {
public:
    explicit InputHold(const QWidget& window);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    const QWidget& window_;
};

bool takesInput(const QWidget& control);

}  // namespace frame
