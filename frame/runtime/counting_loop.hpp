#pragma once
// The variant counting loop: the counter takes start, then start + step, ...; the body runs
// while the counter is at most the end (at least the end for a negative step). The end and the
// step are taken once, when the loop starts. The counter and the step are numbers: a text given
// as start or step counts with its numeric value, since joining texts would not count. When
// adding the step leaves the counter unchanged the loop raises the overflow error instead of
// running forever.
//
// It comes in two forms. In the first the body is given the counter and reads it; in the
// second the body reaches the counter through a variable of the caller and may store a new one,
// from which the loop counts on. Both call the long work's checkpoint every so many passes
// (long_work.hpp), so that a loop of hours leaves its window answering.
//
// The loops and every function of theirs that is on the stack at the checkpoint are always
// inlined into the caller: the page suspends the caller's functions at the checkpoint, which it
// names by the caller's namespace, and a loop left out of line there would be one it does not
// name. Only the stretches of passes, which never reach the checkpoint, stay out of line.

#include <cmath>
#include <utility>

#include "frame/runtime/counting_stretches.hpp"
#include "frame/runtime/errors.hpp"
#include "frame/runtime/long_work.hpp"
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
// would count for years before it got there: it is refused after its first pass, so that an
// error that pass meets comes first, as it would in the loop that ran. One that starts there
// stops advancing within a pass or two, and the checks of every pass say so.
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

// Adds the step to any counter, checked; an addition that leaves it as it was is the overflow
// error. Out of line: it serves the general loop, not the stretches of a double counter, and
// its cases of every type, inlined, would only enlarge the functions the loops run in.
[[gnu::noinline]] void stepCounter(Value& counter, const Value& step);

// The general loop, on any counter, with the checks of every addition.
template <class Within, class Step, class Body>
[[gnu::always_inline]] inline void countOn(const Within& within, const Step& step, Body& body,
                                           const Value& counter) {
    unsigned untilCheckpoint = detail::firstCheckpointPasses;
    while (within(variantToDouble(counter))) {
        body();
        step();
        if (--untilCheckpoint == 0) [[unlikely]]
            untilCheckpoint = detail::checkpoint(variantToDouble(counter));
    }
}

// What both forms decide before the first pass: the step and the end, taken once, and the
// one comparison that serves both directions.
struct CountingBounds {
    CountingBounds(const Value& end, const Value& step)
        : by(countingOperand(step)),
          last(variantToDouble(end)),
          byAsDouble(variantToDouble(by)),
          signedLast(sign() * last) {}

    // "counter <= end" for a step of 0 or more, "counter >= end" below: multiplying both
    // sides by -1 is exact and turns the second test into the first. A NaN bound or counter
    // fails it, so the body never runs for it.
    double sign() const { return byAsDouble >= 0.0 ? 1.0 : -1.0; }
    bool within(double value) const { return value * sign() <= signedLast; }
    // A double counter, a finite step and a start within the range: the case of the loops
    // that keep the counter as a plain double, once forYears and safe have been asked.
    bool countsExactly(const Value& first) const {
        return by.isNumber() && std::isfinite(byAsDouble) && first.type() == ValueType::Double &&
               within(variantToDouble(first));
    }
    bool forYears(double first) const {
        return countsForYears(sign() * first, signedLast, std::fabs(byAsDouble));
    }
    bool safe(double first) const {
        return countingIsSafe(sign() * first, signedLast, std::fabs(byAsDouble));
    }

    Value by;
    double last;
    double byAsDouble;
    double signedLast;
};

}  // namespace detail

