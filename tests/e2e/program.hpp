#pragma once
// One program under test on the private desktop: started as a child process with the xcb
// platform and accessibility on, found in the accessibility tree, driven with real keyboard
// and mouse events and read back through the tree. Every wait has a deadline; what failed is
// reported with the tree of the program's windows as the client saw it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "accessible.hpp"
#include "child_process.hpp"
#include "x_display.hpp"

namespace e2e {

// Something the program should come to show, with what it shows instead when it does not.
struct Condition {
    std::string expected;
    std::function<bool()> holds;
    std::function<std::string()> seen;
};

Condition nameIs(const Node& node, const std::string& name);
Condition textIs(const Node& node, const std::string& text);
Condition isShowing(const Node& node);
Condition isHidden(const Node& node);
Condition isEnabled(const Node& node);
Condition isDisabled(const Node& node);
Condition hasFocus(const Node& node);
Condition descriptionIs(const Node& node, const std::string& description);

// How long a program may take to end once asked to close: its exit is at once, a matter of
// milliseconds, where the work it abandons would take hours; the margin is for a loaded
// machine and the sanitizers' checks at exit.
inline constexpr std::chrono::seconds exitAfterClose{10};

class Program {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    // Starts the executable and waits for its window with the given title to show, then
    // gives that window the keyboard, as a window manager gives it to a new window.
    Program(const std::string& executable, const std::string& title);
    ~Program();

    const Node& window() const { return window_; }
    // The window's client area on the X screen, in its pixels.
    Rect geometry() { return x_.geometryOf(xWindow_); }
    processes::ChildProcess& process() { return *process_; }
    XDisplay& x() { return x_; }

    // The control in the window with this role and accessible name; throws when none
    // appears before the deadline.
    Node find(AtspiRole role, const std::string& name) { return find(window_, role, name); }
    Node find(const Node& root, AtspiRole role, const std::string& name);
    Node textBox(const std::string& name) { return find(ATSPI_ROLE_TEXT, name); }
    Node button(const std::string& caption) { return find(ATSPI_ROLE_PUSH_BUTTON, caption); }
    Node label(const std::string& caption) { return find(ATSPI_ROLE_LABEL, caption); }

    // Clicks the middle of the node with the mouse.
    void click(const Node& node);
    // Clicks into the box, selects what it holds and types the text over it, then waits until
    // the box holds exactly that text.
    void typeInto(const Node& box, const std::string& text);

    // Waits for the condition; the failure names what was expected and what was seen, with
    // the tree of every window of the program.
    testing::AssertionResult eventually(const Condition& condition,
                                        std::chrono::milliseconds timeout = defaultTimeout);
    // Waits for a message box of the program (role dialog or alert) to show and take the
    // keyboard, and returns it; throws when none appears.
    Node waitForDialog();
    // Waits for the program's message box with this title and text, dismisses it with the key
    // (an X keysym such as XK_Return) and waits for it to go away.
    testing::AssertionResult answerMessage(const std::string& title, const std::string& text,
                                           unsigned long key);
    // The program's accessible tree, for failure messages.
    std::string tree() const;

    // Asks the window to close as the window manager's close box does.
    void requestClose();
    // Writes a picture of the window, for the documentation.
    bool savePicture(const std::string& path);

private:
    Node waitForNode(const std::string& what, const std::function<std::optional<Node>()>& search);
    Window xWindow(const std::string& title);

    std::unique_ptr<processes::ChildProcess> process_;
    XDisplay x_;
    Node application_;
    Node window_;
    Window xWindow_ = 0;
};

}  // namespace e2e
