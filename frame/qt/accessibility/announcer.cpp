#include "frame/qt/accessibility/announcer.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

#include "frame/forms/spoken_text.hpp"
#include "frame/qt/accessibility/accessible_factory.hpp"
#include "frame/qt/picture_box_widget.hpp"

namespace frame {
namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
};

}  // namespace

NoticeWidget::NoticeWidget(QWidget* window) : QWidget(window) {
    // Nothing to see or to reach: the notice is there for screen readers only.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void installNoticeAccessibility() { installAccessibleFactory<NoticeWidget, NoticeAccessible>(); }

void Announcer::attach(QWidget& window) { notice_ = new NoticeWidget(&window); }

void Announcer::begin() {
    shown_.clear();
    collecting_ = true;
}

void Announcer::noteText(QWidget& control, const QString& text) {
    if (collecting_) shown_.push_back({&control, text});
}

void Announcer::notePrinting(PictureBoxWidget& box) {
    if (!collecting_) return;
    // A printout is announced once, however many prints made it.
    for (const Shown& shown : shown_)
        if (shown.printout && shown.control == &box) return;
    shown_.push_back({&box, QString(), true});
}

// Each shown text once, as spoken: blanks that only align it on the screen are dropped, and
// the parts are read as sentences.
QString Announcer::noticeText() const {
    std::vector<std::string> parts;
    for (const Shown& shown : shown_) {
        if (!shown.control || !shown.control->isVisible()) continue;
        const QString text = shown.printout
                                 ? static_cast<PictureBoxWidget*>(shown.control.data())->lastLine()
                                 : shown.text;
        const QString spoken = text.simplified();
        if (!spoken.isEmpty()) parts.push_back(spoken.toStdString());
    }
    return QString::fromStdString(joinedForSpeech(parts));
}

void Announcer::finish(bool completed) {
    collecting_ = false;
    const QString text = completed ? noticeText() : QString();
    shown_.clear();
    if (text.isEmpty() || !notice_) return;
    // Screen readers speak a notification as it appears; showing it again with the new words
    // makes each press's notice heard, even when it says what the last one said.
    notice_->hide();
    notice_->setAccessibleName(text);
    notice_->show();
}

}  // namespace frame
