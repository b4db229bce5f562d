#pragma once
// contador's window as plain Qt code: a button and a box, the press drawing the values 0 to
// 2000 in steps of 5, twenty to a line, and their sum into an image the box keeps, with one
// painter for the whole printout. The measure of what the same drawing costs without the frame.

#include <QImage>
#include <QPointF>
#include <QPushButton>
#include <QWidget>

namespace bare {

class PrintoutWindow : public QWidget {
public:
    PrintoutWindow();
    QPushButton& button() { return *button_; }
    const QImage& image() const { return image_; }
    int linesPrinted() const { return lines_; }

private:
    void print();

    QPushButton* button_;
    QWidget* box_;
    QImage image_;
    QPointF position_;
    int lines_ = 0;
};

}  // namespace bare
