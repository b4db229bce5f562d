// The handler of sumatoria, step for step: the three texts are read once, in the order EBx,
// EBb, EBa; the summation runs over them; EBsuma is written only once the loop has finished,
// so a press stopped by an error leaves it as it was.

#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"
#include "sumatoria/form1.hpp"
#include "sumatoria/summation.hpp"

namespace sumatoria {

void Csuma_Click(Form1& form) {
    const double x = frame::numericValue(form.textBox("EBx").text());
    const frame::Value b(frame::numericValue(form.textBox("EBb").text()));
    const frame::Value a(frame::numericValue(form.textBox("EBa").text()));

    // The running sum starts at 0 inside the summation, at every press.
    const double suma = summation(a, b, x);

    form.textBox("EBsuma").setText(frame::textOutOf(frame::textOfNumber(frame::Value(suma))));
}

}  // namespace sumatoria
