/*
 * Reads and drives the windows of a running program over AT-SPI, the interface that screen readers
 * use. A Node owns one reference to an accessible object; its methods fetch the interface they
 * need, ask, and release it again. A missing object or interface gives an empty, false or -1
 * result and no exception, because the tree belongs to another process and can change between two
 * calls. Searches usually go from the desktop to an application by its process id, and then depth
 * first through the children.
 */
#include "accessible.hpp"

#include <sstream>
#include <utility>

namespace e2e {
namespace {

// Takes over a string the library allocated.
std::string take(gchar* text) {
    // The text is copied before it is freed; null, which a failed call returns, becomes an empty
    // string.
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

// Errors only mean that the node has gone away or lacks the interface; reads return empty.
void drop(GError* error) {
    // g_error_free, unlike g_free, does not accept null.
    if (error != nullptr) g_error_free(error);
}

// Limits both recursive walks, so they end even if a tree reports a node among its own
// descendants. The root is at depth 0, so nodes down to depth 24 are visited.
constexpr int maxDepth = 24;

// A parent comes before its children, and a match does not end the search below it, so matches
// nested in one another are all found.
void collect(const Node& node, const NodeTest& test, int depth, std::vector<Node>& found) {
    if (test(node)) found.push_back(node);
    if (depth >= maxDepth) return;
    for (const Node& child : node.children()) collect(child, test, depth + 1, found);
}

std::string states(const Node& node) {
    // The order of this table is the order of the labels, so equal states read the same in every
    // dump.
    static constexpr std::pair<AtspiStateType, const char*> shown[] = {
        {ATSPI_STATE_SHOWING, "showing"},     {ATSPI_STATE_VISIBLE, "visible"},
        {ATSPI_STATE_ENABLED, "enabled"},     {ATSPI_STATE_SENSITIVE, "sensitive"},
        {ATSPI_STATE_FOCUSABLE, "focusable"}, {ATSPI_STATE_FOCUSED, "focused"},
        {ATSPI_STATE_ACTIVE, "active"},       {ATSPI_STATE_MODAL, "modal"},
    };
    std::string result;
    for (const auto& [state, label] : shown) {
        if (!node.has(state)) continue;
        if (!result.empty()) result += ",";
        result += label;
    }
    return result;
}

// Keeps a node on one line of the dump. Only line breaks are escaped, so the result is for reading
// and cannot be parsed back where the text holds quotes.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '\n') {
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result + "\"";
}

// Writes one line a node, indented by two blanks a level. A node whose text is empty shows
// text="", while one without the text interface shows no text at all.
void dumpInto(std::ostringstream& out, const Node& node, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.roleName() << ' '
        << quoted(node.name()) << " [" << states(node) << "]";
    if (const auto box = node.extents()) out << " at " << toString(*box);
    if (const auto text = node.text()) out << " text=" << quoted(*text);
    if (const std::string description = node.description(); !description.empty())
        out << " description=" << quoted(description);
    out << '\n';
    if (depth >= maxDepth) return;
    for (const Node& child : node.children()) dumpInto(out, child, depth + 1);
}

// One question to an interface of an object, which it then lets go: nothing where the object
// lacks the interface or the call fails.
template <class Result, class Interface, class Answer>
std::optional<Result> askInterface(Interface* interface, Answer (*ask)(Interface*, GError**)) {
    if (interface == nullptr) return std::nullopt;
    GError* error = nullptr;
    const Answer answer = ask(interface, &error);
    // Released before the outcome is looked at, so both ways out leave nothing held.
    g_object_unref(interface);
    // The error alone tells a failure, since the answer that comes with it may look like a real
    // value, such as 0.
    const bool failed = error != nullptr;
    drop(error);
    if (failed) return std::nullopt;
    return static_cast<Result>(answer);
}

}  // namespace

// Rect{10, 20, 300, 40} gives "10,20 300x40".
std::string toString(const Rect& rect) {
    std::ostringstream out;
    out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
    return out.str();
}

// Copies share the object, and each holds a reference of its own for its destructor to release.
Node::Node(const Node& other) : object_(other.object_) {
    if (object_ != nullptr) g_object_ref(object_);
}

// The parameter is already a Node of its own; after the swap it holds the old object and releases
// it on return. Assigning a node to itself therefore works too.
Node& Node::operator=(Node other) {
    std::swap(object_, other.object_);
    return *this;
}

Node::~Node() {
    if (object_ != nullptr) g_object_unref(object_);
}

AtspiRole Node::role() const {
    if (object_ == nullptr) return ATSPI_ROLE_INVALID;
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object_, &error);
    drop(error);
    return role;
}

