#pragma once
// The stretches of passes that a double counter runs through between two checkpoints of long
// work, in a range where every addition of the step moves the counter (counting_loop.hpp), so
// that nothing about the counter is checked per pass. The body gets the counter as a value of
// its own, which it cannot change. A stretch is a fixed count of passes, so that a pass tests
// nothing but the end of its stretch.

#include <algorithm>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/long_work.hpp"
#include "frame/runtime/value.hpp"

namespace frame::detail {

inline constexpr double passesPerStretch = 4096;

// One stretch, with the floating-point checks of its passes made as they come or deferred
// to its end (checksDeferred). The mode is set inside the stretch, where the compiler sees it
// and leaves the checks out of the deferred stretch's code, or in; outside a deferred stretch
// the checks are always made.
//
// A stretch is a function of its own, whose loop is all it holds, so that the compiler keeps
// the counter in a register as it does in a plain loop. Where the loop lies in the function
// around it (the checkpoint, the saved start, the replay), GCC gives the counter a place on the
// stack and loads pow's argument from the store of the pass before, a wait on the way into
// every pow. In the browser a stretch never suspends, so that the page leaves its passes
// uninstrumented (frame/web/work_progress.cpp). It takes its own copy of the body, so that what
// the body holds by value is known to be the stretch's alone and stays in registers.
//
// Flattened, so that the body and what it calls are inlined into the stretch and a pass costs
// its own arithmetic and no calls: GCC's flatten reaches through every level, clang's only the
// calls written here, the body's, whose value operations on doubles are always inlined
// (value.hpp).
template <bool deferChecks, class Body>
[[gnu::noinline, gnu::flatten]] double runStretch(double current, double stretchEnd, double step,
                                                  Body body) {
    checksDeferred = deferChecks;
    do {
        body(Value(current));
        current = sumOf(current, step);
    } while (current <= stretchEnd);
    return current;
}

inline double stretchEnd(double current, double last, double step) {
    return std::min(last, current + step * passesPerStretch);
}

// Only for a range where every addition moves the counter (countingIsSafe): each stretch then
// ends within about twice its passes, and the checkpoint comes after it.
template <class Body>
[[gnu::always_inline]] inline void countUpSafely(double current, double last, double step,
                                                 Body& body) {
    for (;;) {
        current = runStretch<false>(current, stretchEnd(current, last, step), step, body);
        if (!(current <= last)) return;
        checkpoint(current);
    }
}

// A stretch with its checks deferred, for a body whose results all flow into the
// accumulator: false, with the counter where it was, when the stretch has to run again with
// every check, because the accumulator ended it non-finite or something in it threw. Where
// the checked run meets no error it gives the same accumulator, bit for bit.
template <class Body>
[[gnu::always_inline]] inline bool deferredStretch(double& current, double end, double step,
                                                   const double& accumulator, Body& body) {
    try {
        const double next = runStretch<true>(current, end, step, body);
        checksDeferred = false;
        if (notFinite(accumulator)) [[unlikely]]
            return false;
        current = next;
        return true;
    } catch (...) {
        checksDeferred = false;
        return false;
    }
}

// The passes of a body that changes nothing but the accumulator, stretch by stretch with the
// checks deferred. A stretch that ends non-finite runs again from its saved start (the
// counter and the accumulator) with the checks of every pass, which raise the error at the
// pass that meets it, of its kind; one that then meets none (an accumulator already infinite
// before it, say) leaves the rest of the loop checked at every pass, as it would only run
// twice again.
template <class Body>
[[gnu::always_inline]] inline void accumulateUpSafely(double current, double last, double step,
                                                      double& accumulator, Body& body) {
    bool deferring = true;
    for (;;) {
        const double end = stretchEnd(current, last, step);
        const double saved = accumulator;
        if (!deferring || !deferredStretch(current, end, step, accumulator, body)) [[unlikely]] {
            deferring = false;
            accumulator = saved;
            current = runStretch<false>(current, end, step, body);
        }
        if (!(current <= last)) return;
        checkpoint(current);
    }
}

}  // namespace frame::detail
