#pragma once
// Captions that their box cuts, read whole by sight: a label's or a button's caption that does
// not fit its box is drawn ending in an ellipsis, so that what shows never reads as a shorter
// text, and is shown whole in a tooltip on hover, on the button's focus and on the focus of the
// box that a label names. A blank at a caption's end, which shows nothing, cuts nothing. The
// accessible name is the whole caption already; only the eye needed this.

#include <QObject>
#include <QString>
#include <QWidget>

namespace frame {

// Whether widget, a label or a push button, cuts its caption.
bool captionCut(const QWidget& widget);

// The caption as widget draws it: where it is cut, each line that does not fit its room ends
// in an ellipsis (QFontMetrics::elidedText); else the caption as it is. A button's keeps its
// mnemonic marks.
QString drawnCaption(const QWidget& widget);

// Watches the labels, buttons and text boxes it is installed on (as an event filter); owned by
// the window.
class CaptionTips final : public QObject {
public:
    explicit CaptionTips(QObject* window) : QObject(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace frame
