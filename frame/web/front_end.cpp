// Start-up in the browser: the page is built from the description, the buttons' clicks are
// bound to their handlers, Load runs, and the first control takes the focus. main then
// returns to the browser with the runtime kept alive, and every later event comes in through
// frame_click, whose handler runs with its long work observed (work_progress.cpp).

#include <emscripten.h>

#include <utility>
#include <vector>

#include "frame/forms/start.hpp"
#include "frame/web/build_page.hpp"
#include "frame/web/dom.hpp"
#include "frame/web/front_end.hpp"

namespace frame {
namespace {

using emscripten::val;

std::vector<const BoundEvent*>& boundClicks() {
    static std::vector<const BoundEvent*> clicks;
    return clicks;
}

}  // namespace

FrontEnd& frontEnd() {
    static PageFrontEnd page;
    return page;
}

}  // namespace frame

// The listener of every bound click, called from the page with the click's index. A plain
// export, so that the way from the page into a handler, which long work suspends, is named
// by the frame (web_page.cmake). While a handler's long work gives the page a turn no click
// reaches here (work_progress.cpp).
extern "C" EMSCRIPTEN_KEEPALIVE void frame_click(int index) {
    frame::runHandler(*frame::boundClicks().at(static_cast<std::size_t>(index)));
}

namespace frame {

int PageFrontEnd::runEventLoop(std::string_view, int&, char**,
                               const std::function<void()>& openWindow,
                               const std::function<void()>&) {
    openWindow();
    // The page's window lives as long as the page: main leaves without ending the runtime.
    emscripten_exit_with_live_runtime();
}

void PageFrontEnd::buildWindow(FormWidgets& widgets, std::string_view program,
                               const WindowDescription& window) {
    widgets.programName = std::string(program);
    buildPage(widgets, window);
}

// The listener is bound to the click's index; the event itself tells nothing more.
void PageFrontEnd::bindClick(FormWidgets& widgets, const BoundEvent& click) {
    ControlEntry& button = widgets.find(click.object, ControlKind::CommandButton, "Click");
    const int index = static_cast<int>(boundClicks().size());
    boundClicks().push_back(&click);
    val listener = val::module_property("_frame_click").call<val>("bind", val::null(), index);
    button.element.call<void>("addEventListener", std::string("click"), listener);
}

void PageFrontEnd::showWindow(FormWidgets& widgets, const WindowDescription& window) {
    focusFirstControl(widgets, window);
    dom::removeAttribute(widgets.window, "aria-busy");
    dom::setAttribute(widgets.window, "data-ready", "true");
}

// The page notes what every handler shows, and each announcement takes what was noted.
void PageFrontEnd::startAnnouncing(FormWidgets& /*widgets*/) {}

void PageFrontEnd::finishPrinting(FormWidgets& widgets) { widgets.finishPrinting(); }

// A handler that disables or hides the control holding the focus leaves the focus on the
// page's body (at once or at the next rendering), where a screen reader has nothing to go on
// from; the window takes it then. Other handlers leave the focus where it was, and are not
// followed by the look at the focused control, which would have the browser bring the page's
// style and layout up to date in the middle of the press.
void PageFrontEnd::keepFocusInWindow(FormWidgets& widgets) {
    if (!std::exchange(widgets.focusMayBeLost, false)) return;
    const val active = dom::document()["activeElement"];
    const bool lost = active.isNull() || active.strictlyEquals(dom::document()["body"]) ||
                      active.call<bool>("matches", std::string(":disabled")) ||
                      !active.call<bool>("checkVisibility");
    if (lost) widgets.window.call<void>("focus");
}

void PageFrontEnd::announce(FormWidgets& widgets, bool completed) { widgets.announce(completed); }

}  // namespace frame
