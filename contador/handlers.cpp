// The handler of contador, step for step: the values 0, 5, ..., 2000 are summed and printed,
// a line ending after every value whose successor is a multiple of 100, and then the sum.

#include "contador/form1.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/value.hpp"

namespace contador {
namespace {

constexpr std::int32_t limite = 2000;
constexpr std::int32_t paso = 5;
constexpr std::int32_t porLinea = 100;  // twenty values of step 5 to a line

}  // namespace

void Bcorre_Click(Form1& form) {
    std::int32_t suma = 0;
    std::int32_t valor = 0;
    while (!(valor > limite)) {
        suma = frame::addChecked(suma, valor);
        form.pictureBox("PicResultados").print(printLists::number, {valor});
        // The test looks at the next value, so a line ends after 95, 195, ..., 1995.
        if (frame::addChecked(valor, paso) % porLinea == 0)
            form.pictureBox("PicResultados").print(printLists::lineBreak, {frame::Value{}});
        valor = frame::addChecked(valor, paso);
    }
    form.pictureBox("PicResultados").print(printLists::closing, {""});
    form.pictureBox("PicResultados").print(printLists::sumLabel, {"suma = "});
    form.pictureBox("PicResultados").print(printLists::sum, {suma});
}

}  // namespace contador
