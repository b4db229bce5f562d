#pragma once
// Captions that their box cuts, read whole by sight: a label's or a button's caption that does
// not fit its box is shown in a tooltip on hover, and a button's also when it takes the focus.
// The accessible name is the whole caption already; only the eye needed this.

#include <QObject>
#include <QWidget>

namespace frame {

// Whether widget, a label or a push button, cuts its caption.
bool captionCut(const QWidget& widget);

// Watches the labels and buttons it is installed on (as an event filter); owned by the window.
class CaptionTips final : public QObject {
public:
    explicit CaptionTips(QObject* window) : QObject(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace frame
