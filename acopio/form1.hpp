#pragma once
// acopio: adds up the values entered one at a time into a single-precision total; a value of
// 0 shows the total, and the values entered after it go on adding to the same total.

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace acopio {

struct Form1 : frame::Form {
    float suma = 0;  // running total, rounded to single precision at every addition
};

void Form_Load(Form1& form);
void Bsuma_Click(Form1& form);

extern const frame::ProjectDescription<Form1> project;

}  // namespace acopio
