// The error message on the page: a modal dialog named by the program, holding the Spanish
// message and one button "Aceptar" with the focus. Enter presses the button, Escape cancels
// the dialog; either way it closes and the focus goes back where it was.

#include <emscripten/bind.h>

#include "frame/forms/error_reporting.hpp"
#include "frame/web/dom.hpp"
#include "frame/web/front_end.hpp"
#include "frame/web/page_dialog.hpp"

namespace frame {
namespace {

using emscripten::val;

PageDialog& errorDialog() {
    static PageDialog dialog;
    return dialog;
}

void dialogClosed(val /*event*/) { errorDialog().restoreFocus(); }

void pressAceptar(val /*event*/) { errorDialog().dialog.call<void>("close"); }

EMSCRIPTEN_BINDINGS(frame_error_dialog) {
    emscripten::function("frameErrorDialogClosed", &dialogClosed);
    emscripten::function("frameErrorDialogAceptar", &pressAceptar);
}

}  // namespace

void PageFrontEnd::showErrorMessage(const ReportedError& report) {
    PageDialog& parts = errorDialog();
    if (!parts.built()) {
        parts.build("frame-error", "Aceptar");
        dom::listen(parts.button, "click", "frameErrorDialogAceptar");
        dom::listen(parts.dialog, "close", "frameErrorDialogClosed");
    }
    parts.title.set("textContent", report.program);
    parts.line.set("textContent", report.message);
    if (parts.dialog["open"].as<bool>()) return;
    parts.open();
}

}  // namespace frame
