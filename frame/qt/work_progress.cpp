// The frame's side of long work: the observer that the counting loop calls every few
// milliseconds. Each call lets Qt's event loop run once over what is pending (paints, moves,
// the close box, the dialog's button, a lost connection to the display), so the work runs
// in slices on the program's one thread and no handler becomes asynchronous.
//
// The progress dialog is Qt's own. It is not modal in Qt's sense, because Qt then refuses
// the close box of the window beneath; instead, while the work runs, the window takes no
// input (clicks and keys meant for it are dropped, so no second press starts beside the
// running one, and the calls of accessibility clients are refused), which leaves the dialog as
// the only place that answers the user.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QWindow>
#include <memory>
#include <optional>

#include "frame/forms/progress_pace.hpp"
#include "frame/qt/form_widgets.hpp"
#include "frame/qt/front_end.hpp"
#include "frame/qt/input_hold.hpp"
#include "frame/runtime/long_work.hpp"

namespace frame {
namespace {

using namespace std::chrono_literals;

// A quick run shows nothing; one that goes on shows the dialog after a second.
constexpr auto dialogDelay = 1s;

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop: return true;
    default: return false;
    }
}

class WorkProgress final : public QObject, public InstalledWorkObserver {
public:
    explicit WorkProgress(FormWidgets& widgets) : widgets_(widgets) {}
    ~WorkProgress() override { workEnded(); }

    void workGoesOn(const WorkState& state) override {
        if (!guarding_) {
            qApp->installEventFilter(this);
            hold_.emplace(window());
            guarding_ = true;
        }
        if (!dialog_ && state.duration >= dialogDelay) showDialog();
        if (dialog_)
            if (const auto step = pace_.stepNow(state)) dialog_->setValue(*step);
        // Read before the user can answer the dialog: Cancelar, Enter and Escape hide it,
        // and Qt forgets its active window with it, before the frame hears of the answer.
        dialogHadKeyboard_ = dialog_ && dialog_->isActiveWindow();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool dialogGone = dialog_ && !dialog_->isVisible();
        if (cancelled_ || dialogGone || !window().isVisible()) throw WorkCancelled{};
    }

    void workEnded() noexcept override {
        if (guarding_) qApp->removeEventFilter(this);
        hold_.reset();
        guarding_ = false;
        cancelled_ = false;
        if (!dialog_) return;
        const bool dialogActive =
            dialog_->isVisible() ? dialog_->isActiveWindow() : dialogHadKeyboard_;
        dialog_.reset();
        // The keyboard goes back to the window, to the control that had it before, unless
        // the user had gone to another application meanwhile.
        if (dialogActive && window().isVisible()) window().activateWindow();
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!isUserInput(event->type()) || !meantForTheWindow(target)) return false;
        // A click or a key in the window while the dialog shows sends the user back to it,
        // as a modal dialog would.
        const bool press =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
        if (press && dialog_ && dialog_->isVisible()) dialog_->activateWindow();
        return true;
    }

private:
    QWidget& window() const { return *widgets_.window; }

    bool meantForTheWindow(QObject* target) const {
        if (target->isWidgetType()) return static_cast<QWidget*>(target)->window() == &window();
        if (target->isWindowType()) return static_cast<QWindow*>(target) == window().windowHandle();
        return false;
    }

    void showDialog() {
        dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("Calculando el resultado…"),
                                                    QStringLiteral("Cancelar"), 0, progressSteps,
                                                    &window());
        dialog_->setWindowTitle(QString::fromStdString(widgets_.programName));
        // The dialog stays until the work ends, and shows itself when told, not by its timer.
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(0);
        // Cancelar, Enter, Escape and the dialog's close box all stop the work; the last two
        // may only hide the dialog, which counts the same.
        auto cancel = [this] { cancelled_ = true; };
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, this, cancel);
        QObject::connect(dialog_.get(), &QDialog::rejected, this, cancel);
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
    }

    FormWidgets& widgets_;
    std::unique_ptr<QProgressDialog> dialog_;
    std::optional<InputHold> hold_;
    ProgressPace pace_;
    bool guarding_ = false;
    bool cancelled_ = false;
    bool dialogHadKeyboard_ = false;  // at the start of the last slice
};

}  // namespace

std::unique_ptr<WorkObserver> QtFrontEnd::observeWork(FormWidgets& widgets) {
    return std::make_unique<WorkProgress>(widgets);
}

}  // namespace frame
