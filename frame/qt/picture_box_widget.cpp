#include "frame/qt/picture_box_widget.hpp"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "frame/forms/kept_printout.hpp"
#include "frame/qt/to_qstring.hpp"

namespace frame {

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QFontMetricsF& PictureBoxWidget::metrics() {
    if (!metrics_) metrics_.emplace(font());
    return *metrics_;
}

// The image only grows: shrinking the box and growing it again must not lose the drawing.
void PictureBoxWidget::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize drawn = image_.isNull() ? QSize(0, 0) : image_.deviceIndependentSize().toSize();
    const QSize wanted = drawn.expandedTo(size());
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && drawn == wanted) return;
    QImage grown((QSizeF(wanted) * ratio).toSize(), QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(palette().color(backgroundRole()));
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(QPointF(0, 0), image_);
    }
    image_ = std::move(grown);
}

void PictureBoxWidget::printText(std::string_view text) {
    QString item = toQString(text);
    printed_ += item;
    ensureImage();
    const qreal advance = metrics().horizontalAdvance(item);
    // Below the bottom edge nothing shows, so nothing is drawn; the text is kept all the same.
    if (position_.y() < image_.deviceIndependentSize().height()) {
        // The first item waiting to be drawn asks for the one repaint of the whole print.
        if (drawn_ == runs_.size()) update();
        runs_.push_back({position_, std::move(item)});
    }
    position_.rx() += advance;
}

void PictureBoxWidget::endLine() {
    printed_ += QLatin1Char('\n');
    ensureImage();
    if (position_.y() < image_.deviceIndependentSize().height()) {
        firstBelow_ = printed_.size();
    } else {
        ++linesBelow_;
        letGoOfOldLines();
    }
    position_ = QPointF(0, position_.y() + metrics().lineSpacing());
}

void PictureBoxWidget::letGoOfOldLines() {
    const std::u16string_view all(reinterpret_cast<const char16_t*>(printed_.utf16()),
                                  static_cast<std::size_t>(printed_.size()));
    const auto span = linesToLetGo(all, static_cast<std::size_t>(firstBelow_), linesBelow_);
    if (!span) return;
    const auto start = static_cast<qsizetype>(span->start);
    const auto length = static_cast<qsizetype>(span->end - span->start);
    const qsizetype reportedGone = std::clamp<qsizetype>(reported_ - start, 0, length);
    const QString gone = printed_.mid(start, reportedGone);
    printed_.remove(start, length);
    linesBelow_ = keptLinesBelow;
    // Offsets past the lines let go of move back with the text; those inside go to where the
    // lines were.
    const auto moved = [&](qsizetype offset) {
        return offset >= start + length ? offset - length : std::min(offset, start);
    };
    reported_ = moved(reported_);
    reading_ = static_cast<int>(moved(reading_));
    if (gone.isEmpty() || !QAccessible::isActive()) return;
    QAccessibleTextRemoveEvent event(this, static_cast<int>(start), gone);
    event.setCursorPosition(reading_);
    QAccessible::updateAccessibility(&event);
}

void PictureBoxWidget::drawRuns(std::size_t from) {
    if (from >= runs_.size()) return;
    QPainter painter(&image_);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const qreal ascent = metrics().ascent();
    for (std::size_t i = from; i < runs_.size(); ++i)
        painter.drawText(QPointF(runs_[i].position.x(), runs_[i].position.y() + ascent),
                         runs_[i].text);
    drawn_ = runs_.size();
}

// The image is what the box shows, so whoever reads it sees every item printed so far. It is
// made at the first print: a box that has printed nothing is its background alone, and its
// window starts without filling an image of its size before it shows.
void PictureBoxWidget::drawPending() const {
    if (image_.isNull()) return;
    auto* self = const_cast<PictureBoxWidget*>(this);
    self->ensureImage();
    self->drawRuns(drawn_);
}

const QImage& PictureBoxWidget::image() const {
    const_cast<PictureBoxWidget*>(this)->ensureImage();
    drawPending();
    return image_;
}

void PictureBoxWidget::redrawAll() {
    image_.fill(palette().color(backgroundRole()));
    drawRuns(0);
    update();
}

qsizetype PictureBoxWidget::lastLineEnd() const {
    const qsizetype end = printed_.size();
    return end > 0 && printed_[end - 1] == u'\n' ? end - 1 : end;
}

QString PictureBoxWidget::lastLine() const {
    const qsizetype end = lastLineEnd();
    const qsizetype start = startOfLine(printed_, end);
    return printed_.mid(start, end - start);
}

qsizetype startOfLine(const QString& text, qsizetype offset) {
    // A negative start would search from the end.
    return offset <= 0 ? 0 : text.lastIndexOf(u'\n', offset - 1) + 1;
}

void PictureBoxWidget::finishPrinting() {
    drawPending();
    if (reported_ == printed_.size()) return;
    const qsizetype from = reported_;
    reported_ = printed_.size();
    if (!QAccessible::isActive()) return;
    QAccessibleTextInsertEvent event(this, static_cast<int>(from), printed_.mid(from));
    // Printing moves no reader: the reading position stays where it was.
    event.setCursorPosition(reading_);
    QAccessible::updateAccessibility(&event);
}

void PictureBoxWidget::setReadingPosition(int offset) {
    offset = std::clamp(offset, 0, static_cast<int>(printed_.size()));
    if (offset == reading_) return;
    reading_ = offset;
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent event(this, reading_);
    QAccessible::updateAccessibility(&event);
}

void PictureBoxWidget::keyPressEvent(QKeyEvent* event) {
    // The lines that hold text start at 0 and after every end of line but a last one.
    const auto lineStart = [this](qsizetype offset) {
        return static_cast<int>(startOfLine(printed_, offset));
    };
    const int here = lineStart(reading_);
    const qsizetype next = printed_.indexOf(u'\n', here) + 1;
    switch (event->key()) {
    case Qt::Key_Up:
        if (here > 0) setReadingPosition(lineStart(here - 1));
        return;
    case Qt::Key_Down:
        if (next > 0 && next < printed_.size()) setReadingPosition(static_cast<int>(next));
        return;
    case Qt::Key_Home:
        setReadingPosition(event->modifiers() & Qt::ControlModifier ? 0 : here);
        return;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) setReadingPosition(lineStart(lastLineEnd()));
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    drawPending();
    const QRect area = event->rect();
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(area, palette().color(backgroundRole()));
        return;
    }
    const qreal ratio = image_.devicePixelRatio();
    painter.drawImage(area, image_,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void PictureBoxWidget::resizeEvent(QResizeEvent*) {
    if (!image_.isNull()) ensureImage();
}

void PictureBoxWidget::changeEvent(QEvent* event) {
    // The desktop's colours changed (light to dark, say): the kept printout is drawn again in
    // the new colours rather than left on the old background.
    if (event->type() == QEvent::PaletteChange && !image_.isNull()) redrawAll();
    if (event->type() == QEvent::FontChange) metrics_.reset();
    QWidget::changeEvent(event);
}

}  // namespace frame
