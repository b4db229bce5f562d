#pragma once
// Checked arithmetic on the handlers' plain numbers. Integer results outside their type raise
// the overflow error; floating-point results are checked by looking at them (never at the
// processor's status flags): a finite operation giving an infinity is an overflow, a NaN from
// non-NaN operands is invalid, finite nonzero / 0 is a division by zero, 0 / 0 is invalid.
// An operation on an infinity that gives an infinity raises nothing.

#include <cstdint>

#include "errors.hpp"
#include "float_check.hpp"

namespace frame {

// Convert to 16-bit integer: round to nearest, ties to even; outside -32768..32767, an
// infinity or a NaN raises the overflow error.
std::int16_t toInt16(double value);

// Checked double: the value itself when finite; an infinity raises the floating-point error
// (overflow), a NaN the floating-point error (invalid).
double checkedDouble(double value);

std::int16_t addChecked(std::int16_t left, std::int16_t right);
std::int32_t addChecked(std::int32_t left, std::int32_t right);

// Double operations with the floating-point check of the result. Inline, because the
// summation's loop doubles x on every pass.
inline double addChecked(double left, double right) { return detail::checkedSum(left, right); }
inline double divideChecked(double left, double right) {
    return detail::checkedQuotient(left, right);
}
// Power in double precision: 0 to a negative power is a division by zero, a negative base with
// an exponent that is not whole is invalid, a result beyond the double range an overflow.
inline double powerChecked(double base, double exponent) {
    return detail::checkedPower(base, exponent);
}

// Rounds a double to the nearest single (IEEE 754, to nearest); beyond the single range it is
// an infinity of its sign. Raises nothing.
float toSingle(double value) noexcept;

// Stores value into target rounded to single, then checks the store: a finite value that
// rounded to an infinity raises the floating-point error (overflow), with target already
// holding the infinity. A NaN from a non-NaN value cannot arise; an infinite value stores an
// infinity without error.
void storeSingle(float& target, double value);

}  // namespace frame
