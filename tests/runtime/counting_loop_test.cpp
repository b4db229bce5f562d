/*
 * Pins which passes a counting loop makes, what its counter holds afterwards and which error ends
 * it. The loop has two forms: one steps a counter owned by the caller, which the body may read and
 * change, and one hands the counter to the body as an argument. The run helper uses the first form
 * and records each pass as a double, while the tests of refused ranges go through both. Several
 * cases lie around 2^53, where a double counter stops advancing by 1.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "frame/runtime/counting_loop.hpp"
#include "test_support.hpp"

namespace {

using frame::Value;
using frame::ValueType;

// A 16-bit step leaves the type of the counter to its start: a double start goes on in doubles, a
// 16-bit start in 16-bit integers.
const Value one{std::int16_t{1}};

// After a loop that ran to its end the counter is one step past the last pass, not equal to it: 1
// to 3 leaves 4.
struct LoopRun {
    std::vector<double> passes;
    Value counter;
};

LoopRun run(const Value& start, const Value& end, const Value& step) {
    LoopRun result;
    // The body reads result.counter, the very object the loop advances, so what is recorded is the
    // counter as the body sees it.
    frame::countingLoop(result.counter, start, end, step, [&] {
        result.passes.push_back(frame::variantToDouble(result.counter));
        // A runaway loop would fill the memory; no case here needs this many passes.
        if (result.passes.size() > 10000) throw std::runtime_error("loop did not end");
    });
    return result;
}

struct LoopCase {
    Value start;
    Value end;
    Value step;
    std::vector<double> passes;
};

class CountingLoopTable : public testing::TestWithParam<LoopCase> {};

TEST_P(CountingLoopTable, RunsWhileTheCounterIsWithinTheEnd) {
    const auto& [start, end, step, passes] = GetParam();
    EXPECT_EQ(run(start, end, step).passes, passes);
}

const double nan = std::numeric_limits<double>::quiet_NaN();

// The end is inclusive, and the sign of the step decides the direction of the comparison: from 3
// to 1 runs only with a negative step. From 1.5 to 3 the passes are 1.5 and 2.5, because 3.5 is
// beyond the end. A NaN at either bound gives no pass. Text counts as numbers, so "1" plus "1" is
// 2 and not "11", and an empty start counts from 0. Steps of 0.25 are exact in binary, so the last
// pass meets 1 exactly.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CountingLoopTable,
    testing::Values(LoopCase{Value(1.0), Value(3.0), one, {1, 2, 3}},
                    LoopCase{Value(1.5), Value(3.0), one, {1.5, 2.5}},
                    LoopCase{Value(2.0), Value(2.0), one, {2}},
                    LoopCase{Value(-3.0), Value(-1.0), one, {-3, -2, -1}},
                    LoopCase{Value(5.0), Value(1.0), one, {}},
                    LoopCase{Value(3.0), Value(1.0), Value(std::int16_t{-1}), {3, 2, 1}},
                    LoopCase{Value(1.0), Value(3.0), Value(std::int16_t{-1}), {}},
                    LoopCase{Value(0.0), Value(1.0), Value(0.25), {0, 0.25, 0.5, 0.75, 1}},
                    LoopCase{Value(std::int16_t{1}), Value(std::int16_t{3}), one, {1, 2, 3}},
                    LoopCase{Value("1"), Value("2"), Value("1"), {1, 2}},
                    LoopCase{Value(nan), Value(3.0), one, {}},
                    LoopCase{Value(1.0), Value(nan), one, {}},
                    LoopCase{Value(), Value(1.0), one, {0, 1}}));

TEST(CountingLoop, DoubleStartWithSixteenBitStepCountsInDoubles) {
    const LoopRun result = run(Value(1.0), Value(3.0), one);
    EXPECT_EQ(result.counter.type(), ValueType::Double);
    EXPECT_EQ(result.counter, Value(4.0));
}

// The end is a double here, yet it is only compared with the counter and does not change the
// counter's type.
TEST(CountingLoop, IntegerCounterKeepsItsType) {
    const LoopRun result = run(Value(std::int16_t{1}), Value(2.0), one);
    EXPECT_EQ(result.counter, Value(std::int16_t{3}));
}

TEST(CountingLoop, ACounterThatStopsAdvancingIsAnOverflow) {
    // From 2^53 on, adding 1 leaves a double unchanged.
    std::vector<double> passes;
    Value counter;
    const auto raised = runtime_test::raisedBy([&] {
        // The end, 2^53 + 7, is odd and has no double of its own; it rounds to 2^53 + 8, still
        // above the start, so the loop has passes left when it stalls.
        frame::countingLoop(counter, Value(9007199254740992.0), Value(9007199254740999.0), one,
                            [&] { passes.push_back(frame::variantToDouble(counter)); });
    });
    EXPECT_EQ(raised, runtime_test::overflowError);
    EXPECT_EQ(passes, std::vector<double>{9007199254740992.0});
}

TEST(CountingLoop, ARangeThatWouldCountForYearsBeforeItStopsAdvancingIsRefusedAfterItsFirstPass) {
    // A loop from below 2^53 to beyond it would reach the counter that no longer advances
    // only after 2^53 passes. Its first pass runs, so that an error there comes first; then
    // the loop is refused.
    const double inf = std::numeric_limits<double>::infinity();
    // An end of exactly 2^53 is refused too, since the counter could reach it but never pass it.
    // With a step of 10 the stall comes later, at 2^57, about 1.4E+17: doubles there lie 32 apart
    // and adding 10 rounds back. That is still before the end of 1e18.
    const struct {
        Value start, end, step;
    } refused[] = {
        {Value(1.0), Value(1e300), one},
        {Value(1.0), Value(inf), one},
        {Value(1.0), Value(9007199254740992.0), one},
        {Value(0.0), Value(-1e300), Value(std::int16_t{-1})},
        {Value(1.0), Value(1e18), Value(10.0)},
        // Below -(2^53 + 2) adding 1 leaves the counter as it was from the first pass on.
        {Value(-1e16), Value(1e16), one},
        {Value(-1e16), Value(inf), one},
    };
    for (const auto& loop : refused) {
        for (const bool readOnly : {true, false}) {
            std::vector<double> passes;
            Value counter;
            // A loop that runs on past its first pass stops at the second, which fails the case.
            auto record = [&](const Value& i) {
                passes.push_back(frame::variantToDouble(i));
                // The cause differs from the expected overflow, so a second pass cannot be
                // mistaken for the refusal.
                if (passes.size() > 1) frame::raiseFloatingPoint(frame::FloatCause::Invalid);
            };
            const auto raised = runtime_test::raisedBy([&] {
                if (readOnly) {
                    frame::countingLoop(loop.start, loop.end, loop.step, record);
                } else {
                    frame::countingLoop(counter, loop.start, loop.end, loop.step,
                                        [&] { record(counter); });
                }
            });
            EXPECT_EQ(raised, runtime_test::overflowError) << frame::variantToDouble(loop.end);
            EXPECT_EQ(passes, std::vector<double>{frame::variantToDouble(loop.start)})
                << frame::variantToDouble(loop.end);
        }
    }
}

// If the range were refused before the first pass, the overflow would hide the division by zero
// that the body meets there.
TEST(CountingLoop, AnErrorInTheFirstPassOfARefusedRangeComesFirst) {
    for (const bool readOnly : {true, false}) {
        Value counter;
        const auto raised = runtime_test::raisedBy([&] {
            auto divide = [] { frame::raiseFloatingPoint(frame::FloatCause::DivisionByZero); };
            if (readOnly) {
                frame::countingLoop(Value(1.0), Value(1e300), one, [&](const Value&) { divide(); });
            } else {
                frame::countingLoop(counter, Value(1.0), Value(1e300), one, divide);
            }
        });
        EXPECT_EQ(raised, runtime_test::divisionByZero);
    }
}

// These ranges lie close to the limit but each step still changes the counter. Up to 2^53 doubles
// hold every whole number, so the end 2^53 - 1 can be passed by reaching 2^53. From -2^53 the
// counter moves towards zero, where the spacing is 1, and above 2^53 a step of 2 matches the
// spacing.
TEST(CountingLoop, LargeCountersThatStillAdvanceAreNotRefused) {
    const double p52 = 4503599627370496.0, p53 = 9007199254740992.0;
    EXPECT_EQ(run(Value(p52), Value(p52 + 3), one).passes,
              (std::vector<double>{p52, p52 + 1, p52 + 2, p52 + 3}));
    EXPECT_EQ(run(Value(p53 - 2), Value(p53 - 1), one).passes,
              (std::vector<double>{p53 - 2, p53 - 1}));
    EXPECT_EQ(run(Value(-p53), Value(-p53 + 2), one).passes,
              (std::vector<double>{-p53, -p53 + 1, -p53 + 2}));
    EXPECT_EQ(run(Value(p53), Value(p53 + 4), Value(2.0)).passes,
              (std::vector<double>{p53, p53 + 2, p53 + 4}));
}

TEST(CountingLoop, AZeroStepIsAnOverflowNotAnEndlessLoop) {
    Value counter;
    int passes = 0;
    EXPECT_EQ(runtime_test::raisedBy([&] {
                  frame::countingLoop(counter, Value(1.0), Value(2.0), Value(0.0),
                                      [&] { ++passes; });
              }),
              runtime_test::overflowError);
    // The body runs once before the step shows that the counter stands still.
    EXPECT_EQ(passes, 1);
}

// The end of 40000 is beyond 16 bits, but the counter is not widened to reach it. Passes run at
// 32766 and 32767, then the next addition fails and leaves the counter at 32767.
TEST(CountingLoop, IntegerCounterOverflowStopsTheLoop) {
    Value counter;
    int passes = 0;
    EXPECT_EQ(runtime_test::raisedBy([&] {
                  frame::countingLoop(counter, Value(std::int16_t{32766}), Value(40000.0), one,
                                      [&] { ++passes; });
              }),
              runtime_test::overflowError);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(counter, Value(std::int16_t{32767}));
}

TEST(CountingLoop, TheBodyMayMoveTheCounter) {
    // Each row stores a new counter in the first pass: a double, then a 16-bit integer. The
    // loop goes on from the stored value, in its type.
    for (const Value& stored : {Value(3.0), Value(std::int16_t{3})}) {
        Value counter;
        std::vector<double> passes;
        frame::countingLoop(counter, Value(1.0), Value(5.0), one, [&] {
            passes.push_back(frame::variantToDouble(counter));
            // The step is added to what the body stored: 1 runs, 3 is stored, and the next passes
            // are 4 and 5. The final 6 has the type of the stored value, even though the loop
            // began with a double.
            if (passes.size() == 1) counter = stored;
        });
        EXPECT_EQ(passes, (std::vector<double>{1, 4, 5}));
        EXPECT_EQ(counter.type(), stored.type());
        EXPECT_EQ(frame::variantToDouble(counter), 6.0);
    }
}

// The step comes after the body, so an error in the second pass leaves the counter at 2, the pass
// that failed.
TEST(CountingLoop, ErrorsInTheBodyStopTheLoop) {
    Value counter;
    std::vector<double> passes;
    EXPECT_THROW(frame::countingLoop(counter, Value(1.0), Value(5.0), one,
                                     [&] {
                                         passes.push_back(frame::variantToDouble(counter));
                                         if (passes.size() == 2) frame::raiseOverflow();
                                     }),
                 frame::RuntimeError);
    EXPECT_EQ(passes, (std::vector<double>{1, 2}));
    EXPECT_EQ(counter, Value(2.0));
}

}  // namespace
