#pragma once
// What a front end gives the frame: the few things that only a toolkit can do. The sequence
// that uses them, the same on every front end (opening a window, binding its events, Load,
// each handler under the one-handler-at-a-time guard with its error reported and its long
// work observed, the focus kept and what it showed announced), is written once, in
// open_and_run.cpp. A front end implements this class, its FormWidgets (the toolkit's objects
// behind a Form) and the handle API of controls.hpp, and returns its one instance from
// frontEnd().

#include <functional>
#include <memory>
#include <string_view>

#include "frame/forms/description.hpp"

namespace frame {

struct BoundEvent;
struct FormWidgets;
struct ReportedError;
class WorkObserver;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Reads the command line and readies the platform, then runs the event loop around the
    // window that openWindow opens and returns the exit status once it is closed; or returns
    // at once with the status of an answer given on the command line or a refusal.
    virtual int runEventLoop(std::string_view program, int& argc, char** argv,
                             const std::function<void()>& openWindow,
                             const std::function<void()>& closeWindow) = 0;

    // Builds the window of widgets and its controls from the description, not yet shown.
    virtual void buildWindow(FormWidgets& widgets, std::string_view program,
                             const WindowDescription& window) = 0;
    // Makes each click on the button that click names call runHandler(click); click lives as
    // long as the window.
    virtual void bindClick(FormWidgets& widgets, const BoundEvent& click) = 0;
    // Shows the window once Load has run, the first control that can take it having the focus.
    virtual void showWindow(FormWidgets& widgets, const WindowDescription& window) = 0;

    // A handler starts: only what it shows from here on is announced.
    virtual void startAnnouncing(FormWidgets& widgets) = 0;
    // The observer of a handler's long work, installed for as long as it lives. While the work
    // runs the window keeps answering (it repaints, moves, and its close box ends the
    // program), and after a second a progress dialog of the program shows how far the work
    // has come and lets the user stop it. The handler itself stays a plain function: the
    // runtime's loop calls the observer every few milliseconds (frame/runtime/long_work.hpp),
    // which gives the event loop a turn. Work that the user stops, with the dialog or by
    // closing the window, ends the handler where it was: the observer throws WorkCancelled,
    // which dispatch() ends without a message; what the handler changed before stays changed.
    virtual std::unique_ptr<WorkObserver> observeWork(FormWidgets& widgets) = 0;
    // The handler has returned: what it printed drawn, ...
    virtual void finishPrinting(FormWidgets& widgets) = 0;
    // ... the focus given to the window where the handler left it on no control that can
    // hold it, ...
    virtual void keepFocusInWindow(FormWidgets& widgets) = 0;
    // ... and, when it ran to its end, what it showed announced to screen readers.
    virtual void announce(FormWidgets& widgets, bool completed) = 0;

    // The modal message of an error that stopped a handler, when no reporter is installed.
    virtual void showErrorMessage(const ReportedError& report) = 0;
};

// The front end the program is built with.
FrontEnd& frontEnd();

}  // namespace frame
