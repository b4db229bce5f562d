#pragma once
// The counting loop's body. The end and the step are taken once, when the loop starts. The
// counter and the step are numbers: a text given as start or step counts with its numeric
// value, since joining texts would not count.

#include <utility>

#include "frame/runtime/errors.hpp"

namespace frame {

namespace detail {

inline Value countingOperand(const Value& value) {
    if (value.isText()) return Value(variantToDouble(value));
    return value;
}

// Past 2^53 adding 1 to a double changes nothing, and a step of 0 changes nothing either;
// both would loop for ever, so an addition that leaves the counter as it was is an overflow.
inline void requireProgress(double before, double after) {
    if (after == before) [[unlikely]]
        raiseOverflow();
}

}  // namespace detail

template <class Body>
void countingLoop(Value& counter, const Value& start, const Value& end, const Value& step,
                  Body&& body) {
    const Value by = detail::countingOperand(step);
    const double last = variantToDouble(end);
    const double byAsDouble = variantToDouble(by);
    const bool upwards = byAsDouble >= 0.0;
    const bool numericStep = by.isNumber();
    // A NaN bound or counter fails both comparisons, so the body never runs for it.
    auto within = [&](double value) { return upwards ? value <= last : value >= last; };
    auto stepAnyType = [&] {
        Value next = variantAdd(counter, by);
        detail::requireProgress(variantToDouble(counter), variantToDouble(next));
        counter = std::move(next);
    };
    counter = detail::countingOperand(start);
    for (;;) {
        if (counter.type_ == ValueType::Double && numericStep) {
            // A double counter plus any number is a double sum: the summation's loop, kept
            // on the held double in place.
            for (;;) {
                if (!within(counter.number_.real)) return;
                body();
                if (counter.type_ != ValueType::Double) [[unlikely]]
                    break;  // The body stored another type in the counter.
                const double current = counter.number_.real;
                const double next = detail::checkedSum(current, byAsDouble);
                detail::requireProgress(current, next);
                counter.number_.real = next;
            }
        } else {
            if (!within(variantToDouble(counter))) return;
            body();
        }
        stepAnyType();
    }
}

}  // namespace frame
