/*
 * Drives one running program from outside: input goes through the X connection, and its effect is
 * read from the accessibility tree. The constructor ties the two sides together: it finds the
 * application by process id, its window by title, then the X window with that title, and checks
 * that both report the same place. Tests pass a Condition to eventually, which polls it and hands
 * back a result; steps that cannot go on without it give that result to require, which throws.
 */
#include "program.hpp"

#include <X11/keysym.h>

#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The pause between two tries of a wait, so the default ten seconds allow at most about 1000
// tries.
constexpr auto pollInterval = 10ms;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string stateWord(bool state, const char* yes, const char* no) { return state ? yes : no; }

// For waits that the rest of a step depends on: a failure ends the test, with its message.
void require(const testing::AssertionResult& result) {
    if (!result) throw std::runtime_error(result.message());
}

}  // namespace

// The closures copy the node and the name, so the condition stays usable after the caller's
// arguments are gone.
Condition nameIs(const Node& node, const std::string& name) {
    return {"name " + quoted(name), [=] { return node.name() == name; },
            [=] { return "name " + quoted(node.name()); }};
}

// A node without a text interface gives no value, which equals no string, so the condition fails
// for it even when the expected text is empty.
Condition textIs(const Node& node, const std::string& text) {
    return {"text " + quoted(text), [=] { return node.text() == text; },
            [=] { return "text " + quoted(node.text().value_or("(no text interface)")); }};
}

// The name in the message is read once, when the condition is built; the state is read at each
// poll.
Condition isShowing(const Node& node) {
    return {quoted(node.name()) + " showing", [=] { return node.showing(); },
            [=] { return stateWord(node.showing(), "showing", "not showing"); }};
}

Condition isHidden(const Node& node) {
    return {quoted(node.name()) + " not showing", [=] { return !node.showing(); },
            [=] { return stateWord(node.showing(), "showing", "not showing"); }};
}

Condition isEnabled(const Node& node) {
    return {quoted(node.name()) + " enabled", [=] { return node.enabled(); },
            [=] { return stateWord(node.enabled(), "enabled", "disabled"); }};
}

Condition isDisabled(const Node& node) {
    return {quoted(node.name()) + " disabled", [=] { return !node.enabled(); },
            [=] { return stateWord(node.enabled(), "enabled", "disabled"); }};
}

Condition hasFocus(const Node& node) {
    return {quoted(node.name()) + " focused", [=] { return node.focused(); },
            [=] { return stateWord(node.focused(), "focused", "not focused"); }};
}

Condition descriptionIs(const Node& node, const std::string& description) {
    return {"description " + quoted(description), [=] { return node.description() == description; },
            [=] { return "description " + quoted(node.description()); }};
}

