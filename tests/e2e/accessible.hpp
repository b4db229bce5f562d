#pragma once
// What the test client sees of a program: nodes of the accessibility tree, read live over
// the accessibility bus (the client keeps no cache, so every read shows the program's state
// at that moment). A node that has gone away reads as empty rather than failing.

#include <atspi/atspi.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    bool operator==(const Rect&) const = default;
};

std::string toString(const Rect& rect);
std::string roleName(AtspiRole role);

class Node {
public:
    Node() = default;
    explicit Node(AtspiAccessible* owned) : object_(owned) {}  // takes over the reference
    Node(const Node& other);
    Node& operator=(Node other);
    ~Node();

    explicit operator bool() const { return object_ != nullptr; }
    AtspiAccessible* get() const { return object_; }

    AtspiRole role() const;
    std::string roleName() const;
    std::string name() const;
    std::string description() const;
    int processId() const;
    bool has(AtspiStateType state) const;
    bool showing() const { return has(ATSPI_STATE_SHOWING); }
    bool enabled() const { return has(ATSPI_STATE_ENABLED) && has(ATSPI_STATE_SENSITIVE); }
    bool focused() const { return has(ATSPI_STATE_FOCUSED); }
    // Screen position and size; nothing for a node without a component.
    std::optional<Rect> extents() const;
    // The contents of a text node; nothing for a node without the text interface.
    std::optional<std::string> text() const;
    // The current value of a node with the value interface (a progress bar's); nothing
    // without it.
    std::optional<double> value() const;
    // Where the caret stands in a text node; nothing for a node without the text interface.
    std::optional<int> caretOffset() const;
    // The whole line of text at the offset, with its end of line, as screen readers read it.
    std::optional<std::string> lineAt(int offset) const;
    // Where the character at the offset is drawn on the screen.
    std::optional<Rect> characterExtents(int offset) const;
    std::vector<Node> children() const;
    // What an accessibility client, a screen reader say, can do to the node without the
    // keyboard: give it the focus, run one of its actions by name ("Press"), or replace the
    // whole text of an editable node. Each returns what the program answered; false too when
    // the node lacks the interface.
    bool grabFocus() const;
    bool doAction(const std::string& actionName) const;
    bool setTextContents(const std::string& text) const;

private:
    AtspiAccessible* object_ = nullptr;
};

using NodeTest = std::function<bool(const Node&)>;

// Every node below `root` (itself included) that passes the test, depth first.
std::vector<Node> findAll(const Node& root, const NodeTest& test);
std::optional<Node> findFirst(const Node& root, const NodeTest& test);
NodeTest hasRoleAndName(AtspiRole role, const std::string& name);

// The tree below `root` as indented text: role, name, states, extents, texts.
std::string dump(const Node& root);

// The desktop: its children are the applications on the accessibility bus.
Node desktop();
// The application on the accessibility bus that the process of that id runs, if it is there.
std::optional<Node> applicationOf(int processId);
// The dialogs and message boxes on show of that application, in its order; none when the
// application is not on the bus.
std::vector<Node> showingDialogsOf(int processId);
// Delivers the accessibility events that have arrived, without blocking.
void pumpEvents();

}  // namespace e2e
