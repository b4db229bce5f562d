#pragma once
// The top-level window of a program. It is a plain widget that screen readers know as a frame
// named by its caption, and that can hold the focus itself when no control of it can.

#include <QWidget>

namespace frame {

class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow();
};

// Makes the form windows known to accessibility clients as frames.
void installFormWindowAccessibility();

}  // namespace frame
