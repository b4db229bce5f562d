// The handler of cimaval, step for step: each box is read once, in order, and rounded to
// single precision before any comparison; strictly greater wins, so a tie keeps the earlier
// box. The rounding raises nothing: beyond the single range a value is an infinity of its sign.

#include "cimaval/form1.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"

namespace cimaval {
namespace {

float singleValueOf(Form1& form, std::string_view box) {
    return frame::toSingle(frame::numericValue(form.textBox(box).text()));
}

}  // namespace

void Command1_Click(Form1& form) {
    const float valor1 = singleValueOf(form, "EBvalor1");
    const float valor2 = singleValueOf(form, "EBvalor2");
    const float valor3 = singleValueOf(form, "EBvalor3");
    const float valor4 = singleValueOf(form, "EBvalor4");

    float mayor = valor1;
    if (valor2 > mayor) mayor = valor2;
    if (valor3 > mayor) mayor = valor3;
    if (valor4 > mayor) mayor = valor4;

    form.textBox("EBmayor").setText(frame::textOutOf(frame::textOfNumber(frame::Value(mayor))));
}

}  // namespace cimaval
