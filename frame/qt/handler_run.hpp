#pragma once
// How the frame runs every bound handler: errors reported as dispatch() does, and once the
// handler has returned, what it printed drawn, the focus kept in the window and what it showed
// announced to screen readers.

#include <functional>

#include "frame/qt/form_widgets.hpp"

namespace frame {

void runHandler(FormWidgets& widgets, const std::function<void()>& handler);

}  // namespace frame
