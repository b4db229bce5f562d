#pragma once
// The turns that long work gives the page (work_progress.cpp): the page's script behind
// Module.frameTurn(), which resolves once the browser has had its turn.

namespace frame {

// Puts Module.frameTurn in place, once per page.
void installPageTurns();

}  // namespace frame
