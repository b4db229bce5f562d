#pragma once
// sumatoria: takes a, b and x in three text boxes and, at each press of its button, shows the
// sum of i^(2x) / x for i = a, a + 1, ... as long as i is at most b. It keeps no state from one
// press to the next.

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace sumatoria {

// The window has no form-level variables; every value lives only during a press.
struct Form1 : frame::Form {};

void Csuma_Click(Form1& form);

extern const frame::ProjectDescription<Form1> project;

}  // namespace sumatoria
