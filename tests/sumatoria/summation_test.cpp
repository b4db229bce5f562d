// The summation without a window: it must give, bit for bit, what the same arithmetic on plain
// doubles gives, and raise the runtime's errors where a pass meets one.

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "frame/runtime/binary64.hpp"
#include "frame/runtime/errors.hpp"
#include "sumatoria/summation.hpp"

namespace {

using frame::Value;

// The same terms on plain doubles, added in the same order, each operation rounded once to a
// double as binary64 rounds it (which plain arithmetic on the x87 does not).
double plainSummation(double a, double b, double x) {
    using frame::asDouble, frame::quotientOf, frame::sumOf;
    double suma = 0.0;
    for (double i = a; i <= b; i = sumOf(i, 1.0))
        suma = sumOf(suma, quotientOf(asDouble(std::pow(i, sumOf(x, x))), x));
    return suma;
}

bool sameBits(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

struct Range {
    double a, b, x;
};

class SameAsPlainDoubles : public ::testing::TestWithParam<Range> {};

TEST_P(SameAsPlainDoubles, GivesTheSameBits) {
    const auto [a, b, x] = GetParam();
    const double ours = sumatoria::summation(Value(a), Value(b), x);
    const double plain = plainSummation(a, b, x);
    EXPECT_TRUE(sameBits(ours, plain)) << ours << " against " << plain;
}

INSTANTIATE_TEST_SUITE_P(Ranges, SameAsPlainDoubles,
                         ::testing::Values(Range{1, 100000, 0.25}, Range{1, 100000, 0.5},
                                           Range{1, 20000, 1.3}, Range{-500.5, 500, 1},
                                           Range{1, 1000, -0.75}, Range{0.1, 3000.1, 0.7}));

TEST(Summation, RunsNoPassWhenTheStartIsPastTheEnd) {
    // Each of these x would raise on a first pass.
    for (double x : {0.0, 1e308, std::numeric_limits<double>::quiet_NaN()}) {
        const double suma = sumatoria::summation(Value(5.0), Value(1.0), x);
        EXPECT_TRUE(sameBits(suma, 0.0)) << x;
    }
}

std::optional<frame::FloatCause> causeRaisedBy(double a, double b, double x) {
    try {
        sumatoria::summation(Value(a), Value(b), x);
    } catch (const frame::RuntimeError& error) {
        if (error.kind() == frame::ErrorKind::Overflow) return frame::FloatCause::None;
        return error.cause();
    }
    return std::nullopt;
}

TEST(Summation, RaisesWhereAPassMeetsAnError) {
    EXPECT_EQ(causeRaisedBy(0, 0, 0), frame::FloatCause::DivisionByZero);
    EXPECT_EQ(causeRaisedBy(10, 10, 200), frame::FloatCause::Overflow);
    EXPECT_EQ(causeRaisedBy(-2, -2, 0.25), frame::FloatCause::Invalid);
    EXPECT_EQ(causeRaisedBy(1, 1, 1e308), frame::FloatCause::Overflow);
    // The loop's overflow error, not a floating-point one, when the counter stops advancing.
    EXPECT_EQ(causeRaisedBy(9007199254740992.0, 9007199254740999.0, 0.5), frame::FloatCause::None);
    // Below -(2^53 + 2) adding 1 changes nothing: the loop is refused after its first pass.
    EXPECT_EQ(causeRaisedBy(-1e16, 1e16, 1), frame::FloatCause::None);
    // An error on a later pass stops the loop there: 10^308 is finite, 11^308 is not.
    EXPECT_EQ(causeRaisedBy(9, 11, 154), frame::FloatCause::Overflow);
}

}  // namespace