std::string roleName(AtspiRole role) { return take(atspi_role_get_name(role)); }

// The qualified name is needed: inside the class, plain roleName finds this member, which takes no
// argument.
std::string Node::roleName() const { return e2e::roleName(role()); }

std::string Node::name() const {
    if (object_ == nullptr) return {};
    GError* error = nullptr;
    std::string result = take(atspi_accessible_get_name(object_, &error));
    drop(error);
    return result;
}

std::string Node::description() const {
    if (object_ == nullptr) return {};
    GError* error = nullptr;
    std::string result = take(atspi_accessible_get_description(object_, &error));
    drop(error);
    return result;
}

int Node::processId() const {
    if (object_ == nullptr) return -1;
    GError* error = nullptr;
    const guint pid = atspi_accessible_get_process_id(object_, &error);
    // Noted before drop frees the error. The -1 returned for a failure matches no real process, so
    // applicationOf passes over a program that has just gone away.
    const bool failed = error != nullptr;
    drop(error);
    return failed ? -1 : static_cast<int>(pid);
}

bool Node::has(AtspiStateType state) const {
    if (object_ == nullptr) return false;
    AtspiStateSet* set = atspi_accessible_get_state_set(object_);
    if (set == nullptr) return false;
    const bool result = atspi_state_set_contains(set, state);
    g_object_unref(set);
    return result;
}

std::optional<Rect> Node::extents() const {
    if (object_ == nullptr) return std::nullopt;
    AtspiComponent* component = atspi_accessible_get_component_iface(object_);
    if (component == nullptr) return std::nullopt;
    GError* error = nullptr;
    AtspiRect* box = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    drop(error);
    // A null box is the sign of failure here, whatever the error said.
    if (box == nullptr) return std::nullopt;
    const Rect result{box->x, box->y, box->width, box->height};
    g_free(box);
    return result;
}

std::optional<std::string> Node::text() const {
    if (object_ == nullptr) return std::nullopt;
    AtspiText* text = atspi_accessible_get_text_iface(object_);
    if (text == nullptr) return std::nullopt;
    GError* error = nullptr;
    const gint count = atspi_text_get_character_count(text, &error);
    std::optional<std::string> result;
    // Asked only after the count succeeded, because the library needs an error pointer that is
    // still null.
    if (error == nullptr) result = take(atspi_text_get_text(text, 0, count, &error));
    g_object_unref(text);
    // After a failed read the result holds an empty string; resetting it keeps a failure apart
    // from a text that is really empty.
    if (error != nullptr) result.reset();
    drop(error);
    return result;
}

std::optional<double> Node::value() const {
    if (object_ == nullptr) return std::nullopt;
    // askInterface takes over the interface, null included, so nothing is released here.
    return askInterface<double>(atspi_accessible_get_value_iface(object_),
                                atspi_value_get_current_value);
}

std::optional<int> Node::caretOffset() const {
    if (object_ == nullptr) return std::nullopt;
    return askInterface<int>(atspi_accessible_get_text_iface(object_),
                             atspi_text_get_caret_offset);
}

// Gives the whole line that holds the offset, with its end of line if it has one. The offset
// counts characters, not the bytes of the UTF-8 result.
std::optional<std::string> Node::lineAt(int offset) const {
    if (object_ == nullptr) return std::nullopt;
    AtspiText* text = atspi_accessible_get_text_iface(object_);
    if (text == nullptr) return std::nullopt;
    GError* error = nullptr;
    // By line starts, as Orca asks for lines (the bridge has no granularity call).
    AtspiTextRange* range =
        atspi_text_get_text_at_offset(text, offset, ATSPI_TEXT_BOUNDARY_LINE_START, &error);
    g_object_unref(text);
    std::optional<std::string> result;
    if (error == nullptr && range != nullptr)
        result = range->content != nullptr ? range->content : "";
    // The range and its content are separate allocations, and both are freed even when an error
    // came with them.
    if (range != nullptr) {
        g_free(range->content);
        g_free(range);
    }
    drop(error);
    return result;
}

