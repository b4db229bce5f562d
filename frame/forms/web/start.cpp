// Start-up in the browser: the page is built from the description, the buttons' clicks are
// bound to their handlers, Load runs, and the first control takes the focus. main then
// returns to the browser with the runtime kept alive, and every later event comes in through
// frameClick, whose handler runs with its long work observed (work_progress.cpp); Load's runs
// straight through, before the page is shown.

#include "frame/forms/start.hpp"

#include <emscripten.h>
#include <emscripten/bind.h>

#include "frame/forms/error_reporting.hpp"
#include "frame/web/build_page.hpp"
#include "frame/web/dom.hpp"
#include "frame/forms/work_progress.hpp"

namespace frame {
namespace {

using emscripten::val;

struct BoundClick {
    FormWidgets* widgets;
    std::function<void()> handler;
};

std::vector<BoundClick>& boundClicks() {
    static std::vector<BoundClick> clicks;
    return clicks;
}

// A handler that disables or hides the control holding the focus leaves the focus on the
// page's body (at once or at the next rendering), where a screen reader has nothing to go on
// from; the window takes it then.
void keepFocusInWindow(FormWidgets& widgets) {
    const val active = dom::document()["activeElement"];
    const bool lost = active.isNull() || active.strictlyEquals(dom::document()["body"]) ||
                      active.call<bool>("matches", std::string(":disabled")) ||
                      !active.call<bool>("checkVisibility");
    if (lost) widgets.window.call<void>("focus");
}

void finishRun(FormWidgets& widgets, bool completed) {
    widgets.handlerReturned(completed);
    keepFocusInWindow(widgets);
}

// The listener is bound to the click's index; the event itself tells nothing more. While a
// handler's long work gives the page a turn no click reaches here (work_progress.cpp).
void frameClick(int index, val /*event*/) {
    BoundClick& click = boundClicks().at(static_cast<std::size_t>(index));
    bool completed = false;
    runObservingWork(*click.widgets,
                     [&] { completed = dispatch(click.widgets->programName, click.handler); });
    finishRun(*click.widgets, completed);
}

EMSCRIPTEN_BINDINGS(frame_start) { emscripten::function("frameClick", &frameClick); }

void connectClick(FormWidgets& widgets, const BoundEvent& event) {
    ControlEntry& button = widgets.find(event.object, ControlKind::CommandButton, "Click");
    const int index = static_cast<int>(boundClicks().size());
    boundClicks().push_back({&widgets, event.handler});
    val listener = val::module_property("frameClick").call<val>("bind", val::null(), index);
    button.element.call<void>("addEventListener", std::string("click"), listener);
}

}  // namespace

void openForm(Form& form, std::string_view programName, const WindowDescription& window,
              std::vector<BoundEvent> bindings) {
    FormWidgets& widgets = form.widgets();
    widgets.programName = std::string(programName);
    buildPage(widgets, window);

    for (const BoundEvent& event : bindings) {
        if (event.event == Event::Click) connectClick(widgets, event);
    }
    // Load runs once, after the controls exist and before the page is ready, so what it hides
    // is never seen.
    for (const BoundEvent& event : bindings) {
        if (event.event == Event::Load)
            finishRun(widgets, dispatch(widgets.programName, event.handler));
    }
    focusFirstControl(widgets, window);
    widgets.window.call<void>("removeAttribute", std::string("aria-busy"));
    widgets.window.call<void>("setAttribute", std::string("data-ready"), std::string("true"));
}

int runProgram(std::string_view, int&, char**, const std::function<void()>& openWindow,
               const std::function<void()>&) {
    openWindow();
    // The page's window lives as long as the page: main leaves without ending the runtime.
    emscripten_exit_with_live_runtime();
}

}  // namespace frame
