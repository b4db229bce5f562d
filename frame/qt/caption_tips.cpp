#include "frame/qt/caption_tips.hpp"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

namespace frame {
namespace {

// A button's caption as shown: "&&" is an ampersand, a single "&" marks the mnemonic.
QString shownCaption(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    QString text = static_cast<const QPushButton&>(widget).text();
    text.replace(QStringLiteral("&&"), QChar(0x1)).remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

// Where the button's style lays its caption out.
QRect captionRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

void showTip(QWidget& widget, const QPoint& where) {
    QToolTip::showText(where, shownCaption(widget), &widget);
}

}  // namespace

// A caption of one line is cut where it is wider than its room; its line may be taller than a
// box of the stored height without hiding any of its letters. One of several lines is cut
// where they are taller too.
bool captionCut(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const auto* button = qobject_cast<const QPushButton*>(&widget);
    if (!label && !button) return false;
    const QRect room = label ? label->contentsRect() : captionRoom(*button);
    const QString caption = shownCaption(widget);
    const QSize text = widget.fontMetrics()
                           .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                         Qt::AlignLeft | Qt::AlignTop, caption)
                           .size();
    const bool lines = caption.contains(QLatin1Char('\n'));
    return text.width() > room.width() || (lines && text.height() > room.height());
}

bool CaptionTips::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    switch (event->type()) {
    case QEvent::ToolTip:
        // Hover: the whole caption where it is cut, nothing where it shows whole.
        if (captionCut(*widget))
            showTip(*widget, static_cast<QHelpEvent*>(event)->globalPos());
        else
            QToolTip::hideText();
        return true;
    case QEvent::FocusIn:
        if (captionCut(*widget)) showTip(*widget, widget->mapToGlobal(QPoint(0, widget->height())));
        return false;
    case QEvent::FocusOut: QToolTip::hideText(); return false;
    default: return false;
    }
}

}  // namespace frame