std::optional<Rect> Node::characterExtents(int offset) const {
    if (object_ == nullptr) return std::nullopt;
    AtspiText* text = atspi_accessible_get_text_iface(object_);
    if (text == nullptr) return std::nullopt;
    GError* error = nullptr;
    AtspiRect* box =
        atspi_text_get_character_extents(text, offset, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(text);
    drop(error);
    if (box == nullptr) return std::nullopt;
    const Rect result{box->x, box->y, box->width, box->height};
    g_free(box);
    return result;
}

bool Node::grabFocus() const {
    if (object_ == nullptr) return false;
    AtspiComponent* component = atspi_accessible_get_component_iface(object_);
    if (component == nullptr) return false;
    GError* error = nullptr;
    const bool done = atspi_component_grab_focus(component, &error);
    g_object_unref(component);
    const bool failed = error != nullptr;
    drop(error);
    // Both are needed: the object can refuse without an error, and a failed call gives no valid
    // answer.
    return done && !failed;
}

std::vector<Node> Node::children() const {
    std::vector<Node> result;
    if (object_ == nullptr) return result;
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(object_, &error);
    drop(error);
    for (gint i = 0; i < count; ++i) {
        // drop frees the error but leaves this pointer as it was, so it must be null again before
        // the next call.
        error = nullptr;
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object_, i, &error);
        drop(error);
        // The new Node takes over the reference the library returned. A child that went away since
        // the count is skipped, so positions in the result can differ from the object's own child
        // indexes.
        if (child != nullptr) result.emplace_back(child);
    }
    return result;
}

bool Node::doAction(const std::string& actionName) const {
    if (object_ == nullptr) return false;
    AtspiAction* action = atspi_accessible_get_action_iface(object_);
    if (action == nullptr) return false;
    bool done = false;
    GError* error = nullptr;
    const gint count = atspi_action_get_n_actions(action, &error);
    // Stops at the first action that is carried out, or at the first error. Names must match
    // exactly, including case.
    for (gint i = 0; i < count && !done && error == nullptr; ++i) {
        if (take(atspi_action_get_action_name(action, i, &error)) == actionName)
            done = atspi_action_do_action(action, i, &error);
    }
    g_object_unref(action);
    drop(error);
    return done;
}

// Replaces the whole text and does not insert at the caret.
bool Node::setTextContents(const std::string& text) const {
    if (object_ == nullptr) return false;
    AtspiEditableText* editable = atspi_accessible_get_editable_text_iface(object_);
    if (editable == nullptr) return false;
    GError* error = nullptr;
    const bool done = atspi_editable_text_set_text_contents(editable, text.c_str(), &error);
    g_object_unref(editable);
    const bool failed = error != nullptr;
    drop(error);
    return done && !failed;
}

std::vector<Node> findAll(const Node& root, const NodeTest& test) {
    std::vector<Node> found;
    if (root) collect(root, test, 0, found);
    return found;
}

// Walks the whole tree before it picks the first match, so it costs as much as findAll.
std::optional<Node> findFirst(const Node& root, const NodeTest& test) {
    std::vector<Node> found = findAll(root, test);
    if (found.empty()) return std::nullopt;
    return found.front();
}

NodeTest hasRoleAndName(AtspiRole role, const std::string& name) {
    // Role and name are captured by value, so the test can outlive the arguments. The name is
    // asked only of nodes whose role matches, which saves calls on a large tree.
    return [role, name](const Node& node) { return node.role() == role && node.name() == name; };
}

std::string dump(const Node& root) {
    std::ostringstream out;
    if (root) {
        dumpInto(out, root, 0);
    } else {
        out << "(no node)\n";
    }
    return out.str();
}

Node desktop() {
    AtspiAccessible* root = atspi_get_desktop(0);
    // The desktop's list of applications changes as programs start; read it afresh.
    atspi_accessible_clear_cache(root);
    return Node(root);
}

// Starts from a fresh desktop at each call, so a caller can repeat it until a program that is
// still starting appears.
std::optional<Node> applicationOf(int processId) {
    for (const Node& application : desktop().children())
        if (application.processId() == processId) return application;
    return std::nullopt;
}

std::vector<Node> showingDialogsOf(int processId) {
    std::vector<Node> dialogs;
    const auto application = applicationOf(processId);
    if (!application) return dialogs;
    // Looks only at the application's direct children, its top-level windows; a dialog deeper in
    // the tree is not found.
    for (const Node& child : application->children()) {
        const AtspiRole role = child.role();
        // A message box can present itself as an alert and not as a dialog, so both roles count.
        if ((role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_ALERT) && child.showing())
            dialogs.push_back(child);
    }
    return dialogs;
}

void pumpEvents() {
    // FALSE means do not wait: the loop handles what is already pending in the default context and
    // returns once nothing is ready.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

}  // namespace e2e
