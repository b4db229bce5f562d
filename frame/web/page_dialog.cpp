#include "frame/web/page_dialog.hpp"

#include <emscripten.h>

#include <string>

#include "frame/web/dom.hpp"

namespace frame {
namespace {

// Tab and Shift+Tab keep the focus on the dialog's one button: browsers would move it out of
// the page, and Firefox, coming back, onto the dialog element itself, which shows no focus.
// The page's own script does it, since the progress dialog answers while a handler is
// suspended and nothing may call into the compiled code then.
// clang-format off
EM_JS(void, frame_keep_tab_on_button, (const char* id), {
    const dialog = document.getElementById(UTF8ToString(id));
    dialog.addEventListener("keydown", (event) => {
        if (event.key !== "Tab") return;
        event.preventDefault();
        dialog.querySelector("button").focus();
    });
});
// clang-format on

}  // namespace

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
    frame_keep_tab_on_button(id);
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
