#pragma once
// A press of a button whose handler runs long work, with what a person does meanwhile: each
// step waits for its condition, then acts. A press only returns when its work ends, so the
// steps run from a timer that the work's own event slices fire. A step that does not come
// about within a minute fails and closes the window, which ends the press, so that no test
// can hang on work that never stops.

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "form_driver.hpp"

namespace frame::testing {

struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

class DuringPress {
public:
    DuringPress(const FormDriverBase& driver, std::string_view button, std::vector<Step> steps);

    void press();

    bool allDone() const { return next_ == steps_.size() && !gaveUp_; }
    std::string stuckAt() const;  // the step that never came about, or why the press went on
    qint64 sincePress() const { return sincePress_.elapsed(); }

private:
    void advance();

    const FormDriverBase& driver_;
    std::string button_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool gaveUp_ = false;
    QElapsedTimer sinceStep_;
    QElapsedTimer sincePress_;
};

// The window's progress dialog, or null while it has none.
QProgressDialog* progressDialog(const FormDriverBase& driver);
bool dialogShown(const FormDriverBase& driver);
// Shown, and holding the keyboard, on its one button.
bool dialogHasTheKeyboard(const FormDriverBase& driver);
QPushButton& cancelButton(const FormDriverBase& driver);

}  // namespace frame::testing
