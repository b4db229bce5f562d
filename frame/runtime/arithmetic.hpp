#pragma once
// Checked arithmetic on the handlers' plain numbers. Integer results outside their type raise
// the overflow error; floating-point results are checked by looking at them (never at the
// processor's status flags): a finite operation giving an infinity is an overflow, a NaN from
// non-NaN operands is invalid, finite nonzero / 0 is a division by zero, 0 / 0 is invalid.
// An operation on an infinity that gives an infinity raises nothing.
//
// A counting loop whose passes fold every result into one accumulator may defer these checks
// to the end of a stretch of passes (checksDeferred, counting_stretches.hpp).
//
// The floating-point operations are inline and the only call on any of their paths is the
// raise, which does not return: so a checked operation leaves nothing behind that the
// optimizer has to assume could touch memory, and a loop's values stay in registers.

#include <cmath>
#include <cstdint>

#include "frame/runtime/binary64.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/errors.hpp"

namespace frame {

// Convert to 16-bit integer: round to nearest, ties to even; outside -32768..32767, an
// infinity or a NaN raises the overflow error.
std::int16_t toInt16(double value);

// Checked double: the value itself when finite; an infinity raises the floating-point error
// (overflow), a NaN the floating-point error (invalid).
double checkedDouble(double value);

// Integer addition, with the overflow error. Inline: a handler adds at every pass of its
// loops, and a call for each addition would cost it more than the addition.
inline std::int16_t addChecked(std::int16_t left, std::int16_t right) {
    std::int16_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) [[unlikely]]
        raiseOverflow();
    return sum;
}

inline std::int32_t addChecked(std::int32_t left, std::int32_t right) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) [[unlikely]]
        raiseOverflow();
    return sum;
}

namespace detail {

// True for an infinity or a NaN: the exponent bits all set. Tested on the bits, which takes
// the processor fewer instructions than std::isfinite's compare against the largest double,
// which counts in a loop whose passes are a few operations.
inline bool notFinite(double value) { return (bitsOf(value) << 1) >= 0xFFE0'0000'0000'0000u; }
inline bool notFinite(float value) { return (bitsOf(value) << 1) >= 0xFF00'0000u; }

// The general rule for a result that is not finite: an infinity from finite operands is an
// overflow, a NaN from operands that are not NaN is invalid; anything else raises nothing.
inline FloatCause generalCause(double left, double right, double result) {
    if (std::isnan(result)) {
        return std::isnan(left) || std::isnan(right) ? FloatCause::None : FloatCause::Invalid;
    }
    return std::isfinite(left) && std::isfinite(right) ? FloatCause::Overflow : FloatCause::None;
}

inline FloatCause quotientCause(double dividend, double divisor, double quotient) {
    if (divisor == 0.0 && std::isfinite(dividend)) {
        return dividend == 0.0 ? FloatCause::Invalid : FloatCause::DivisionByZero;
    }
    return generalCause(dividend, divisor, quotient);
}

inline FloatCause powerCause(double base, double exponent, double power) {
    if (base == 0.0 && exponent < 0.0) return FloatCause::DivisionByZero;
    return generalCause(base, exponent, power);
}

inline void raiseIf(FloatCause cause) {
    if (cause != FloatCause::None) raiseFloatingPoint(cause);
}

// Whether the floating-point checks are deferred: true only within a stretch of a counting
// loop whose body changes nothing but its accumulator, which that loop tests at the stretch's
// end (counting_stretches.hpp). There a non-finite result needs no check of its own as long as
// it leaves the accumulator non-finite: a sum, a quotient of a non-finite dividend or a power of
// a non-finite base to a positive exponent is non-finite; where a non-finite operand could give
// a finite result (1 to an infinite power is 1, a number divided by an infinity is 0), the
// result is made a NaN. The loop sets it at the start of each stretch, where the compiler sees
// its value and leaves the checks out of the deferred stretch's code altogether. One for each
// file that includes this: nothing out of line can change it behind the loop's back, and an
// operation out of line is always checked, which is the safe side.
static bool checksDeferred = false;

inline constexpr double notANumber = __builtin_nan("");

}  // namespace detail

// Addition in double or in single precision, with the floating-point check of the result.
// A sum is non-finite whenever an operand is, so a deferred sum needs nothing. Each result is
// that of its type also where the processor computes wider (binary64.hpp): two singles' sum
// in the x87's 64 bits holds more than twice a single's, so rounding it then loses nothing.
inline double addChecked(double left, double right) {
    const double sum = sumOf(left, right);
    if (!detail::checksDeferred && detail::notFinite(sum)) [[unlikely]]
        detail::raiseIf(detail::generalCause(left, right, sum));
    return sum;
}

inline float addChecked(float left, float right) {
    const float sum = asSingle(left + right);
    if (!detail::checksDeferred && detail::notFinite(sum)) [[unlikely]]
        detail::raiseIf(detail::generalCause(left, right, sum));
    return sum;
}

inline double divideChecked(double dividend, double divisor) {
    const double quotient = quotientOf(dividend, divisor);
    if (detail::checksDeferred) {
        // A finite dividend over an infinity is 0: the infinity must not vanish.
        if (detail::notFinite(divisor)) [[unlikely]]
            return detail::notANumber;
        return quotient;
    }
    if (detail::notFinite(quotient)) [[unlikely]]
        detail::raiseIf(detail::quotientCause(dividend, divisor, quotient));
    return quotient;
}

// Power in double precision: 0 to a negative power is a division by zero, a negative base with
// an exponent that is not whole is invalid, a result beyond the double range an overflow.
inline double powerChecked(double base, double exponent) {
    const double power = asDouble(std::pow(base, exponent));
    if (detail::checksDeferred) {
        // Under an exponent that is not finite and positive, a non-finite base or exponent
        // may give a finite power (any number to the power 0 is 1): it must not vanish.
        const bool finitePositive = exponent > 0.0 && !detail::notFinite(exponent);
        if (!finitePositive && (detail::notFinite(base) || detail::notFinite(exponent)))
            [[unlikely]]
            return detail::notANumber;
        return power;
    }
    if (detail::notFinite(power)) [[unlikely]]
        detail::raiseIf(detail::powerCause(base, exponent, power));
    return power;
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
