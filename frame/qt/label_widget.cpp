#include "frame/qt/label_widget.hpp"

#include <QPainter>
#include <QStyle>

#include "frame/qt/caption_tips.hpp"

namespace frame {

LabelWidget::LabelWidget(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
}

// A caption that fits is drawn as every label draws it; a cut one in the same place, style
// and colours, elided.
void LabelWidget::paintEvent(QPaintEvent* event) {
    if (!captionCut(*this)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, contentsRect(), align, palette(), isEnabled(),
                          drawnCaption(*this), foregroundRole());
}

}  // namespace frame
