// Opening a window and running its handlers, the same on every front end; what only the
// toolkit can do comes from the front end (front_end.hpp).

#include "frame/forms/error_reporting.hpp"
#include "frame/forms/front_end.hpp"
#include "frame/forms/start.hpp"
#include "frame/runtime/long_work.hpp"

namespace frame {

void runHandler(const BoundEvent& event, bool observed) {
    // Refused before anything of the handler that runs is touched (see dispatch()).
    if (handlerRunning()) return;
    FrontEnd& front = frontEnd();
    FormWidgets& widgets = event.form->widgets();
    front.startAnnouncing(widgets);
    bool completed = false;
    {
        const std::unique_ptr<WorkObserver> observer =
            observed ? front.observeWork(widgets) : nullptr;
        completed = dispatch(event.form->programName(), event.handler);
    }
    front.finishPrinting(widgets);
    front.keepFocusInWindow(widgets);
    front.announce(widgets, completed);
}

void openForm(Form& form, std::string_view programName, const WindowDescription& window,
              std::vector<BoundEvent> bindings) {
    FrontEnd& front = frontEnd();
    FormWidgets& widgets = form.widgets();
    form.opened(programName, std::move(bindings));
    front.buildWindow(widgets, programName, window);
    for (const BoundEvent& event : form.boundEvents()) {
        if (event.event == Event::Click) front.bindClick(widgets, event);
    }
    // Load runs once, after the controls exist and before the window is first shown, so what
    // it hides is never seen. It runs straight through: with nothing of the window shown,
    // there is nothing for its long work to keep answering.
    for (const BoundEvent& event : form.boundEvents()) {
        if (event.event == Event::Load) runHandler(event, false);
    }
    front.showWindow(widgets, window);
}

}  // namespace frame
