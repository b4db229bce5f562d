/*
 * Draws printed text into an image the widget holds and paints the widget by copying from it,
 * while the same text is appended to a string. printText() and endLine() move one shared print
 * position and ask for an announcement; the accessible object further down hands the string to
 * clients that read it.
 */
#include "frame/forms/picture_box_widget.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include "frame/forms/to_qstring.hpp"

namespace frame {

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves out erasing the background, so paintEvent() has to cover the whole exposed
    // area; it can, because ensureImage() keeps the image at least as large as the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The image only grows: shrinking the box and growing it again must not lose the drawing.
void PictureBoxWidget::ensureImage() {
    const qreal ratio = devicePixelRatioF();
    const QSize drawn = image_.isNull() ? QSize(0, 0) : image_.deviceIndependentSize().toSize();
    // Width and height grow separately: a drawing of 200 by 100 in a box of 150 by 120 gives 200
    // by 120.
    const QSize wanted = drawn.expandedTo(size());
    // A changed pixel ratio also calls for a new image, even at an unchanged size.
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
    const QString item = toQString(text);
    printed_ += item;
    ensureImage();
    const QFontMetricsF metrics(font());
    const qreal advance = metrics.horizontalAdvance(item);
    // Below the bottom edge nothing shows, so nothing is drawn; the text is kept all the same.
    if (position_.y() < image_.deviceIndependentSize().height()) {
        QPainter painter(&image_);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        // drawText() takes the baseline, while the print position is the top of the line, hence
        // the ascent.
        painter.drawText(QPointF(position_.x(), position_.y() + metrics.ascent()), item);
        update(QRectF(position_, QSizeF(advance, metrics.height())).toAlignedRect());
    }
    position_.rx() += advance;
    announceText();
}

void PictureBoxWidget::endLine() {
    printed_ += QLatin1Char('\n');
    position_ = QPointF(0, position_.y() + QFontMetricsF(font()).lineSpacing());
    announceText();
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    ensureImage();
    const QRect area = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    QPainter painter(this);
    // The target is in widget coordinates, the source in image pixels: at ratio 2, an area at (10,
    // 5) of 30 by 20 is read from (20, 10), 60 by 40.
    painter.drawImage(area, image_, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void PictureBoxWidget::resizeEvent(QResizeEvent*) { ensureImage(); }

// A handler prints hundreds of items without returning to the event loop; clients hear of the
// new text once, when it has returned, rather than rereading the whole printout at every item.
void PictureBoxWidget::announceText() {
    if (announcementPending_ || !QAccessible::isActive()) return;
    announcementPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the event goes out, so that text printed from then on queues an
            // announcement of its own.
            announcementPending_ = false;
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

namespace {

class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        auto* box = static_cast<PictureBoxWidget*>(widget());
        if (kind == QAccessible::Description || kind == QAccessible::Value)
            return box->printedText();
        if (kind == QAccessible::Name) return box->objectName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* pictureBoxFactory(const QString& className, QObject* object) {
    // The name has to match the meta-object's, namespace included; null leaves the object to other
    // factories.
    if (className == QLatin1String("frame::PictureBoxWidget") && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBoxWidget*>(object));
    return nullptr;
}

}  // namespace

void installPictureBoxAccessibility() {
    // The static's initialiser runs once, so repeated calls install a single factory.
    static const bool installed = (QAccessible::installFactory(pictureBoxFactory), true);
    (void)installed;
}

}  // namespace frame
