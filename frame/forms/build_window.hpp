#pragma once
// Turns a window description into widgets; see build_window.cpp.

#include "frame/forms/description.hpp"
#include "frame/qt/form_widgets.hpp"

namespace frame {

void buildWindow(FormWidgets& widgets, const WindowDescription& description);

}  // namespace frame
