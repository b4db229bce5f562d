#pragma once
// The start-up entry: a program's main hands its project description to start(), which never
// returns. It loads the window (controls, then Load), shows it, delivers events until the
// window is closed, and ends the process with status 0. The sequence itself is the same on
// every front end (open_and_run.cpp); what only a toolkit can do comes from its FrontEnd.

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/forms/description.hpp"
#include "frame/forms/error_reporting.hpp"
#include "frame/forms/form.hpp"
#include "frame/forms/front_end.hpp"

namespace frame {

template <class Window>
std::vector<BoundEvent> bindEvents(Window& window, const ProjectDescription<Window>& project) {
    std::vector<BoundEvent> bound;
    Form& form = window;
    for (const EventBinding<Window>& binding : project.bindings) {
        const auto handler = reinterpret_cast<AnyHandler>(binding.handler);
        bound.push_back({binding.object,
                         binding.event,
                         &form,
                         {&ProgramHandler<Window>::call, static_cast<void*>(&form), handler}});
    }
    return bound;
}

// Builds the window of form from its description, binds the events, runs Load and shows it.
// The caller keeps form alive for as long as the window lives.
void openForm(Form& form, std::string_view programName, const WindowDescription& window,
              std::vector<BoundEvent> bindings);

template <class Window>
void openForm(Window& window, const ProjectDescription<Window>& project) {
    openForm(window, project.name, project.window, bindEvents(window, project));
}

// Runs a bound event's handler as the frame runs every handler: refused while another runs,
// its error reported, its long work observed unless observed is false (Load); once it has
// returned, what it printed drawn, the focus kept in the window and what it showed announced.
// Never inlined into openForm, so that it has two callers in the page's build and stays a
// function of its own there: the page names it among those that long work suspends.
[[gnu::noinline]] void runHandler(const BoundEvent& event, bool observed = true);

template <class Window>
[[noreturn]] void start(const ProjectDescription<Window>& project, int argc, char** argv) {
    // Static, so that no unwinding of main's stack ends the window: in the browser main
    // leaves while the page's window lives on. Never destroyed by exit() either: Qt ends the
    // process with exit() from inside when it loses its display, and the window's widgets
    // must not be torn down after the platform under them has gone.
    static std::unique_ptr<Window>& window = *new std::unique_ptr<Window>;
    const int status = frontEnd().runEventLoop(
        project.name, argc, argv,
        [&] {
            window = std::make_unique<Window>();
            openForm(*window, project);
        },
        [&] { window.reset(); });
    std::exit(status);
}

}  // namespace frame
