#pragma once
// What a screen reader says after a press. A handler runs to its end without returning to the
// event loop, so what it shows is gathered while it runs and announced once it has returned:
// each text or caption it set on a text box or label, in the order set, and for a picture box
// the last line printed, so far as the control is visible then. They make one notice, a
// hidden child of the window that screen readers speak when it appears, wherever the focus
// is, without moving it. A handler stopped by an error announces nothing: the error's message
// box says what happened.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace frame {

class PictureBoxWidget;

// The notice itself; its accessible name is what was last announced.
class NoticeWidget : public QWidget {
    Q_OBJECT

public:
    explicit NoticeWidget(QWidget* window);
};

class Announcer {
public:
    // Puts the notice into the window.
    void attach(QWidget& window);
    // A handler starts; only what it shows from here on is announced.
    void begin();
    void noteText(QWidget& control, const QString& text);
    void notePrinting(PictureBoxWidget& box);
    // The handler has returned, having run to its end or not.
    void finish(bool completed);

private:
    QString noticeText() const;

    struct Shown {
        QPointer<QWidget> control;
        QString text;  // empty for a picture box, whose last line is read at the end
        bool printout = false;
    };
    bool collecting_ = false;
    std::vector<Shown> shown_;
    QPointer<NoticeWidget> notice_;
};

// Makes the notice known to accessibility clients as a notification.
void installNoticeAccessibility();

}  // namespace frame
