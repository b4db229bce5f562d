/*
 * Plays a script of steps while a button's click is still running: press() blocks inside the
 * click, and a 5 ms timer calls advance(), which takes at most one ready step a tick.
 */
#include "during_press.hpp"

#include <QApplication>
#include <QTimer>

namespace frame::testing {

DuringPress::DuringPress(const FormDriverBase& driver, std::string_view button,
                         std::vector<Step> steps)
    : driver_(driver), button_(button), steps_(std::move(steps)) {}

void DuringPress::press() {
    // Local, so the ticks end when the click returns and no step runs after press().
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] { advance(); });
    timer.start();
    sinceStep_.start();
    sincePress_.start();
    driver_.click(button_);
}

std::string DuringPress::stuckAt() const {
    if (next_ < steps_.size()) return steps_[next_].what;
    return gaveUp_ ? "the press did not end" : "";
}

// The minute restarts at each step taken, and after the last one it bounds the rest of the press.
void DuringPress::advance() {
    if (gaveUp_) return;
    if (!allDone() && steps_[next_].ready()) {
        // next_ moves on before act runs, so a tick arriving inside act cannot take the same step
        // twice.
        Step& step = steps_[next_++];
        sinceStep_.start();
        if (step.act) step.act();
    } else if (sinceStep_.elapsed() > 60'000) {
        // A step that never comes about, or a press that goes on after the last one.
        gaveUp_ = true;
        driver_.window().close();
    }
}

QProgressDialog* progressDialog(const FormDriverBase& driver) {
    return driver.window().findChild<QProgressDialog*>();
}

bool dialogShown(const FormDriverBase& driver) {
    const QProgressDialog* dialog = progressDialog(driver);
    return dialog != nullptr && dialog->isVisible();
}

bool dialogHasTheKeyboard(const FormDriverBase& driver) {
    const QProgressDialog* dialog = progressDialog(driver);
    return dialog != nullptr && dialog->isVisible() && dialog->isActiveWindow() &&
           QApplication::focusWidget() == dialog->findChild<QPushButton*>();
}

// Needs an existing dialog: wait for dialogShown() first.
QPushButton& cancelButton(const FormDriverBase& driver) {
    return *progressDialog(driver)->findChild<QPushButton*>();
}

}  // namespace frame::testing
