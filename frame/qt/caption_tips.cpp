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

QRect roomOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->contentsRect();
    return captionRoom(static_cast<const QPushButton&>(widget));
}

QString withoutEndBlanks(QString line) {
    while (!line.isEmpty() && (line.back() == QLatin1Char(' ') || line.back() == QLatin1Char('\t')))
        line.chop(1);
    return line;
}

// The label whose caption names box, if one does.
const QLabel* namingLabel(const QWidget& box) {
    if (!box.window()) return nullptr;
    for (const QLabel* label : box.window()->findChildren<QLabel*>())
        if (label->buddy() == &box) return label;
    return nullptr;
}

void showTip(const QWidget& captioned, QWidget& at, const QPoint& where) {
    QToolTip::showText(where, shownCaption(captioned), &at);
}

}  // namespace

// A caption of one line is cut where its letters are wider than its room; its line may be
// taller than a box of the stored height without hiding any of them. One of several lines is
// cut where they are taller too.
bool captionCut(const QWidget& widget) {
    if (!qobject_cast<const QLabel*>(&widget) && !qobject_cast<const QPushButton*>(&widget))
        return false;
    const QRect room = roomOf(widget);
    const QString caption = shownCaption(widget);
    const QFontMetrics metrics = widget.fontMetrics();
    const QStringList lines = caption.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(withoutEndBlanks(line)) > room.width()) return true;
    return lines.size() > 1 && metrics.lineSpacing() * lines.size() > room.height();
}

QString drawnCaption(const QWidget& widget) {
    const auto* button = qobject_cast<const QPushButton*>(&widget);
    const QString caption = button ? button->text() : shownCaption(widget);
    if (!captionCut(widget)) return caption;
    const int width = roomOf(widget).width();
    const int flags = button ? Qt::TextShowMnemonic : 0;
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = widget.fontMetrics().elidedText(withoutEndBlanks(line), Qt::ElideRight, width, flags);
    return lines.join(QLatin1Char('\n'));
}

bool CaptionTips::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    // A text box shows the caption of the label that names it, on its focus only.
    const QWidget* captioned = widget;
    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QPushButton*>(widget)) {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        captioned = namingLabel(*widget);
        if (!captioned) return false;
    }
    switch (event->type()) {
    case QEvent::ToolTip:
        // Hover: the whole caption where it is cut, nothing where it shows whole.
        if (captionCut(*widget))
            showTip(*widget, *widget, static_cast<QHelpEvent*>(event)->globalPos());
        else
            QToolTip::hideText();
        return true;
    case QEvent::FocusIn:
        if (captionCut(*captioned))
            showTip(*captioned, *widget, widget->mapToGlobal(QPoint(0, widget->height())));
        return false;
    case QEvent::FocusOut: QToolTip::hideText(); return false;
    default: return false;
    }
}

}  // namespace frame