Program::Program(const std::string& executable, const std::string& title)
    : process_(std::make_unique<processes::ChildProcess>(
          std::vector<std::string>{executable},
          std::vector<std::string>{"QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                                   "QT_ACCESSIBILITY=1"})) {
    const int pid = process_->pid();
    application_ = waitForNode("the application of process " + std::to_string(pid),
                               [pid] { return applicationOf(pid); });
    // Looks at the application's direct children, so application_ must be set by now. A window
    // with the right title that is not showing yet is passed over and looked at again on the next
    // poll.
    window_ = waitForNode("the window " + quoted(title), [this, title]() -> std::optional<Node> {
        for (const Node& child : application_.children())
            if (child.name() == title && child.showing()) return child;
        return std::nullopt;
    });
    xWindow_ = xWindow(title);
    // Clicks go where the accessibility tree says the controls are, so both must agree on
    // where the window is.
    const Rect onScreen = x_.geometryOf(xWindow_);
    // A window without extents compares unequal to any Rect, so it is refused here too and
    // reported as a default Rect.
    if (window_.extents() != onScreen)
        throw std::runtime_error(
            "the window is at " + toString(onScreen) + " on the screen but at " +
            toString(window_.extents().value_or(Rect{})) + " in the accessibility tree\n" + tree());
    x_.giveFocus(xWindow_);
    const Condition active{"the window active", [this] { return window_.has(ATSPI_STATE_ACTIVE); },
                           [] { return std::string("inactive"); }};
    require(eventually(active));
}

Program::~Program() = default;

Node Program::waitForNode(const std::string& what,
                          const std::function<std::optional<Node>()>& search) {
    // The search runs before the checks for an ended program and a passed deadline, so a node
    // found on the last round is still returned. The deadline is set once, and slow searches count
    // against it.
    const auto deadline = Clock::now() + defaultTimeout;
    while (true) {
        pumpEvents();
        if (std::optional<Node> node = search()) return *node;
        if (!process_->running())
            throw std::runtime_error("the program ended (" + describe(*process_->waitForExit(0ms)) +
                                     ") before " + what + " appeared\n" + tree());
        if (Clock::now() > deadline) throw std::runtime_error(what + " did not appear\n" + tree());
        std::this_thread::sleep_for(pollInterval);
    }
}

Window Program::xWindow(const std::string& title) {
    const auto deadline = Clock::now() + defaultTimeout;
    while (Clock::now() <= deadline) {
        for (Window window : x_.windowsOf(process_->pid()))
            if (x_.titleOf(window) == title) return window;
        std::this_thread::sleep_for(pollInterval);
    }
    throw std::runtime_error("no X window titled " + quoted(title));
}

Node Program::find(const Node& root, AtspiRole role, const std::string& name) {
    return waitForNode("a " + roleName(role) + " " + quoted(name),
                       [&] { return findFirst(root, hasRoleAndName(role, name)); });
}

void Program::click(const Node& node) {
    // The place is read once, without waiting, so a control that is still to be laid out must be
    // waited for before the click.
    const std::optional<Rect> box = node.extents();
    if (!box || box->width <= 0 || box->height <= 0)
        throw std::runtime_error("cannot click " + quoted(node.name()) +
                                 ": it has no place on the screen\n" + tree());
    x_.click(box->centreX(), box->centreY());
}

void Program::typeInto(const Node& box, const std::string& text) {
    click(box);
    // Keys go to whatever has the focus, so the select-all below must wait until the box has it.
    require(eventually(hasFocus(box)));
    x_.pressKey(XK_a, Control);  // selects everything, so the typing replaces it
    // Typing nothing would leave the old text selected but in place; BackSpace deletes it.
    if (text.empty()) {
        x_.pressKey(XK_BackSpace);
    } else {
        x_.typeText(text);
    }
    require(eventually(textIs(box, text)));
}

testing::AssertionResult Program::eventually(const Condition& condition,
                                             std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        pumpEvents();
        // The condition comes first, so it is tried at least once even with a timeout of zero, and
        // it passes if it holds although the program has ended.
        if (condition.holds()) return testing::AssertionSuccess();
        if (!process_->running())
            return testing::AssertionFailure()
                   << "expected " << condition.expected << ", but the program ended ("
                   << describe(*process_->waitForExit(0ms)) << ")";
        // seen() is first called here, after the last failed try, so it can report a newer state
        // than the one that try saw.
        if (Clock::now() > deadline)
            return testing::AssertionFailure()
                   << "expected " << condition.expected << ", saw " << condition.seen() << "\n"
                   << tree();
        std::this_thread::sleep_for(pollInterval);
    }
}

Node Program::waitForDialog() {
    Node dialog = waitForNode("a message box", [this]() -> std::optional<Node> {
        for (const Node& child : application_.children()) {
            const AtspiRole role = child.role();
            if ((role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_ALERT) && child.showing())
                return child;
        }
        return std::nullopt;
    });
    // A modal message box takes the keyboard itself; keys sent before that would go astray.
    const Condition active{"the message box active",
                           [dialog] { return dialog.has(ATSPI_STATE_ACTIVE); },
                           [] { return std::string("inactive"); }};
    require(eventually(active));
    return dialog;
}

testing::AssertionResult Program::answerMessage(const std::string& title, const std::string& text,
                                                unsigned long key) {
    // Title and text are checked before the key is sent, and the first failure is returned, so a
    // box with other words is left unanswered. A dialog that does not appear throws from
    // waitForDialog instead of coming back as a result.
    const Node dialog = waitForDialog();
    if (auto result = eventually(nameIs(dialog, title)); !result) return result;
    const Condition saysIt{"the message box saying " + quoted(text),
                           [=] {
                               // The label is searched for anew at each poll, so one that enters
                               // the tree after the dialog is still found.
                               const auto label =
                                   findFirst(dialog, hasRoleAndName(ATSPI_ROLE_LABEL, text));
                               return label && label->showing();
                           },
                           [] { return std::string("no such label showing"); }};
    if (auto result = eventually(saysIt); !result) return result;
    x_.pressKey(key);
    return eventually(isHidden(dialog));
}

std::string Program::tree() const {
    // Starts at application_, not window_, so message boxes are in the dump too.
    return "Accessibility tree of the program:\n" + dump(application_);
}

void Program::requestClose() { x_.requestClose(xWindow_); }

bool Program::savePicture(const std::string& path) { return x_.savePicture(xWindow_, path); }

}  // namespace e2e
