#include "frame/runtime/arithmetic.hpp"

#include <cmath>
#include <limits>

namespace frame {

std::int16_t toInt16(double value) {
    // nearbyint rounds in the current mode, which the runtime leaves at to nearest, ties to
    // even. The comparison is false for a NaN, so a NaN fails it too.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) raiseOverflow();
    return static_cast<std::int16_t>(rounded);
}

double checkedDouble(double value) {
    if (std::isnan(value)) raiseFloatingPoint(FloatCause::Invalid);
    if (std::isinf(value)) raiseFloatingPoint(FloatCause::Overflow);
    return value;
}

float toSingle(double value) noexcept {
    // Halfway between the largest single and 2^128: from there on, to nearest gives an
    // infinity. Below it the value rounds to a finite single; the explicit clamp keeps the
    // conversion within the range where the language defines it.
    constexpr double infinityFrom = 0x1.ffffffp127;
    constexpr double largest = std::numeric_limits<float>::max();
    const double magnitude = std::fabs(value);
    const float sign = std::signbit(value) ? -1.0f : 1.0f;
    if (magnitude >= infinityFrom) return sign * std::numeric_limits<float>::infinity();
    if (magnitude > largest) return sign * std::numeric_limits<float>::max();
    return asSingle(static_cast<float>(value));
}

void storeSingle(float& target, double value) {
    target = toSingle(value);
    if (std::isinf(target) && std::isfinite(value)) raiseFloatingPoint(FloatCause::Overflow);
}

}  // namespace frame
