#pragma once
// cimaval: takes four values in four text boxes and, at each press of its button, shows the
// largest of them as a single-precision number. It keeps no state from one press to the next.

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace cimaval {

// The window has no form-level variables; every value lives only during a press.
struct Form1 : frame::Form {};

void Command1_Click(Form1& form);

extern const frame::ProjectDescription<Form1> project;

}  // namespace cimaval
