// The counting loop with an accumulator, whose passes may run with their checks deferred to the
// end of a stretch, against the loop that checks every pass: the same error, raised at the same
// pass (the accumulator then holds the passes before it), and otherwise the same accumulator,
// bit for bit.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/counting_loop.hpp"
#include "test_support.hpp"

namespace {

using frame::Value;

// The bodies of the table; each folds its results into the accumulator.
enum class Body {
    Summation,        // i^(2x) / x, as sumatoria's
    Reciprocal,       // 1 / i^x: an infinite power gives a finite quotient
    IntegerAfterward  // i^x, then i * 4.5 as a 16-bit integer, which overflows from 7282 on
};

struct Row {
    const char* name;
    double start;
    double end;
    double x;
    double accumulator;
    Body body;
};

struct Outcome {
    std::optional<runtime_test::Raised> raised;
    double accumulator;
};

auto passOf(Body body, double& suma, double x) {
    return [body, &suma, x](const Value& i) {
        Value term;
        if (body == Body::Summation) {
            const double dosX = frame::addChecked(x, x);
            term = frame::variantDivide(frame::variantPower(i, Value(dosX)), Value(x));
        } else if (body == Body::Reciprocal) {
            term = frame::variantDivide(Value(1.0), frame::variantPower(i, Value(x)));
        } else {
            term = frame::variantPower(i, Value(x));
            term = frame::variantAdd(term, Value(frame::toInt16(frame::variantToDouble(i) * 4.5)));
        }
        suma = frame::variantToDouble(frame::variantAdd(Value(suma), term));
    };
}

Outcome run(const Row& row, bool accumulating) {
    Outcome outcome{std::nullopt, row.accumulator};
    const auto pass = passOf(row.body, outcome.accumulator, row.x);
    const Value step(std::int16_t{1});
    outcome.raised = runtime_test::raisedBy([&] {
        if (accumulating) {
            frame::countingLoop(Value(row.start), Value(row.end), step, outcome.accumulator, pass);
        } else {
            frame::countingLoop(Value(row.start), Value(row.end), step, pass);
        }
    });
    return outcome;
}

bool sameBits(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

class AccumulatingLoopTable : public testing::TestWithParam<Row> {};

TEST_P(AccumulatingLoopTable, EndsAsTheLoopCheckedAtEveryPass) {
    const Outcome checked = run(GetParam(), false);
    const Outcome ours = run(GetParam(), true);
    EXPECT_EQ(ours.raised, checked.raised);
    EXPECT_TRUE(sameBits(ours.accumulator, checked.accumulator))
        << ours.accumulator << " against " << checked.accumulator;
    // The checks are on again after the loop, whichever way it ended.
    EXPECT_EQ(runtime_test::raisedBy([] { frame::addChecked(1e308, 1e308); }),
              runtime_test::floatOverflow);
}

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, AccumulatingLoopTable,
    testing::Values(
        Row{"finite", 1.0, 100000, 0.25, 0, Body::Summation},
        Row{"fractionalStart", 0.1, 30000.1, 0.7, 0, Body::Summation},
        Row{"negativeX", 1.0, 20000, -0.75, 0, Body::Summation},
        // 7132^80 is beyond the double range: the second stretch overflows in its middle.
        Row{"powerBeyondRange", 1.0, 20000, 40, 0, Body::Summation},
        // Every term about 1.46E+307 and finite; the thirteenth addition overflows.
        Row{"sumBeyondRange", 1e15, 1e15 + 20, 10.2725, 0, Body::Summation},
        Row{"zeroX", 1.0, 5000, 0, 0, Body::Summation},
        Row{"negativeZeroX", 1.0, 5000, -0.0, 0, Body::Summation},
        // 0 to the power -1 at the 5001st pass.
        Row{"zeroToANegativePower", -5000.0, 5000, -0.5, 0, Body::Summation},
        Row{"negativeBaseFractionalExponent", -2.5, 5000, 0.25, 0, Body::Summation},
        // Twice x is infinite, and 1 to an infinite power is 1.
        Row{"doublingBeyondRange", 1.0, 5000, 1e308, 0, Body::Summation},
        Row{"doublingBeyondRangeNegative", 1.0, 5000, -1e308, 0, Body::Summation},
        // An infinite x raises nothing until infinity / infinity, at the second pass.
        Row{"infiniteX", 1.0, 5000, inf, 0, Body::Summation},
        Row{"notANumberX", 1.0, 5000, nan, 0, Body::Summation},
        // An infinity that stays infinite raises nothing: every stretch runs checked.
        Row{"infiniteSum", 1.0, 10000, 0.25, inf, Body::Summation},
        Row{"notANumberSum", 1.0, 10000, 0.25, nan, Body::Summation},
        Row{"negativeZeroSumNoPass", 5.0, 1, 0.25, -0.0, Body::Summation},
        // 1 / 7132^40 is 0 once the power is infinite: its overflow must still be raised.
        Row{"infinitePowerFiniteQuotient", 1.0, 20000, 80, 0, Body::Reciprocal},
        // The power overflows at 7132; the 16-bit integer would overflow later in the stretch.
        Row{"immediateErrorAfterADeferredOne", 7000.0, 9000, 80, 0,
            Body::IntegerAfterward},
        Row{"immediateErrorAlone", 1.0, 9000, 1, 0, Body::IntegerAfterward}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(AccumulatingLoop, RaisesWhereThePassMeetsTheError) {
    // The accumulator holds the sum of the passes before the one that raised.
    const Row row{"", 1.0, 20000, 40, 0, Body::Summation};
    const Outcome ours = run(row, true);
    EXPECT_EQ(ours.raised, runtime_test::floatOverflow);
    double before = 0;
    double i = 1;
    for (; std::isfinite(before + std::pow(i, 80.0) / 40); ++i) before += std::pow(i, 80.0) / 40;
    EXPECT_GT(i, 4097);  // in the second stretch
    EXPECT_TRUE(sameBits(ours.accumulator, before));
}

TEST(AccumulatingLoop, CountsFromAStartOfAnyType) {
    for (const Value& start : {Value(std::int16_t{1}), Value("1"), Value()}) {
        double suma = 0;
        frame::countingLoop(start, Value(3.0), Value(std::int16_t{1}), suma,
                            [&suma](const Value& i) { suma += frame::variantToDouble(i); });
        EXPECT_EQ(suma, 6.0);  // nothing counts from 0
    }
}

}  // namespace
