#pragma once
// The picture box: a control that keeps what is printed into it. Every print is kept as text
// and drawn into an image the box owns, and painting only copies that image, so covering,
// minimising or resizing the window shows the printout unchanged; a new palette redraws it on
// the new background. The print position starts at the top-left corner and lives as long as
// the box. Output past the bottom edge is not drawn, but the printed lines are kept as text,
// which accessibility clients read through the box's text interface: every line that shows and
// the last of those below the edge (frame/forms/kept_printout.hpp).
//
// A handler prints hundreds of items without returning to the event loop, so the items are
// drawn together, with one painter and one repaint request, when it has returned
// (finishPrinting()), or sooner where the image is needed.

#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "frame/runtime/print_list.hpp"

namespace frame {

class PictureBoxWidget : public QWidget, public PrintTarget {
    Q_OBJECT

public:
    explicit PictureBoxWidget(QWidget* parent);

    // Prints text at the print position in the box's font and moves the position behind it.
    void printText(std::string_view text) override;
    // Moves the print position to the start of the next line.
    void endLine() override;
    // Draws what was printed since the last call and tells accessibility clients of the new
    // text; the frame calls it once a handler has returned.
    void finishPrinting();

    // What is kept of the printout, lines joined by '\n'; it ends in '\n' after an end of line.
    const QString& printedText() const { return printed_; }
    // The printed lines; the last entry is the line still open (empty after an end of line).
    QStringList lines() const { return printed_.split(QLatin1Char('\n')); }
    // The last line printed, without its end of line: what the last print left on the screen.
    QString lastLine() const;
    // The persistent drawing, at least as large as the box, in the box's device pixels.
    const QImage& image() const;
    // The top-left corner of the next printed text, in device-independent pixels.
    QPointF printPosition() const { return position_; }
    // Where a reader of the printout stands, an offset into printedText(): the start of a
    // line, which Up and Down move while the box has the focus, so that a screen reader reads
    // the printout line by line. Nothing of it is drawn.
    int readingPosition() const { return reading_; }
    void setReadingPosition(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One printed item as drawn: where, and what.
    struct Run {
        QPointF position;
        QString text;
    };

    const QFontMetricsF& metrics();
    void ensureImage();
    void drawRuns(std::size_t from);
    void drawPending() const;
    void redrawAll();
    qsizetype lastLineEnd() const;  // where the last line's text ends
    void letGoOfOldLines();

    QImage image_;
    QPointF position_;
    QString printed_;
    std::vector<Run> runs_;       // every item drawn or to be drawn, in print order
    std::size_t drawn_ = 0;       // runs_ before this one are in the image
    qsizetype reported_ = 0;      // printed_ before this offset is known to accessibility clients
    qsizetype firstBelow_ = 0;    // where the lines below the bottom edge start in printed_
    std::size_t linesBelow_ = 0;  // lines ended below the edge that printed_ keeps
    int reading_ = 0;
    std::optional<QFontMetricsF> metrics_;
};

// Where the line holding the offset starts in a text whose lines end in '\n'.
qsizetype startOfLine(const QString& text, qsizetype offset);

// Makes the printout readable by accessibility clients as the text of the box.
void installPictureBoxAccessibility();

}  // namespace frame
