// The page's window from its description: the page carries the window's markup as the build
// wrote it, with what Load leaves shown (frame/web/markup); a page without it is given the
// same markup here, as the description shows it. Either way the frame then takes each
// control's element as it stands and gives it what only the page's script can: the text
// box's rule, the picture box's drawing, the clicks and the live region.

#include "frame/web/build_page.hpp"

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/layout_rules.hpp"
#include "frame/web/dom.hpp"
#include "frame/web/picture_box_canvas.hpp"
#include "frame/web/text_box_rule.hpp"
#include "frame/web/window_markup.hpp"

namespace frame {
namespace {

using emscripten::val;

val windowElement(const WindowDescription& description) {
    val window = dom::document().call<val>("getElementById", std::string("frame-window"));
    if (window.isNull()) {
        window = dom::create("div");
        window.set("id", "frame-window");
        dom::document()["body"].call<void>("appendChild", window);
    }
    // The build's markup has the window's attributes and the page's title already.
    if (window["childElementCount"].as<int>() != 0) return window;
    const std::vector<ShownControl> shown = describedControls(description);
    window.set("innerHTML", windowContents(description, shown, std::nullopt));
    // The window holds the focus itself only when no control of it can.
    window.set("tabIndex", -1);
    dom::setAttribute(window, "aria-label", std::string(description.caption));
    dom::document().set("title", std::string(description.caption));
    return window;
}

}  // namespace

void buildPage(FormWidgets& widgets, const WindowDescription& description) {
    widgets.window = windowElement(description);
    const val elements = widgets.window["lastElementChild"]["children"];
    const std::vector<std::size_t> order = tabOrder(description);
    widgets.controls.reserve(order.size());
    for (const ControlDescription& control : description.controls)
        widgets.controls.emplace_back(control.name, control.kind, val::undefined());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const ControlDescription& control = description.controls[order[place]];
        ControlEntry& entry = widgets.controls[order[place]];
        entry.element = elements[place];
        if (control.kind == ControlKind::TextBox) keepTextBoxRule(entry.element);
        if (controlKindRow(control.kind).keepsAPicture) {
            // The picture box stands in its room (window_markup.cpp).
            entry.element = entry.element["firstElementChild"];
            const FontDescription& font = control.font.stored() ? control.font : description.font;
            entry.picture =
                std::make_unique<PictureBoxCanvas>(entry.element, twipsToPixels(control.width),
                                                   twipsToPixels(control.height), cssFont(font));
        }
    }
    widgets.announcer.attach(widgets.window);
}

// The browser focuses the control that the page's markup names as the page opens; where
// it has not, or the focus has left the window's controls, the first control takes it.
void focusFirstControl(FormWidgets& widgets, const WindowDescription& description) {
    const val active = dom::document()["activeElement"];
    if (!active.isNull() && !active.strictlyEquals(widgets.window) &&
        widgets.window.call<bool>("contains", active))
        return;
    for (std::size_t index : tabChain(description)) {
        val& element = widgets.controls[index].element;
        if (!widgets.controls[index].visible() || dom::hasAttribute(element, "disabled")) continue;
        element.call<void>("focus");
        return;
    }
}

}  // namespace frame
