// The error message on the page: a modal dialog named by the program, holding the Spanish
// message and one button "Aceptar" with the focus. Enter presses the button, Escape cancels
// the dialog; either way it closes and the focus goes back where it was.

#include <emscripten/bind.h>

#include "frame/forms/error_reporting.hpp"
#include "frame/forms/web/dom.hpp"

namespace frame {
namespace {

using emscripten::val;

struct ErrorDialog {
    val dialog = val::undefined();
    val title = val::undefined();
    val message = val::undefined();
    val button = val::undefined();
    val returnFocus = val::null();
};

ErrorDialog& errorDialog() {
    static ErrorDialog parts;
    return parts;
}

// The focus goes back where it was; when that control can no longer take it (the handler
// disabled or hid it), to the window.
void dialogClosed(val /*event*/) {
    ErrorDialog& parts = errorDialog();
    if (!parts.returnFocus.isNull() && parts.returnFocus["isConnected"].as<bool>())
        parts.returnFocus.call<void>("focus");
    parts.returnFocus = val::null();
    if (dom::document()["activeElement"].strictlyEquals(dom::document()["body"])) {
        val window = dom::document().call<val>("getElementById", std::string("frame-window"));
        if (!window.isNull()) window.call<void>("focus");
    }
}

void pressAceptar(val /*event*/) { errorDialog().dialog.call<void>("close"); }

EMSCRIPTEN_BINDINGS(frame_error_dialog) {
    emscripten::function("frameErrorDialogClosed", &dialogClosed);
    emscripten::function("frameErrorDialogAceptar", &pressAceptar);
}

void listen(val& target, const char* event, const char* function) {
    target.call<void>("addEventListener", std::string(event), val::module_property(function));
}

void createDialog(ErrorDialog& parts) {
    parts.dialog = dom::create("dialog");
    parts.dialog.set("id", "frame-error");
    parts.dialog.set("className", "frame-error");
    dom::setAttribute(parts.dialog, "aria-labelledby", "frame-error-title");
    dom::setAttribute(parts.dialog, "aria-describedby", "frame-error-message");
    parts.title = dom::create("h2");
    parts.title.set("id", "frame-error-title");
    parts.message = dom::create("p");
    parts.message.set("id", "frame-error-message");
    parts.button = dom::create("button");
    parts.button.set("type", "button");
    parts.button.set("textContent", "Aceptar");
    for (val* part : {&parts.title, &parts.message, &parts.button})
        parts.dialog.call<void>("appendChild", *part);
    dom::document()["body"].call<void>("appendChild", parts.dialog);
    listen(parts.button, "click", "frameErrorDialogAceptar");
    listen(parts.dialog, "close", "frameErrorDialogClosed");
}

}  // namespace

void showErrorMessage(const ReportedError& report) {
    ErrorDialog& parts = errorDialog();
    if (parts.dialog.isUndefined()) createDialog(parts);
    parts.title.set("textContent", report.program);
    parts.message.set("textContent", report.message);
    if (parts.dialog["open"].as<bool>()) return;
    parts.returnFocus = dom::document()["activeElement"];
    parts.dialog.call<void>("showModal");
    parts.button.call<void>("focus");
}

}  // namespace frame
