#pragma once
// The floating-point checks, judged by looking at the result. Everything here is inline and
// the only call on any path is the raise, which does not return: so a checked operation
// leaves nothing behind that the optimizer has to assume could touch memory, and the
// summation's values stay in registers.

#include <bit>
#include <cmath>
#include <cstdint>

#include "frame/runtime/errors.hpp"

namespace frame::detail {

// True for an infinity or a NaN: the exponent bits all set. Tested on the bits, which takes
// the processor fewer instructions than std::isfinite's compare against the largest double;
// the summation's passes are short enough for that to show.
inline bool notFinite(double value) {
    return (std::bit_cast<std::uint64_t>(value) << 1) >= 0xFFE0'0000'0000'0000u;
}
inline bool notFinite(float value) {
    return (std::bit_cast<std::uint32_t>(value) << 1) >= 0xFF00'0000u;
}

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

inline double checkedSum(double left, double right) {
    const double sum = left + right;
    if (notFinite(sum)) [[unlikely]]
        raiseIf(generalCause(left, right, sum));
    return sum;
}

inline float checkedSum(float left, float right) {
    const float sum = left + right;
    if (notFinite(sum)) [[unlikely]]
        raiseIf(generalCause(left, right, sum));
    return sum;
}

inline double checkedQuotient(double dividend, double divisor) {
    const double quotient = dividend / divisor;
    if (notFinite(quotient)) [[unlikely]]
        raiseIf(quotientCause(dividend, divisor, quotient));
    return quotient;
}

inline double checkedPower(double base, double exponent) {
    const double power = std::pow(base, exponent);
    if (notFinite(power)) [[unlikely]]
        raiseIf(powerCause(base, exponent, power));
    return power;
}

}  // namespace frame::detail
