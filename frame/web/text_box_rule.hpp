#pragma once
// What a page's text box holds, kept as every front end keeps it (frame/forms/
// text_box_contents.hpp) whatever the browser does with a paste, a drop or a typed text: the
// characters a box leaves out taken out, and an edit whose result would not fit refused whole.

#include <emscripten/val.h>

namespace frame {

void keepTextBoxRule(const emscripten::val& box);

}  // namespace frame
