#pragma once
// The picture box: a control that keeps what is printed into it. With AutoRedraw every print
// draws into an image the box owns, and painting only copies that image, so covering,
// minimising or resizing the window shows the printout unchanged. The print position starts
// at the top-left corner and lives as long as the box. Output past the bottom edge is clipped
// when drawn, but every printed line is kept as text for accessibility clients.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "frame/runtime/print_list.hpp"

namespace frame {

class PictureBoxWidget : public QWidget, public PrintTarget {
    Q_OBJECT

public:
    PictureBoxWidget(QWidget* parent, bool autoRedraw, bool autoSize);

    void printText(std::string_view text) override;
    void endLine() override;

    // The printed text, one entry a line; the last entry is the line still open.
    const QStringList& lines() const { return lines_; }
    QString printedText() const { return lines_.join(QLatin1Char('\n')); }
    const QImage& image() const { return image_; }
    QPoint printPosition() const { return position_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    void announceText();

    bool autoRedraw_;
    QImage image_;
    QPoint position_;  // the top-left corner of the next printed text, in pixels
    QStringList lines_{QString()};
};

// Makes the printout readable by accessibility clients as the box's description.
void installPictureBoxAccessibility();

}  // namespace frame
