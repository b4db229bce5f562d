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

// Flattened, so that the body is inlined into both loops below: the summation spends most of
// its time here, and a call per pass would cost more than the pass's own arithmetic.
template <class Body>
[[gnu::flatten]] void countingLoop(Value& counter, const Value& start, const Value& end,
                                   const Value& step, Body&& body) {
    const Value by = detail::countingOperand(step);
    const double last = variantToDouble(end);
    const double byAsDouble = variantToDouble(by);
    // "counter <= end" for a step of 0 or more, "counter >= end" below: multiplying both sides
    // by -1 is exact and turns the second test into the first, so one comparison serves both.
    // A NaN bound or counter fails it, so the body never runs for it.
    const double sign = byAsDouble >= 0.0 ? 1.0 : -1.0;
    const double signedLast = sign * last;
    auto within = [&](double value) { return value * sign <= signedLast; };
    auto stepAnyType = [&] {
        Value next = variantAdd(counter, by);
        detail::requireProgress(variantToDouble(counter), variantToDouble(next));
        counter = std::move(next);
    };

    counter = detail::countingOperand(start);
    if (by.isNumber()) {
        // A double counter plus any number is a double sum: the summation's loop, run on the
        // held double in place for as long as the counter holds a double.
        while (counter.type_ == ValueType::Double && within(counter.number_.real)) {
            body();
            if (counter.type_ != ValueType::Double) [[unlikely]] {
                stepAnyType();  // The body stored another type in the counter.
                break;
            }
            const double current = counter.number_.real;
            const double next = detail::checkedSum(current, byAsDouble);
            detail::requireProgress(current, next);
            counter.number_.real = next;
        }
        if (counter.type_ == ValueType::Double && !within(counter.number_.real)) return;
    }
    while (within(variantToDouble(counter))) {
        body();
        stepAnyType();
    }
}

}  // namespace frame
