// Presses and accessibility actions in any order against any program's window: typing, mouse
// clicks, Space and Enter on a button, an accessibility client's press and its edits of a
// box's text. Actions marked for it run while the message box of an error is open, as a client
// may act while the box is up. Whatever the order, no handler runs inside another (no error is
// reported while another one's box is open), a client's edit never reaches a disabled or
// read-only box, a client's press is at most one click and none of a disabled button, and the
// guard on handlers is released once each action is over.
//
// An input: its first byte picks the program (in the build's order of programs); then actions of
// two bytes, an operation and a target (the box or button by its index), with the operations that
// put text followed by a length byte and that many bytes of UTF-8. An operation with its top bit
// set runs inside the message box of the error just reported, while such operations follow one
// another.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "frame/forms/error_reporting.hpp"
#include "fuzz_input.hpp"
#include "program_forms.hpp"

namespace {

using frame::testing::FormDriverBase;
using fuzz::require;

constexpr int maxActions = 48;
constexpr std::uint8_t insideTheBox = 0x80;

template <class Window>
std::unique_ptr<FormDriverBase> open(const frame::ProjectDescription<Window>& project) {
    return std::make_unique<frame::testing::FormDriver<Window>>(project,
                                                                frame::testing::Opening::Built);
}

using Opener = std::function<std::unique_ptr<FormDriverBase>()>;

// Every program of the build's list, each opened afresh for an input.
const std::vector<Opener> programs = [] {
    std::vector<Opener> openers;
    frame::programs::forEach([&openers](std::string_view, const auto& project) {
        openers.emplace_back([&project] { return open(project); });
    });
    return openers;
}();

class Run {
public:
    Run(const std::uint8_t* data, std::size_t size)
        : next_(data + 1), end_(data + size), window_(programs[data[0] % programs.size()]()) {
        for (const frame::ControlEntry& entry : window_->controls()) {
            if (entry.kind == frame::ControlKind::TextBox) boxes_.push_back(entry.name);
            if (entry.kind == frame::ControlKind::CommandButton) buttons_.push_back(entry.name);
        }
        frame::setErrorReporter([this](const frame::ReportedError&) { boxOpen(); });
    }
    ~Run() { frame::setErrorReporter({}); }

    void play() {
        while (next_ + 2 <= end_ && actions_ < maxActions) {
            act();
            require(!frame::handlerRunning(), "the guard on handlers was left closed");
        }
    }

private:
    // What an error's message box is open for: the actions marked for it.
    void boxOpen() {
        require(!boxOpen_, "an error was reported while another one's box was open");
        boxOpen_ = true;
        require(frame::handlerRunning(), "an error's box is open with no handler running");
        while (next_ + 2 <= end_ && (*next_ & insideTheBox) != 0 && actions_ < maxActions) act();
        boxOpen_ = false;
    }

    std::uint8_t take() { return next_ < end_ ? *next_++ : 0; }
    QString takeText() {
        const std::size_t length = std::min<std::size_t>(take() % 33, end_ - next_);
        const auto* text = reinterpret_cast<const char*>(next_);
        next_ += length;
        return QString::fromUtf8(text, static_cast<qsizetype>(length));
    }

    void act() {
        ++actions_;
        ++actionDepth_;
        struct Done {
            int& depth;
            ~Done() { --depth; }
        } done{actionDepth_};
        const int operation = (take() & ~insideTheBox) % 8;
        const std::uint8_t target = take();
        // Presses go to a button, the rest to a box.
        const auto& targets = operation < 3 ? buttons_ : boxes_;
        if (targets.empty()) return;
        const std::string_view name = targets[target % targets.size()];
        switch (operation) {
        case 0: window_->click(name); break;
        case 1: pressKey(name, target & 1 ? Qt::Key_Space : Qt::Key_Return); break;
        case 2: clientPress(name); break;
        case 3: window_->typeCharacters(name, takeText()); break;
        default: clientEdit(name, operation, takeText()); break;
        }
    }

    void pressKey(std::string_view name, Qt::Key key) {
        auto& button = window_->control<QPushButton>(name);
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, key);
    }

    void clientPress(std::string_view name) {
        auto& button = window_->control<QPushButton>(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        require(accessible != nullptr && accessible->actionInterface() != nullptr,
                "a button without the press action");
        const bool enabled = button.isEnabled();
        // Clicks of this press alone, not of the actions inside the box of an error it raised.
        int clicks = 0;
        const int depth = actionDepth_;
        const auto counting = QObject::connect(&button, &QAbstractButton::clicked, [&, depth] {
            if (actionDepth_ == depth) ++clicks;
        });
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The click comes once the client has its answer, at the next turn of the event loop.
        QCoreApplication::processEvents();
        QObject::disconnect(counting);
        require(clicks <= 1, "one press of a client clicked more than once");
        require(enabled || clicks == 0, "a client's press clicked a disabled button");
    }

    void clientEdit(std::string_view name, int operation, const QString& text) {
        auto& box = window_->control<QLineEdit>(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        require(accessible != nullptr && accessible->editableTextInterface() != nullptr,
                "a text box without editable text");
        const QString before = box.text();
        const bool takesTyping = box.isEnabled() && !box.isReadOnly();
        const int length = static_cast<int>(before.size());
        const int offset = text.isEmpty() ? 0 : text[0].unicode() % (length + 1);
        auto* editable = accessible->editableTextInterface();
        switch (operation) {
        case 4: editable->replaceText(0, length, text); break;
        case 5: editable->insertText(offset, text); break;
        case 6: editable->deleteText(offset, length); break;
        default: accessible->setText(QAccessible::Value, text); break;
        }
        require(takesTyping || box.text() == before, "a client edited a box that takes no typing");
    }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    std::unique_ptr<FormDriverBase> window_;
    std::vector<std::string_view> boxes_;
    std::vector<std::string_view> buttons_;
    int actions_ = 0;
    int actionDepth_ = 0;  // actions under way, each inside the one before
    bool boxOpen_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Run(data, size).play();
    return 0;
}
