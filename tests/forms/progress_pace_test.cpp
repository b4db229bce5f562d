// How long work's progress bar moves: to steps of a hundredth, never back, and at most four
// times a second however often the work reports, so that screen readers keep up with it.

#include <gtest/gtest.h>

#include <vector>

#include "frame/forms/progress_pace.hpp"

namespace {

using std::chrono::milliseconds;

// The steps the bar moves to over work that reports every `every` for `length`, its share
// done growing evenly to the whole.
std::vector<int> movesOver(milliseconds length, milliseconds every) {
    frame::ProgressPace pace;
    std::vector<int> moves;
    for (milliseconds at{0}; at <= length; at += every) {
        const frame::WorkState state{static_cast<double>(at.count()) / length.count(), at};
        if (const auto step = pace.stepNow(state)) moves.push_back(*step);
    }
    return moves;
}

TEST(ProgressPace, TheBarMovesAtMostFourTimesASecondInHundredths) {
    // Ten seconds of work reporting every 10 ms: a thousand reports.
    const std::vector<int> moves = movesOver(milliseconds(10'000), milliseconds(10));
    EXPECT_LE(moves.size(), 41u);
    EXPECT_GE(moves.size(), 30u);
    EXPECT_EQ(moves.front(), 0);
    EXPECT_EQ(moves.back(), 100);
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_GT(moves[i], moves[i - 1]);
}

TEST(ProgressPace, SlowWorkMovesTheBarOnlyWhenTheStepChanges) {
    // An hour of work reporting every 10 ms: a move each hundredth, not four a second.
    const std::vector<int> moves = movesOver(milliseconds(3'600'000), milliseconds(10));
    EXPECT_EQ(moves.size(), 101u);
}

}  // namespace
