#pragma once
// The floating-point checks, judged by looking at the result. The checked operations are
// inline so that the variant fast paths stay free of calls; only a result that is not finite
// leaves the fast path, for the cold functions that decide whether it is an error.

#include <cmath>

#include "frame/runtime/errors.hpp"

namespace frame::detail {

// Each inspects a result that is not finite and raises the floating-point error when the
// operands make it one; otherwise (an infinity or NaN among the operands) it returns.
void inspectSum(double left, double right, double sum);
void inspectQuotient(double dividend, double divisor, double quotient);
void inspectPower(double base, double exponent, double power);

inline double checkedSum(double left, double right) {
    const double sum = left + right;
    if (!std::isfinite(sum)) [[unlikely]]
        inspectSum(left, right, sum);
    return sum;
}

inline float checkedSum(float left, float right) {
    const float sum = left + right;
    if (!std::isfinite(sum)) [[unlikely]]
        inspectSum(left, right, sum);
    return sum;
}

inline double checkedQuotient(double dividend, double divisor) {
    const double quotient = dividend / divisor;
    if (!std::isfinite(quotient)) [[unlikely]]
        inspectQuotient(dividend, divisor, quotient);
    return quotient;
}

inline double checkedPower(double base, double exponent) {
    const double power = std::pow(base, exponent);
    if (!std::isfinite(power)) [[unlikely]]
        inspectPower(base, exponent, power);
    return power;
}

}  // namespace frame::detail
