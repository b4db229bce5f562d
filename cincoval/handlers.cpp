// The handlers of cincoval, step for step: every press counts the value, adds it to the
// 16-bit sum and counts it when it is over 100; the fifth press shows the results and closes
// the input.

#include "cincoval/form1.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"

namespace cincoval {
namespace {

constexpr double threshold = 100;
constexpr double divisor = 5;
constexpr std::int16_t resultCount = 4;
constexpr std::int16_t one = 1;

std::string joined(frame::Value left, frame::Value number) {
    return frame::textOutOf(frame::joinTexts(left, frame::textOfNumber(number)));
}

}  // namespace

// Hides the result labels, whose stored caption is only "Label1", until the fifth press fills
// them. The average needs no reset, as that press writes it before reading it.
void Form_Load(Form1& form) {
    form.suma = 0;
    form.cantidad = 0;
    form.mayoresQue100 = 0;
    form.label("LsumaTotal").setVisible(false);
    form.label("Lpromedio").setVisible(false);
    form.label("LmayoresQue100").setVisible(false);
}

void Bsumador_Click(Form1& form) {
    form.cantidad = frame::addChecked(form.cantidad, one);
    const double valor = frame::numericValue(form.textBox("EBvalor").text());
    const double total = frame::addChecked(static_cast<double>(form.suma), valor);
    // The sum returns to a whole number at every press, not once at the end, so fractions never
    // build up: five entries of 0.4 leave it at 0.
    form.suma = frame::toInt16(total);
    const double comparado =
        frame::checkedDouble(frame::numericValue(form.textBox("EBvalor").text()));
    // Compares the value as typed, not its whole-number share of the sum: 100.4 counts as greater,
    // exactly 100 does not.
    if (comparado > threshold) form.mayoresQue100 = frame::addChecked(form.mayoresQue100, one);

    // First true at the fifth press, when the count reaches 5; disabling the button below then
    // keeps further clicks from adding to it.
    if (form.cantidad > resultCount) {
        // Divides the whole-number sum, so a sum of 7 gives 1.4.
        frame::storeSingle(form.promedio, static_cast<double>(form.suma) / divisor);
        form.textBox("EBvalor").setEnabled(false);
        form.label("LsumaTotal").setVisible(true);
        form.label("Lpromedio").setVisible(true);
        form.label("LmayoresQue100").setVisible(true);
        form.commandButton("Bsumador").setEnabled(false);
        form.label("LsumaTotal").setCaption(joined("Suma = ", form.suma));
        form.label("Lpromedio").setCaption(joined("Promedio = ", form.promedio));
        form.label("LmayoresQue100").setCaption(joined("Mayores que 100 = ", form.mayoresQue100));
    }

    // The prompt names the value to type next: after the first press the count is 1 and the label
    // asks for value 2.
    const std::int16_t siguiente = frame::addChecked(form.cantidad, one);
    const frame::Value prompt = frame::joinTexts("Valor ", frame::textOfNumber(siguiente));
    form.label("LValor").setCaption(frame::textOutOf(frame::joinTexts(prompt, ": ")));
}

}  // namespace cincoval
