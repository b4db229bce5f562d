#include "frame/web/page_dialog.hpp"

#include <emscripten.h>

#include <string>

#include "frame/web/dom.hpp"

namespace frame {
namespace {

// Tab and Shift+Tab keep the focus on the dialog's one button: browsers would move it out of
// the page, and Firefox, coming back, onto the dialog element itself, which shows no focus.
// Escape closes the dialog, as it closes a modal one, and a click on its title or line leaves
// the focus on the button, where Enter and Escape reach the dialog. The page's own script does
// it, since the progress dialog answers while a handler is suspended and nothing may call into
// the compiled code then.
// clang-format off
EM_JS(void, frame_keep_keys_in_dialog, (const char* id), {
    const dialog = document.getElementById(UTF8ToString(id));
    dialog.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            dialog.close();
        } else if (event.key === "Tab") {
            event.preventDefault();
            dialog.querySelector("button").focus();
        }
    });
    dialog.addEventListener("mousedown", (event) => {
        if (event.target.localName !== "button") event.preventDefault();
    });
});

// The window's input dropped on its way down to its controls: clicks, keys and edits.
EM_JS(void, frame_drop_window_input, (bool drop), {
    const window = document.getElementById("frame-window");
    if (!window) return;
    if (!Module.frameDropInput) {
        Module.frameDropInput = (event) => { event.preventDefault(); event.stopPropagation(); };
    }
    for (const type of ["keydown", "keyup", "keypress", "beforeinput", "paste", "cut", "drop",
                        "mousedown", "mouseup", "click", "dblclick", "auxclick", "contextmenu",
                        "pointerdown"]) {
        if (drop) window.addEventListener(type, Module.frameDropInput, true);
        else window.removeEventListener(type, Module.frameDropInput, true);
    }
});

// The dialog opens as a plain one over the window, whose input is dropped while it is open,
// and its button takes the focus. Opened modal, or over a window made inert, it would have the
// browsers take the window out of the accessibility tree with the control that had the focus,
// before the screen reader hears of the focus on the button: Firefox's then finds itself
// inside the dialog already and says only the button, and Chromium's says nothing of the
// dialog at all. Opened this way, the focus moves from the window into the dialog, and the
// screen reader says the dialog's name and description, then its button. The live region is
// emptied first, but for the blank line the next notice fills, so that nothing it said before
// can be read again as new.
EM_JS(void, frame_open_dialog, (const char* id), {
    const dialog = document.getElementById(UTF8ToString(id));
    const region = document.getElementById("frame-announcements");
    if (region) region.replaceChildren(Module.frameBlankLine());
    dialog.show();
    dialog.querySelector("button").focus();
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
    frame_keep_keys_in_dialog(id);
}

void PageDialog::open() {
    returnFocus = dom::document()["activeElement"];
    holdWindowInput(true);
    frame_open_dialog(dialog["id"].as<std::string>().c_str());
}

void holdWindowInput(bool hold) { frame_drop_window_input(hold); }

void PageDialog::restoreFocus() {
    holdWindowInput(false);
    if (!returnFocus.isNull() && returnFocus["isConnected"].as<bool>())
        returnFocus.call<void>("focus");
    returnFocus = val::null();
    if (dom::document()["activeElement"].strictlyEquals(dom::document()["body"])) {
        val window = dom::document().call<val>("getElementById", std::string("frame-window"));
        if (!window.isNull()) window.call<void>("focus");
    }
}

}  // namespace frame
