#pragma once
// How often long work's progress dialog moves its bar, the same on every front end: in 100
// steps, and at most four times a second. Each move is a change a screen reader is told of;
// a bar of a thousand steps moved at every slice of work sent it thousands, which it worked
// through long after the run, and it never spoke the dialog or its Cancelar meanwhile.

#include <chrono>
#include <cmath>
#include <optional>

#include "frame/runtime/long_work.hpp"

namespace frame {

inline constexpr int progressSteps = 100;
inline constexpr std::chrono::milliseconds progressInterval{250};

class ProgressPace {
public:
    // The step the bar moves to now, or nothing when it stays where it is.
    std::optional<int> stepNow(const WorkState& state) {
        const int step = static_cast<int>(std::floor(state.shareDone * progressSteps));
        if (step == shown_ || (shown_ >= 0 && state.duration - shownAt_ < progressInterval))
            return std::nullopt;
        shown_ = step;
        shownAt_ = state.duration;
        return step;
    }

private:
    int shown_ = -1;
    std::chrono::milliseconds shownAt_{0};
};

}  // namespace frame
