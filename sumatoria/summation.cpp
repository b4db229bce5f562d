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

// Flattened, so that the counting loop and its body are one function with the running sum in
// a register; the compiler's own limits would leave the loop a call of its own.
[[gnu::flatten]] double summation(const frame::Value& a, const frame::Value& b, double x) {
    double suma = 0;
    // The counter i takes a, a + 1, ... while it is at most b.
    frame::countingLoop(a, b, step, [&](const frame::Value& i) {
        const double dosX = frame::addChecked(x, x);
        const frame::Value power = frame::variantPower(i, frame::Value(dosX));
        const frame::Value quotient = frame::variantDivide(power, frame::Value(x));
        suma = frame::variantToDouble(frame::variantAdd(frame::Value(suma), quotient));
    });
    return suma;
}

}  // namespace sumatoria
