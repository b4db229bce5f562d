#pragma once
// The top-level window of a program. It is a plain widget that screen readers know as a frame
// named by its caption, and that can hold the focus itself when no control of it can.

#include <QWidget>

namespace frame {

class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow();

protected:
    // A window larger than the screen opens with its title bar and close box on it, and is
    // placed again once the window system has put its frame around it.
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool framed_ = false;
};

// Makes the form windows known to accessibility clients as frames.
void installFormWindowAccessibility();

}  // namespace frame
