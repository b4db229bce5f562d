#pragma once
// Long work in a handler: while it runs the window keeps answering (it repaints, moves, and
// its close box ends the program), and after a second a progress dialog of the program shows
// how far the work has come and lets the user stop it. The handler itself stays a plain
// function: the runtime's loop calls the frame back every few milliseconds, and the frame
// then gives the event loop a slice of time (see frame/runtime/long_work.hpp).

#include <functional>

namespace frame {

struct FormWidgets;

// Runs handler, the dispatch of an event of the window of widgets, with its long work
// observed. Work that the user stops, with the dialog or by closing the window, ends the
// handler where it was: the observer throws WorkCancelled, which dispatch() ends without a
// message; what the handler changed before stays changed.
void runObservingWork(FormWidgets& widgets, const std::function<void()>& handler);

}  // namespace frame