// The first form: body(counter) for each value of the counter, given as a const Value.
// Flattened, so that the body is inlined into the loops: a loop whose passes are a few value
// operations would otherwise spend more on a call per pass than on the pass's arithmetic.
template <class Body>
[[gnu::always_inline, gnu::flatten]] inline void countingLoop(const Value& start,
                                                              const Value& end,
                                                              const Value& step, Body&& body) {
    const detail::CountingBounds bounds(end, step);
    Value counter = detail::countingOperand(start);
    // A range that would count for years runs its first pass only, then is refused.
    const double first = variantToDouble(counter);
    const bool exact = bounds.countsExactly(counter);
    const bool refused = exact && bounds.forYears(first);
    const double stop = refused ? first : bounds.last;
    const detail::WorkScope work(first, stop, bounds.byAsDouble);
    if (refused) {
        // The first pass alone, outside any stretch: adding the step may leave this counter
        // as it was, and a stretch from it would never reach its end or the checkpoint.
        body(std::as_const(counter));
        raiseOverflow();
    }
    if (exact && bounds.byAsDouble > 0.0 && bounds.safe(first)) {
        detail::countUpSafely(first, stop, bounds.byAsDouble, body);
        return;
    }
    const double signedStop = bounds.sign() * stop;
    auto within = [&](double value) { return value * bounds.sign() <= signedStop; };
    auto stepAnyType = [&] { detail::stepCounter(counter, bounds.by); };
    auto pass = [&] { body(std::as_const(counter)); };
    detail::countOn(within, stepAnyType, pass, counter);
}

// The third form: body(counter) as in the first, for a body that changes nothing but one
// double of the caller, the accumulator, and folds every result it computes into its new value
// (a running sum, say). Its passes may run with their floating-point checks deferred to the end
// of a stretch, and a stretch again with the checks of every pass where one is needed; the
// accumulator, the result and the error raised, at the pass that meets it, are those of the
// first form. The passes run in stretches that inline the body (counting_stretches.hpp), so a
// caller needs no attribute of its own; a body that captures by value what it only reads (a
// factor, a bound) lets the compiler keep that in a register across the accumulator's stores.
template <class Body>
[[gnu::always_inline]] inline void countingLoop(const Value& start, const Value& end,
                                                const Value& step, double& accumulator,
                                                Body&& body) {
    const detail::CountingBounds bounds(end, step);
    const Value counter = detail::countingOperand(start);
    const double first = variantToDouble(counter);
    if (bounds.countsExactly(counter) && bounds.byAsDouble > 0.0 && bounds.safe(first)) {
        const detail::WorkScope work(first, bounds.last, bounds.byAsDouble);
        detail::accumulateUpSafely(first, bounds.last, bounds.byAsDouble, accumulator, body);
        return;
    }
    countingLoop(start, end, step, body);
}

// The second form: body() for each value of the counter, which it reads and may store anew
// through the variable counter.
template <class Body>
[[gnu::always_inline, gnu::flatten]] inline void countingLoop(Value& counter, const Value& start,
                                                              const Value& end,
                                                              const Value& step, Body&& body) {
    const detail::CountingBounds bounds(end, step);
    auto within = [&](double value) { return bounds.within(value); };
    auto stepAnyType = [&] { detail::stepCounter(counter, bounds.by); };

    counter = detail::countingOperand(start);
    const detail::WorkScope work(variantToDouble(counter), bounds.last, bounds.byAsDouble);
    if (bounds.countsExactly(counter)) {
        double current = counter.number_.real;
        if (bounds.forYears(current)) {
            body();
            if (counter.type_ == ValueType::Double && counter.number_.real == current)
                raiseOverflow();
            stepAnyType();  // The body stored a new counter: count on from it.
            return detail::countOn(within, stepAnyType, body, counter);
        }
        if (bounds.safe(current)) {
            unsigned untilCheckpoint = detail::firstCheckpointPasses;
            do {
                body();
                if (counter.type_ != ValueType::Double || counter.number_.real != current)
                    [[unlikely]] {
                    stepAnyType();  // The body stored a new counter: count on from it.
                    return detail::countOn(within, stepAnyType, body, counter);
                }
                current = sumOf(current, bounds.byAsDouble);
                counter.number_.real = current;
                if (--untilCheckpoint == 0) [[unlikely]]
                    untilCheckpoint = detail::checkpoint(current);
            } while (within(current));
            return;
        }
    }
    detail::countOn(within, stepAnyType, body, counter);
}

}  // namespace frame
