#pragma once
// The picture box: a control that keeps what is printed into it. Every print draws into an
// image the box owns, and painting only copies that image, so covering, minimising or resizing
// the window shows the printout unchanged. The print position starts at the top-left corner
// and lives as long as the box. Output past the bottom edge is clipped when drawn, but every
// printed line is kept as text, which accessibility clients read as the box's description.

#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "frame/runtime/print_list.hpp"

namespace frame {

class PictureBoxWidget : public QWidget, public PrintTarget {
    Q_OBJECT

public:
    explicit PictureBoxWidget(QWidget* parent);

    // Draws text at the print position in the box's font and moves the position behind it.
    void printText(std::string_view text) override;
    // Moves the print position to the start of the next line.
    void endLine() override;

    // Everything printed so far, lines joined by '\n'; it ends in '\n' after an end of line.
    const QString& printedText() const { return printed_; }
    // The printed lines; the last entry is the line still open (empty after an end of line).
    QStringList lines() const { return printed_.split(QLatin1Char('\n')); }
    // The persistent drawing, at least as large as the box, in the box's device pixels.
    const QImage& image() const { return image_; }
    // The top-left corner of the next printed text, in device-independent pixels.
    QPointF printPosition() const { return position_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ensureImage();
    void announceText();

    QImage image_;
    QPointF position_;
    QString printed_;
    bool announcementPending_ = false;
};

// Makes the printout readable by accessibility clients as the box's description.
void installPictureBoxAccessibility();

}  // namespace frame
