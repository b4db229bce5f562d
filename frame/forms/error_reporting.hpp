#pragma once
// How an error that stopped a handler reaches the user: by default a modal message box over
// the window, titled with the program's name, with the error's Spanish message (the front
// end's showErrorMessage). Tests put a reporter of their own in its place to see each error
// without a dialog.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/forms/bound_event.hpp"
#include "frame/runtime/errors.hpp"

namespace frame {

struct ReportedError {
    std::string program;
    std::string message;
    // The runtime's error; empty for any other std::exception, which is reported just the
    // same, so that no failure a handler meets brings the program down.
    std::optional<RuntimeError> error;
};

using ErrorReporter = std::function<void(const ReportedError&)>;

// Replaces the reporter; an empty function restores the message box.
void setErrorReporter(ErrorReporter reporter);

// Runs a handler; an error it raises stops it where raised and is reported, and long work
// that the user stops ends it without a report. True when the handler ran to its end. One
// handler runs at a time, its message box included: while one runs, or the box of its error
// is open, a dispatch runs nothing and returns false at once. Only what is thrown that is no
// std::exception (and no WorkCancelled) is let through, the guard released: that is no
// failure of a handler's that the user could be told of, but a fault of the process.
bool dispatch(std::string_view program, const HandlerCall& handler);
// The same for any function, for the frame's tests.
bool dispatch(std::string_view program, const std::function<void()>& handler);

// Whether a handler is running, or the message box of its error is open.
bool handlerRunning();

}  // namespace frame
