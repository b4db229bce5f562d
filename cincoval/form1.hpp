#pragma once
// cincoval: takes five values one at a time, then shows their sum, their average and how many
// were greater than 100, and takes no more input.

#include <cstdint>

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace cincoval {

struct Form1 : frame::Form {
    std::int16_t suma = 0;           // running sum, a 16-bit integer after every press
    std::int16_t cantidad = 0;       // values entered so far
    float promedio = 0;              // the average, written at the fifth press
    std::int16_t mayoresQue100 = 0;  // values greater than 100
};

void Form_Load(Form1& form);
void Bsumador_Click(Form1& form);

extern const frame::ProjectDescription<Form1> project;

}  // namespace cincoval
