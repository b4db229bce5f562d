#pragma once
// The counting loop's body. The counter and the step are numbers: a text given as start or
// step counts with its numeric value, since joining texts would not count.

#include <utility>

#include "frame/runtime/errors.hpp"

namespace frame {

namespace detail {

inline Value countingOperand(const Value& value) {
    if (value.isText()) return Value(variantToDouble(value));
    return value;
}

}  // namespace detail

template <class Body>
void countingLoop(Value& counter, const Value& start, const Value& end, const Value& step,
                  Body&& body) {
    const Value by = detail::countingOperand(step);
    const bool upwards = variantToDouble(by) >= 0.0;
    counter = detail::countingOperand(start);
    // A NaN bound or counter fails both comparisons, so the body never runs for it.
    while (upwards ? variantLessOrEqual(counter, end) : variantLessOrEqual(end, counter)) {
        body();
        Value next = variantAdd(counter, by);
        // Past 2^53 adding 1 to a double changes nothing; a step of 0 neither. Either would
        // loop for ever, so it is an overflow.
        if (variantToDouble(next) == variantToDouble(counter)) raiseOverflow();
        counter = std::move(next);
    }
}

}  // namespace frame
