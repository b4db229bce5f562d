#include "frame/forms/picture_box_widget.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPaintEvent>

namespace frame {

PictureBoxWidget::PictureBoxWidget(QWidget* parent, bool autoRedraw, bool /*autoSize*/)
    : QWidget(parent), autoRedraw_(autoRedraw) {
    // AutoSize fits the box to its picture; these boxes hold none, so they keep the size
    // their description gives.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxWidget::ensureImage() {
    const QSize wanted = size() * devicePixelRatio();
    if (image_.size() == wanted) return;
    QImage grown(wanted, QImage::Format_RGB32);
    grown.setDevicePixelRatio(devicePixelRatio());
    grown.fill(palette().color(QPalette::Window));
    if (!image_.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
    }
    image_ = grown;
}

void PictureBoxWidget::printText(std::string_view text) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    lines_.last() += qtext;
    ensureImage();
    const QFontMetrics metrics(font());
    if (position_.y() < height()) {
        QPainter painter(&image_);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(position_.x(), position_.y() + metrics.ascent(), qtext);
    }
    position_.rx() += metrics.horizontalAdvance(qtext);
    if (!autoRedraw_ || isVisible()) update();
    announceText();
}

void PictureBoxWidget::endLine() {
    lines_.append(QString());
    position_ = QPoint(0, position_.y() + QFontMetrics(font()).height());
    announceText();
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    ensureImage();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_,
                      QRectF(event->rect().topLeft() * devicePixelRatio(),
                             event->rect().size() * devicePixelRatio()));
}

void PictureBoxWidget::resizeEvent(QResizeEvent*) { ensureImage(); }

void PictureBoxWidget::announceText() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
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
    if (className == QLatin1String("frame::PictureBoxWidget") && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<PictureBoxWidget*>(object));
    return nullptr;
}

}  // namespace

void installPictureBoxAccessibility() {
    static const bool installed = (QAccessible::installFactory(pictureBoxFactory), true);
    (void)installed;
}

}  // namespace frame
