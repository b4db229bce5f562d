#pragma once
// The start-up entry: a program's main hands its project description to start(), which never
// returns. It loads the window (controls, then Load), shows it, delivers events until the
// window is closed, and ends the process with status 0.

#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace frame {

// A binding with its handler already tied to the window it runs on.
struct BoundEvent {
    std::string_view object;
    Event event;
    std::function<void()> handler;
};

// Builds the window of form from its description, binds the events, runs Load and shows it.
// The caller keeps form alive for as long as the window lives.
void openForm(Form& form, std::string_view programName, const WindowDescription& window,
              std::vector<BoundEvent> bindings);

template <class Window>
std::vector<BoundEvent> bindEvents(Window& window, const ProjectDescription<Window>& project) {
    std::vector<BoundEvent> bound;
    for (const EventBinding<Window>& binding : project.bindings) {
        auto* handler = binding.handler;
        bound.push_back({binding.object, binding.event, [&window, handler] { handler(window); }});
    }
    return bound;
}

template <class Window>
void openForm(Window& window, const ProjectDescription<Window>& project) {
    openForm(window, project.name, project.window, bindEvents(window, project));
}

// Runs the application's event loop around the window that openWindow creates; returns the
// exit status once the window is closed.
int runProgram(std::string_view programName, int& argc, char** argv,
               const std::function<void()>& openWindow, const std::function<void()>& closeWindow);

template <class Window>
[[noreturn]] void start(const ProjectDescription<Window>& project, int argc, char** argv) {
    // Static, so that no unwinding of main's stack ends the window: in the browser main
    // leaves while the page's window lives on. Never destroyed by exit() either: Qt ends the
    // process with exit() from inside when it loses its display, and the window's widgets
    // must not be torn down after the platform under them has gone.
    static std::unique_ptr<Window>& window = *new std::unique_ptr<Window>;
    const int status = runProgram(
        project.name, argc, argv,
        [&] {
            window = std::make_unique<Window>();
            openForm(*window, project);
        },
        [&] { window.reset(); });
    std::exit(status);
}

}  // namespace frame
