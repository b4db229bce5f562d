#include "frame/runtime/long_work.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace frame {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The observer is told every 10 ms of work: often enough for a window to repaint smoothly and
// to stop at once, rarely enough that its event processing costs the loop nothing to speak of.
constexpr auto observerInterval = 10ms;
// Between checkpoints, about a millisecond of passes: the count starts small, for bodies that
// take long, and doubles while checkpoints come sooner than that. In microseconds, so that
// half of it is not rounded to no time at all.
constexpr std::chrono::microseconds checkpointInterval = 1ms;
constexpr unsigned mostPasses = 1u << 20;

struct Run {
    double first;
    double span;  // from first to one step past the last counter, for the share done
    Clock::time_point started;
    Clock::time_point lastCheckpoint;
    Clock::time_point observerDue;
    unsigned passes;
    bool observed;
};

// The runs of the loops now running, the innermost last. Loops nested deeper than this still
// count as they should; only the observer does not hear of them.
constexpr std::size_t deepestRun = 16;

struct Runs {
    std::array<Run, deepestRun> runs;
    std::size_t depth = 0;  // may exceed deepestRun
    WorkObserver* observer = nullptr;

    Run* innermost() { return depth > 0 && depth <= deepestRun ? &runs[depth - 1] : nullptr; }
};

Runs& state() {
    static Runs runs;
    return runs;
}

}  // namespace

WorkObserver* setWorkObserver(WorkObserver* observer) noexcept {
    return std::exchange(state().observer, observer);
}

namespace detail {

WorkScope::WorkScope(double first, double last, double step) noexcept {
    Runs& all = state();
    ++all.depth;
    if (Run* run = all.innermost()) {
        const Clock::time_point now = Clock::now();
        *run = {first, last - first + step, now, now, now + observerInterval, firstCheckpointPasses,
                false};
    }
}

WorkScope::~WorkScope() {
    Runs& all = state();
    const Run* run = all.innermost();
    const bool observed = run && run->observed;
    --all.depth;
    if (observed && all.observer) all.observer->workEnded();
}

unsigned checkpoint(double counter) {
    Runs& all = state();
    Run* run = all.innermost();
    if (!run) return mostPasses;
    const Clock::time_point now = Clock::now();
    if (now - run->lastCheckpoint < checkpointInterval / 2) {
        run->passes = std::min(run->passes * 2, mostPasses);
    } else if (now - run->lastCheckpoint > checkpointInterval * 2 && run->passes > 1) {
        run->passes /= 2;
    }
    run->lastCheckpoint = now;
    if (!all.observer || now < run->observerDue) return run->passes;

    run->observerDue = now + observerInterval;
    run->observed = true;
    const double share = (counter - run->first) / run->span;
    all.observer->workGoesOn(
        {share >= 0.0 ? std::min(share, 1.0) : 0.0,
         std::chrono::duration_cast<std::chrono::milliseconds>(now - run->started)});
    return run->passes;
}

}  // namespace detail
}  // namespace frame
