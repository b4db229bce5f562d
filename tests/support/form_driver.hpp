#pragma once
// Drives a program's real window as a person would: types into its text boxes, clicks its
// buttons and reads what its controls show. Errors that stop a handler are collected instead
// of opening a message box, so no test can hang on one. The widget tests, the fuzz targets and
// sumatoria's press benchmark share it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/forms/error_reporting.hpp"
#include "frame/qt/form_widgets.hpp"
#include "frame/forms/start.hpp"
#include "qt_printing.hpp"

namespace frame::testing {

// What the real message box of an error showed.
struct MessageBoxShown {
    QString title;
    QString text;
    QString button;              // the caption of its one button
    bool overTheWindow = false;  // whether it was the window's own modal child
};

class FormDriverBase {
public:
    virtual ~FormDriverBase();
    FormDriverBase(const FormDriverBase&) = delete;
    FormDriverBase& operator=(const FormDriverBase&) = delete;

    QWidget& window() const { return *form_->widgets().window; }
    const std::vector<ControlEntry>& controls() const { return form_->widgets().controls; }
    QWidget& control(std::string_view name) const;
    template <class W>
    W& control(std::string_view name) const {
        auto* widget = qobject_cast<W*>(&control(name));
        if (!widget) throw std::logic_error("control of another kind: " + std::string(name));
        return *widget;
    }

    // Replaces the text of a text box by typing: select all, then the new text key by key.
    void type(std::string_view box, const QString& text) const;
    // Types each text into its box, in the order given.
    void type(const std::vector<std::pair<std::string_view, QString>>& entries) const;
    // Clears a text box and types the text one character at a time, as a key event carrying
    // the character, the way the keyboard or an input method delivers what has no key.
    void typeCharacters(std::string_view box, const QString& text) const;
    // Pastes a text into a text box in one edit, as the clipboard would.
    void paste(std::string_view box, const QString& text) const;
    // Clicks a button with the mouse at its centre.
    void click(std::string_view button) const;
    // Clicks a button with the real message box in place of the collected errors, reads the
    // box the click opens and closes it with Escape.
    MessageBoxShown clickIntoMessageBox(std::string_view button);

    QString caption(std::string_view name) const;  // a label's or a button's caption
    QString text(std::string_view box) const;
    // What a control shows: a caption, a box's text, or all that a picture box printed.
    QString shown(std::string_view name) const;
    bool visible(std::string_view name) const { return control(name).isVisible(); }
    bool enabled(std::string_view name) const { return control(name).isEnabled(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Presses a key (Tab or Backtab) that many times on the focused control and gives the
    // name of the control holding the focus after each press ("" where none holds it).
    std::vector<std::string> focusWalk(Qt::Key key, int presses) const;

    const std::vector<ReportedError>& errors() const { return *errors_; }

protected:
    FormDriverBase();
    void waitUntilShown() const;

    Form* form_ = nullptr;
    std::shared_ptr<std::vector<ReportedError>> errors_;

private:
    void collectErrors();
};

// How far opening a window goes before the driver hands it over.
enum class Opening {
    // Until the window is exposed and active, as a person finds it, with the focus in place.
    UntilActive,
    // Only as far as openForm goes: the fuzz targets, whose checks do not depend on the focus,
    // would otherwise spend most of their time painting and activating a window per input.
    Built,
};

template <class Window>
class FormDriver : public FormDriverBase {
public:
    explicit FormDriver(const ProjectDescription<Window>& project,
                        Opening opening = Opening::UntilActive)
        : window_(std::make_unique<Window>()) {
        form_ = window_.get();
        openForm(*window_, project);
        if (opening == Opening::UntilActive) waitUntilShown();
    }
    Window& form() const { return *window_; }

private:
    std::unique_ptr<Window> window_;
};

}  // namespace frame::testing
