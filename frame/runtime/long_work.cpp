#include "frame/runtime/long_work.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace frame {
namespace {

WorkObserver*& installedObserver() {
    static WorkObserver* observer = nullptr;
    return observer;
}

using namespace std::chrono_literals;

// The observer is told every 10 ms of work: often enough for a window to repaint smoothly and
// to stop at once, rarely enough that its event processing costs the loop nothing to speak of.
constexpr auto observerInterval = 10ms;
// Between checkpoints, about a millisecond of passes: the count starts small, for bodies that
// take long, and doubles while checkpoints come sooner than that.
constexpr auto checkpointInterval = 1ms;
constexpr unsigned firstPasses = 64;
constexpr unsigned mostPasses = 1u << 20;

}  // namespace

WorkObserver* setWorkObserver(WorkObserver* observer) noexcept {
    return std::exchange(installedObserver(), observer);
}

namespace detail {

LongWork::LongWork(double first, double last, double step) noexcept
    : first_(first),
      step_(step),
      // The passes of first, first + step, ... up to last; at least one, as the loop runs.
      passesInAll_(std::max(1.0, std::floor((last - first) / step) + 1.0)),
      started_(Clock::now()),
      lastCheckpoint_(started_),
      observerDue_(started_ + observerInterval),
      passes_(firstPasses) {}

LongWork::~LongWork() {
    if (observed_ && installedObserver()) installedObserver()->workEnded();
}

void LongWork::checkpoint(double counter) {
    const Clock::time_point now = Clock::now();
    if (now - lastCheckpoint_ < checkpointInterval / 2) {
        passes_ = std::min(passes_ * 2, mostPasses);
    } else if (now - lastCheckpoint_ > checkpointInterval * 2 && passes_ > 1) {
        passes_ /= 2;
    }
    lastCheckpoint_ = now;
    WorkObserver* observer = installedObserver();
    if (!observer || now < observerDue_) return;

    observerDue_ = now + observerInterval;
    observed_ = true;
    const double share = (counter - first_) / step_ / passesInAll_;
    observer->workGoesOn(
        {share >= 0.0 ? std::min(share, 1.0) : 0.0, std::chrono::duration_cast<std::chrono::milliseconds>(now - started_)});
}

}  // namespace detail
}  // namespace frame
