#pragma once
// Drives a program's real window as a person would: types into its text boxes, clicks its
// buttons and reads what its controls show. Errors that stop a handler are collected instead
// of opening a message box, so no test can hang on one.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/forms/error_reporting.hpp"
#include "frame/forms/form_widgets.hpp"
#include "frame/forms/start.hpp"

namespace frame::testing {

class FormDriverBase {
public:
    QWidget& window() const { return *form_->widgets().window; }
    QWidget& control(std::string_view name) const;
    template <class W>
    W& control(std::string_view name) const {
        auto* widget = qobject_cast<W*>(&control(name));
        if (!widget) throw std::logic_error("control of another kind: " + std::string(name));
        return *widget;
    }

    // Replaces the text of a text box by typing: select all, then the new text key by key.
    void type(std::string_view box, const QString& text) const;
    // Pastes a text into a text box in one edit, as the clipboard would.
    void paste(std::string_view box, const QString& text) const;
    // Clicks a button with the mouse at its centre.
    void click(std::string_view button) const;

    QString caption(std::string_view name) const;  // a label's or a button's caption
    QString text(std::string_view box) const;
    bool visible(std::string_view name) const { return control(name).isVisible(); }
    bool enabled(std::string_view name) const { return control(name).isEnabled(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Presses a key (Tab or Backtab) that many times on the focused control and gives the
    // name of the control holding the focus after each press ("" where none holds it).
    std::vector<std::string> focusWalk(Qt::Key key, int presses) const;

    const std::vector<ReportedError>& errors() const { return *errors_; }

protected:
    FormDriverBase();
    ~FormDriverBase();
    void waitUntilShown() const;

    Form* form_ = nullptr;
    std::shared_ptr<std::vector<ReportedError>> errors_;
};

template <class Window>
class FormDriver : public FormDriverBase {
public:
    explicit FormDriver(const ProjectDescription<Window>& project)
        : window_(std::make_unique<Window>()) {
        form_ = window_.get();
        openForm(*window_, project);
        waitUntilShown();
    }
    Window& form() const { return *window_; }

private:
    std::unique_ptr<Window> window_;
};

}  // namespace frame::testing
