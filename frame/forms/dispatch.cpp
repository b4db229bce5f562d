// Event dispatch and the error reporter, the same on every front end; only the message box
// itself (FrontEnd::showErrorMessage) is the front end's.

#include "frame/forms/error_reporting.hpp"
#include "frame/forms/front_end.hpp"
#include "frame/runtime/long_work.hpp"

namespace frame {
namespace {

ErrorReporter& installedReporter() {
    static ErrorReporter reporter;
    return reporter;
}

void report(const ReportedError& error) {
    if (installedReporter()) {
        installedReporter()(error);
    } else {
        frontEnd().showErrorMessage(error);
    }
}

bool running = false;

void callFunction(void* function, AnyHandler /*unused*/) {
    (*static_cast<const std::function<void()>*>(function))();
}

}  // namespace

void setErrorReporter(ErrorReporter reporter) { installedReporter() = std::move(reporter); }

bool handlerRunning() { return running; }

bool dispatch(std::string_view program, const HandlerCall& handler) {
    // A press that arrives meanwhile from anywhere (an accessibility client's action, an event
    // queued before the box opened, one delivered while the handler lets the window answer)
    // is dropped.
    if (running) return false;
    running = true;
    const struct Done {
        ~Done() { running = false; }
    } done;
    const std::string name(program);
    try {
        handler.call(handler.target, handler.handler);
        return true;
    } catch (const WorkCancelled&) {
        // The user stopped the handler's long work: nothing to report, and the window goes on
        // as before.
    } catch (const RuntimeError& error) {
        report({name, error.what(), error});
    } catch (const std::exception& error) {
        std::string message = "Error interno: ";
        message += error.what();
        report({name, message, std::nullopt});
    }
    return false;
}

bool dispatch(std::string_view program, const std::function<void()>& handler) {
    return dispatch(program, {&callFunction, const_cast<std::function<void()>*>(&handler), {}});
}

}  // namespace frame
