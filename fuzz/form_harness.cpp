/*
 * Turns fuzz bytes into rounds of box texts and presses, and plays them on a program's real
 * window. The application must exist before a window is opened, since Qt widgets need one. Control
 * lookups go by name through one function, and the typed accessors narrow its result. Errors reach
 * the window object through the reporter its constructor installs, and each press hands back just
 * those its own click added.
 */
#include "form_harness.hpp"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

constexpr std::uint8_t separator = 0xFF;
constexpr std::size_t maxRounds = 8;
constexpr int maxPressesPerRound = 8;

}  // namespace

void initializeApplication(int* argc, char*** argv) {
    // Set before the QApplication is constructed, because Qt chooses its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ACCESSIBILITY", "0");
    // Lives for the whole run; libFuzzer ends the process without unwinding main.
    static QApplication* application = new QApplication(*argc, *argv);
    (void)application;
}

std::vector<Round> splitInput(const std::uint8_t* data, std::size_t size, std::size_t boxes) {
    std::vector<Round> rounds;
    Round round;
    const std::uint8_t* end = data + size;
    const std::uint8_t* begin = data;
    while (rounds.size() < maxRounds) {
        const std::uint8_t* cut = std::find(begin, end, separator);
        const auto length = static_cast<qsizetype>(cut - begin);
        if (round.texts.size() < boxes) {
            // An empty segment still stores a text, an empty one, which clears the box; that
            // differs from a missing text.
            round.texts.push_back(QString::fromUtf8(reinterpret_cast<const char*>(begin), length));
        } else {
            // The length is tested first because an empty segment has no byte to read. A first
            // byte of 10 gives 2 presses, and 8 gives 0, so that round only fills the boxes.
            round.presses = length == 0 ? 1 : *begin % maxPressesPerRound;
            rounds.push_back(std::move(round));
            round = Round{};
        }
        // Tested before stepping over the separator, which would otherwise move past the end.
        // After a trailing separator begin equals end, and one more, empty, segment is taken.
        if (cut == end) break;
        begin = cut + 1;
    }
    if (!round.texts.empty() && rounds.size() < maxRounds) {
        round.texts.resize(boxes);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

OpenWindowBase::OpenWindowBase() {
    // The callback holds this object's address, so it must not outlive the object.
    frame::setErrorReporter([this](const frame::ReportedError& error) { errors_.push_back(error); });
}

OpenWindowBase::~OpenWindowBase() {
    // A derived OpenWindow has already destroyed its window here, while errors_ still exists to
    // receive what that reported.
    frame::setErrorReporter({});
    // The window goes with the Form; what Qt deferred goes now, so that inputs do not pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget& OpenWindowBase::control(std::string_view name) const {
    for (const frame::ControlEntry& entry : form_->widgets().controls) {
        if (entry.name == name && entry.widget) return *entry.widget;
    }
    require(false, "the window lacks a control the target names");
    // Never reached, but require is not marked as non-returning and this function has no reference
    // to return.
    std::abort();
}

QLineEdit& OpenWindowBase::box(std::string_view name) const {
    auto* edit = qobject_cast<QLineEdit*>(&control(name));
    require(edit != nullptr, "a text box is not a line edit");
    return *edit;
}

QPushButton& OpenWindowBase::button(std::string_view name) const {
    auto* pushButton = qobject_cast<QPushButton*>(&control(name));
    require(pushButton != nullptr, "a button is not a push button");
    return *pushButton;
}

QLabel& OpenWindowBase::label(std::string_view name) const {
    auto* shown = qobject_cast<QLabel*>(&control(name));
    require(shown != nullptr, "a label is not a label");
    return *shown;
}

void OpenWindowBase::enter(std::string_view name, const std::optional<QString>& text) const {
    if (!text) return;
    QLineEdit& edit = box(name);
    edit.selectAll();
    // insert replaces the selection, so an empty text deletes the old contents.
    edit.insert(*text);
}

std::vector<frame::ReportedError> OpenWindowBase::press(std::string_view name) {
    // errors_ grows over the window's whole life. With 2 errors stored and 1 added by the click,
    // only the third is returned.
    const std::size_t before = errors_.size();
    QPushButton& pushButton = button(name);
    QTest::mouseClick(&pushButton, Qt::LeftButton, Qt::NoModifier, pushButton.rect().center());
    return {errors_.begin() + static_cast<std::ptrdiff_t>(before), errors_.end()};
}

void requireRuntimeError(const frame::ReportedError& reported, std::string_view program,
                         std::initializer_list<frame::ErrorKind> possible) {
    require(reported.error.has_value(), "a handler failed with something else than a runtime error");
    require(reported.program == program, "an error was reported under another name");
    require(reported.message == reported.error->what(), "the message is not the error's");
    require(std::find(possible.begin(), possible.end(), reported.error->kind()) != possible.end(),
            "a press raised an error its program cannot raise");
}

}  // namespace fuzz
