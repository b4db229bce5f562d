#pragma once
// The variant counting loop: the counter takes start, then start + step, ...; the body runs
// while the counter is at most the end (at least the end for a negative step). The end and the
// step are taken once, when the loop starts. The counter and the step are numbers: a text given
// as start or step counts with its numeric value, since joining texts would not count. When
// adding the step leaves the counter unchanged the loop raises the overflow error instead of
// running forever.

#include <cmath>
#include <utility>

#include "frame/runtime/errors.hpp"
#include "frame/runtime/value.hpp"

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

// Counting with a positive step, written as if from start up to last (a loop that counts
// down is mirrored first, which is exact). From the magnitude stallMagnitude(step) on, the
// doubles lie at least twice the step apart, so adding the step rounds back to the counter
// and the loop stops advancing. A loop that starts below that magnitude and ends above it
// would count for years before it got there: it is refused before its first pass. One that
// starts there stops advancing within a pass or two, and the checks of every pass say so.
inline double stallMagnitude(double step) {
    int exponent = 0;
    const double mantissa = std::frexp(step, &exponent);  // step = mantissa * 2^exponent
    const double powerOfTwoAbove = mantissa == 0.5 ? step : std::ldexp(1.0, exponent);
    return std::ldexp(powerOfTwoAbove, 53);
}

inline bool countsForYears(double start, double last, double step) {
    if (!(step > 0.0)) return false;
    const double stall = stallMagnitude(step);
    return start < stall && last >= stall;
}

// Below 2^52 steps in magnitude the doubles lie less than a step apart, so every addition
// moves the counter and none can overflow: the loop needs no check per pass.
inline bool countingIsSafe(double start, double last, double step) {
    const double bound = std::ldexp(step, 52);
    return std::fabs(start) < bound && std::fabs(last) < bound;
}

// The general loop, on any counter, with the checks of every addition.
template <class Within, class Step, class Body>
void countOn(const Within& within, const Step& step, Body& body, const Value& counter) {
    while (within(variantToDouble(counter))) {
        body();
        step();
    }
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
    if (by.isNumber() && std::isfinite(byAsDouble) && counter.type_ == ValueType::Double &&
        within(counter.number_.real)) {
        const double step = std::fabs(byAsDouble);
        double current = counter.number_.real;
        if (detail::countsForYears(sign * current, signedLast, step)) raiseOverflow();
        if (detail::countingIsSafe(sign * current, signedLast, step)) {
            // The summation's loop: on the held double, with nothing left to check.
            do {
                body();
                if (counter.type_ != ValueType::Double || counter.number_.real != current)
                    [[unlikely]] {
                    stepAnyType();  // The body stored a new counter: count on from it.
                    return detail::countOn(within, stepAnyType, body, counter);
                }
                current += byAsDouble;
                counter.number_.real = current;
            } while (within(current));
            return;
        }
    }
    detail::countOn(within, stepAnyType, body, counter);
}

}  // namespace frame
