// Building the page from a window description: a title bar with the window's caption, the
// client area at its described size, and in it one element per control at its stored place
// and size, in its font. The elements stand in the document in tab order, so the browser's
// own Tab and Shift+Tab follow the tab positions and screen readers read in that order.

#include "frame/web/build_page.hpp"

#include <algorithm>
#include <numeric>

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/layout_rules.hpp"
#include "frame/web/dom.hpp"
#include "frame/web/picture_box_canvas.hpp"
#include "frame/web/text_box_rule.hpp"

namespace frame {
namespace {

using emscripten::val;

std::string cssFont(const FontDescription& font) {
    const int points = font.stored() ? font.points : defaultFontPoints;
    return std::to_string(points) + "pt \"Liberation Sans\", sans-serif";
}

// The element of the control's kind; what the kind can do (control_kinds.hpp) is set by
// buildPage for every kind alike.
val createElement(ControlKind kind) {
    switch (kind) {
    case ControlKind::CommandButton: {
        val button = dom::create("button");
        button.set("type", "button");
        return button;
    }
    case ControlKind::TextBox: {
        val box = dom::create("input");
        box.set("type", "text");
        box.set("autocomplete", "off");
        box.set("spellcheck", false);
        keepTextBoxRule(box);
        return box;
    }
    case ControlKind::Label: return dom::create("label");
    case ControlKind::PictureBox: {
        val canvas = dom::create("canvas");
        dom::setAttribute(canvas, "role", "img");
        return canvas;
    }
    }
    return val::undefined();
}

// What the kind can do: a caption shown as it is, never read as markup; the focus, which
// a canvas takes only when told.
void applyKind(val& element, const ControlDescription& control) {
    const ControlKindRow kind = controlKindRow(control.kind);
    if (kind.hasCaption) element.set("textContent", std::string(control.caption));
    if (kind.takesFocus && element["tabIndex"].as<int>() < 0) element.set("tabIndex", 0);
}

void place(val& element, const ControlDescription& control, const std::string& font) {
    element.set("id", std::string(control.name));
    element.set("className", "frame-control");
    dom::setStyle(element, "left", dom::pixels(twipsToPixels(control.left)));
    dom::setStyle(element, "top", dom::pixels(twipsToPixels(control.top)));
    dom::setStyle(element, "width", dom::pixels(twipsToPixels(control.width)));
    dom::setStyle(element, "height", dom::pixels(twipsToPixels(control.height)));
    dom::setStyle(element, "font", font);
    // A box that no label names, such as a picture box, is named by its description.
    if (!control.accessibleName.empty())
        dom::setAttribute(element, "aria-label", std::string(control.accessibleName));
}

val buildFrame(const WindowDescription& description) {
    val window = dom::document().call<val>("getElementById", std::string("frame-window"));
    if (window.isNull()) {
        window = dom::create("div");
        window.set("id", "frame-window");
        dom::document()["body"].call<void>("appendChild", window);
    }
    window.set("textContent", std::string());
    // The window holds the focus itself only when no control of it can.
    window.set("tabIndex", -1);
    dom::setAttribute(window, "aria-label", std::string(description.caption));
    dom::document().set("title", std::string(description.caption));
    // The caption is the page's one heading, shown as the window's title bar.
    val title = dom::create("h1");
    title.set("className", "frame-title-bar");
    title.set("textContent", std::string(description.caption));
    window.call<void>("appendChild", title);
    val client = dom::create("div");
    client.set("className", "frame-client-area");
    dom::setStyle(client, "width", dom::pixels(twipsToPixels(description.width)));
    dom::setStyle(client, "height", dom::pixels(twipsToPixels(description.height)));
    dom::setStyle(client, "font", cssFont(description.font));
    window.call<void>("appendChild", client);
    return window;
}

}  // namespace

void buildPage(FormWidgets& widgets, const WindowDescription& description) {
    widgets.window = buildFrame(description);
    val client = widgets.window["lastChild"];
    const std::string windowFont = cssFont(description.font);

    for (const ControlDescription& control : description.controls) {
        const std::string font = control.font.stored() ? cssFont(control.font) : windowFont;
        val element = createElement(control.kind);
        applyKind(element, control);
        place(element, control, font);
        ControlEntry& entry = widgets.controls.emplace_back(control.name, control.kind, element);
        if (controlKindRow(control.kind).keepsAPicture) {
            entry.picture = std::make_unique<PictureBoxCanvas>(
                element, twipsToPixels(control.width), twipsToPixels(control.height), font);
        }
    }
    for (std::size_t box = 0; box < description.controls.size(); ++box) {
        if (const auto label = buddyLabel(description, box))
            widgets.controls[*label].element.set("htmlFor",
                                                 std::string(description.controls[box].name));
    }

    std::vector<std::size_t> order(description.controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return description.controls[a].tabIndex < description.controls[b].tabIndex;
    });
    for (std::size_t index : order)
        client.call<void>("appendChild", widgets.controls[index].element);
    widgets.announcer.attach(widgets.window);
}

void focusFirstControl(FormWidgets& widgets, const WindowDescription& description) {
    for (std::size_t index : tabChain(description)) {
        val& element = widgets.controls[index].element;
        if (!widgets.controls[index].visible() || dom::hasAttribute(element, "disabled")) continue;
        element.call<void>("focus");
        return;
    }
}

}  // namespace frame
