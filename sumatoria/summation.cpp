// The loop of the summation, step for step: each pass forms 2x anew, raises i to it, divides
// by x and adds the quotient to the running sum, every operation on tagged values and checked.

#include "sumatoria/summation.hpp"

#include <cstdint>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/counting_loop.hpp"

namespace sumatoria {
namespace {

// The loop's step: the constant 1, a 16-bit integer.
const frame::Value step(std::int16_t{1});

}  // namespace

double summation(const frame::Value& a, const frame::Value& b, double x) {
    double suma = 0;
    const auto pass = [&suma, x](const frame::Value& i) {
        const double dosX = frame::addChecked(x, x);
        const frame::Value power = frame::variantPower(i, frame::Value(dosX));
        const frame::Value quotient = frame::variantDivide(power, frame::Value(x));
        suma = frame::variantToDouble(frame::variantAdd(frame::Value(suma), quotient));
    };
    // The counter i takes a, a + 1, ... while it is at most b; a pass changes only suma.
    frame::countingLoop(a, b, step, suma, pass);
    return suma;
}

}  // namespace sumatoria
