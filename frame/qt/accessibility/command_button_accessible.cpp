// What accessibility clients see of a command button: a push button named by its caption, as
// Qt presents one, whose press action is one click. Qt's own action clicks only after a short
// timer that each new press restarts, so presses that came quickly were merged into one click,
// and a change that a client made right after a press was seen by the click. Here each press
// is one click, in order, over the window as it was when the press came; none reaches a window
// that takes no input, as no click of the mouse does.
//
// The click comes right after the client's call has been answered, not inside it: a handler
// may run long or open a message box, and the client would wait on its call all that time. A
// client's next call comes after the answer, behind the click; should one come sooner (a client
// that does not wait), any change it makes first lets the presses before it click.

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <deque>

#include "frame/qt/accessibility/accessible_factory.hpp"
#include "frame/qt/command_button_widget.hpp"
#include "frame/qt/input_hold.hpp"

namespace frame {
namespace {

// A caption as it reads: the "&" that marks a mnemonic gone, "&&" one "&".
QString withoutMnemonic(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

// Presses of accessibility clients that have not clicked yet, oldest first. Each press posts
// one call that clicks the oldest; presses clicked early leave their calls nothing to do.
class PendingPresses : public QObject {
public:
    void add(CommandButtonWidget& button) {
        buttons_.emplace_back(&button);
        QMetaObject::invokeMethod(this, &PendingPresses::clickOldest, Qt::QueuedConnection);
    }

    void clickAll() {
        while (!buttons_.empty()) clickOldest();
    }

private:
    void clickOldest() {
        if (buttons_.empty()) return;
        const QPointer<CommandButtonWidget> button = buttons_.front();
        buttons_.pop_front();
        // Looked at again: an earlier press may have started long work meanwhile.
        if (button && takesInput(*button)) button->click();
    }

    std::deque<QPointer<CommandButtonWidget>> buttons_;
};

PendingPresses& pendingPresses() {
    static PendingPresses* presses = new PendingPresses;  // lives as long as the program
    return *presses;
}

class CommandButtonAccessible : public QAccessibleWidget {
public:
    explicit CommandButtonAccessible(CommandButtonWidget* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (!text.isEmpty()) return text;
        if (kind == QAccessible::Name) return withoutMnemonic(button().text());
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button().text()).toString(QKeySequence::NativeText);
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button().isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (button().isEnabled()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (takesInput(button())) {
            pendingPresses().add(button());
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction()) return QAccessibleWidget::keyBindingsForAction(action);
        const QKeySequence key = QKeySequence::mnemonic(button().text());
        return key.isEmpty() ? QStringList{} : QStringList{key.toString(QKeySequence::NativeText)};
    }

private:
    CommandButtonWidget& button() const { return *static_cast<CommandButtonWidget*>(widget()); }
};

}  // namespace

void clickPendingPresses() { pendingPresses().clickAll(); }

void installCommandButtonAccessibility() {
    installAccessibleFactory<CommandButtonWidget, CommandButtonAccessible>();
}

}  // namespace frame
