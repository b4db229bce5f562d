#pragma once
// Turns a window description into page elements; see build_page.cpp.

#include "frame/forms/description.hpp"
#include "frame/web/form_widgets.hpp"

namespace frame {

void buildPage(FormWidgets& widgets, const WindowDescription& description);
// Gives the focus to the first control of the tab chain, as a window does when it opens.
void focusFirstControl(FormWidgets& widgets, const WindowDescription& description);

}  // namespace frame
