#pragma once
// What the fuzz targets of the programs share: one application on the offscreen platform,
// the split of an input into rounds of box texts and presses, a program's real window opened
// afresh for each input, and the errors that stopped its handlers.
//
// An input is a sequence of segments separated by the byte 0xFF, which never occurs in UTF-8.
// They are taken in rounds of boxes + 1: one text for each box, in the order the target names
// the boxes, then a press segment whose first byte modulo 8 is the number of presses of that
// round (an empty press segment presses once). Texts are decoded as UTF-8, so an invalid
// sequence becomes U+FFFD, as it would on its way from the clipboard into a text box.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/forms/error_reporting.hpp"
#include "frame/forms/form_widgets.hpp"
#include "frame/forms/start.hpp"

namespace fuzz {

// Creates the one application every input shares; call from LLVMFuzzerInitialize.
void initializeApplication(int* argc, char*** argv);

struct Round {
    std::vector<std::optional<QString>> texts;  // one per box; none keeps the box as it is
    int presses = 1;
};

// At most eight rounds; a last round without all its texts keeps the boxes it lacks as they
// were.
std::vector<Round> splitInput(const std::uint8_t* data, std::size_t size, std::size_t boxes);

// Stops the fuzzer with a message when an invariant does not hold.
void require(bool condition, const char* what);

// The window a program opens, built from its project description exactly as at start-up,
// with its errors collected instead of shown.
class OpenWindowBase {
public:
    QWidget& control(std::string_view name) const;
    QLineEdit& box(std::string_view name) const;
    QPushButton& button(std::string_view name) const;
    QLabel& label(std::string_view name) const;

    // Sets a round's text into a box, as a paste replacing its whole contents would; no text
    // leaves the box as it is.
    void enter(std::string_view box, const std::optional<QString>& text) const;
    // Clicks the button with the mouse and returns the errors that press reported.
    std::vector<frame::ReportedError> press(std::string_view button);

    const std::vector<frame::ReportedError>& errors() const { return errors_; }

protected:
    OpenWindowBase();
    ~OpenWindowBase();
    frame::Form* form_ = nullptr;
    std::vector<frame::ReportedError> errors_;
};

template <class Window>
class OpenWindow : public OpenWindowBase {
public:
    explicit OpenWindow(const frame::ProjectDescription<Window>& project)
        : window_(std::make_unique<Window>()) {
        form_ = window_.get();
        frame::openForm(*window_, project);
    }
    Window& form() const { return *window_; }

private:
    std::unique_ptr<Window> window_;
};

// Checks the error a press reported: exactly one of the runtime's errors, of a kind the
// program can raise, reported under the program's name.
void requireRuntimeError(const frame::ReportedError& reported, std::string_view program,
                         std::initializer_list<frame::ErrorKind> possible);

}  // namespace fuzz
