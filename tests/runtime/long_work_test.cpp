// The counting loop's long work as its observer sees it: told every few milliseconds how far
// the loop has come, able to stop it, and told once when it ends.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/runtime/counting_loop.hpp"
#include "test_support.hpp"

namespace {

using frame::Value;

const Value one{std::int16_t{1}};

// Records what it is told; stops the work at its third call.
class Recorder : public frame::WorkObserver {
public:
    Recorder() : replaced_(frame::setWorkObserver(this)) {}
    ~Recorder() override { frame::setWorkObserver(replaced_); }

    void workGoesOn(const frame::WorkState& state) override {
        shares.push_back(state.shareDone);
        durations.push_back(state.duration);
        if (shares.size() == 3) throw frame::WorkCancelled{};
    }
    void workEnded() noexcept override { ++ended; }

    std::vector<double> shares;
    std::vector<std::chrono::milliseconds> durations;
    int ended = 0;

private:
    frame::WorkObserver* replaced_;
};

// Runs a loop that the recorder stops, in either form; gives the first counters it ran.
std::vector<double> stoppedLoop(bool readOnly, const Value& start, const Value& end) {
    std::vector<double> passes;
    Value counter;
    auto record = [&](double i) {
        // Far more than three observer calls take; bounds the test if the loop never stops.
        if (passes.size() > 400'000'000) throw std::runtime_error("the loop was not stopped");
        if (passes.size() < 1000) passes.push_back(i);
    };
    EXPECT_THROW(
        {
            if (readOnly) {
                frame::countingLoop(start, end, one,
                                    [&](const Value& i) { record(frame::variantToDouble(i)); });
            } else {
                frame::countingLoop(counter, start, end, one,
                                    [&] { record(frame::variantToDouble(counter)); });
            }
        },
        frame::WorkCancelled);
    return passes;
}

TEST(LongWork, TheObserverSeesTheShareGrowAndStopsTheLoop) {
    // A double counter and a 32-bit one: the summation's loop and the general one.
    const std::pair<Value, Value> ranges[] = {{Value(1.0), Value(1e15)},
                                              {Value(std::int32_t{1}), Value(2e9)}};
    for (const auto& [start, end] : ranges) {
        for (const bool readOnly : {true, false}) {
            Recorder recorder;
            const std::vector<double> passes = stoppedLoop(readOnly, start, end);
            ASSERT_EQ(recorder.shares.size(), 3u);
            EXPECT_EQ(recorder.ended, 1);
            for (std::size_t k = 1; k < 3; ++k) {
                EXPECT_GT(recorder.shares[k], recorder.shares[k - 1]);
                EXPECT_GE(recorder.durations[k], recorder.durations[k - 1]);
            }
            EXPECT_GT(recorder.shares[0], 0.0);
            EXPECT_LT(recorder.shares[2], 1.0);
            // The passes ran in order from the start, none skipped.
            for (std::size_t k = 0; k < passes.size(); ++k) EXPECT_EQ(passes[k], 1.0 + k);
        }
    }
}

TEST(LongWork, AQuickLoopNeverReachesTheObserver) {
    Recorder recorder;
    std::int64_t passes = 0;
    frame::countingLoop(Value(1.0), Value(1000.0), one, [&](const Value&) { ++passes; });
    EXPECT_EQ(passes, 1000);
    EXPECT_TRUE(recorder.shares.empty());
    EXPECT_EQ(recorder.ended, 0);
}

// Checkpoints that come sooner than half a millisecond apart let more passes run before the
// next one, up to about a millisecond of work: a loop of quick passes reads the clock rarely.
TEST(LongWork, QuickCheckpointsLengthenTheStretchBetweenThem) {
    const frame::detail::WorkScope work(1.0, 1e15, 1.0);
    unsigned most = 0;
    // A machine would have to stall at every one of these calls for none to come quickly.
    for (int k = 0; k < 40; ++k) most = std::max(most, frame::detail::checkpoint(k));
    EXPECT_GT(most, frame::detail::firstCheckpointPasses);
}

TEST(LongWork, AnErrorEndsTheObservedWork) {
    Recorder recorder;
    std::int64_t passes = 0;
    // Two observer calls, then an error in the next pass.
    const auto raised = runtime_test::raisedBy([&] {
        frame::countingLoop(Value(1.0), Value(1e15), one, [&](const Value&) {
            ++passes;
            if (recorder.shares.size() == 2) frame::raiseOverflow();
        });
    });
    EXPECT_EQ(raised, runtime_test::overflowError);
    EXPECT_EQ(recorder.shares.size(), 2u);
    EXPECT_EQ(recorder.ended, 1);
}

}  // namespace
