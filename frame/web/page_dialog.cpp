#include "frame/web/page_dialog.hpp"

#include <string>

#include "frame/web/dom.hpp"

namespace frame {

using emscripten::val;

void PageDialog::build(const char* id, const char* buttonCaption, val extra) {
    const std::string prefix(id);
    dialog = dom::create("dialog");
    dialog.set("id", prefix);
    dialog.set("className", "frame-dialog");
    dom::setAttribute(dialog, "aria-labelledby", prefix + "-title");
    dom::setAttribute(dialog, "aria-describedby", prefix + "-line");
    title = dom::create("h2");
    title.set("id", prefix + "-title");
    line = dom::create("p");
    line.set("id", prefix + "-line");
    button = dom::create("button");
    button.set("type", "button");
    button.set("textContent", std::string(buttonCaption));
    dialog.call<void>("appendChild", title);
    dialog.call<void>("appendChild", line);
    if (!extra.isUndefined()) dialog.call<void>("appendChild", extra);
    dialog.call<void>("appendChild", button);
    dom::document()["body"].call<void>("appendChild", dialog);
}

void PageDialog::open() {
    returnFocus = dom::document()["activeElement"];
    dialog.call<void>("showModal");
    button.call<void>("focus");
}

void PageDialog::restoreFocus() {
    if (!returnFocus.isNull() && returnFocus["isConnected"].as<bool>())
        returnFocus.call<void>("focus");
    returnFocus = val::null();
    if (dom::document()["activeElement"].strictlyEquals(dom::document()["body"])) {
        val window = dom::document().call<val>("getElementById", std::string("frame-window"));
        if (!window.isNull()) window.call<void>("focus");
    }
}

}  // namespace frame
