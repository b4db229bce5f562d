// The handlers of acopio, step for step. The test for 0 is made on the double, before any
// rounding, so -0 counts as 0 and 1E-50 does not; a value that is not 0 is read again, added
// in double precision and stored rounded to single, and a store that overflows the single
// range raises the floating-point error with the infinity already in suma.

#include "acopio/form1.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"

namespace acopio {
namespace {

constexpr double zero = 0.0;

}  // namespace

void Form_Load(Form1& form) {
    form.suma = 0;
    form.label("Lresultado").setVisible(false);
}

void Bsuma_Click(Form1& form) {
    const double entrada =
        frame::checkedDouble(frame::numericValue(form.textBox("EBvalor").text()));
    if (entrada != zero) {
        const double valor = frame::numericValue(form.textBox("EBvalor").text());
        frame::storeSingle(form.suma, frame::addChecked(static_cast<double>(form.suma), valor));
    } else {
        form.label("Lresultado").setVisible(true);
        const frame::Value texto = frame::joinTexts("Suma = ", frame::textOfNumber(form.suma));
        form.label("Lresultado").setCaption(frame::textOutOf(texto));
    }
}

}  // namespace acopio
