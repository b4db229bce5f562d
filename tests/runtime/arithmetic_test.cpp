/*
 * Checks the runtime's checked arithmetic at the edges of its ranges: rounding to 16 bits, integer
 * and floating-point sums, quotients, powers and the narrowing to single. Each operation that may
 * fail runs in a lambda under raisedBy, whose result is the error raised or nothing, so success
 * and failure are compared in the same way. Two tables, one for rounding and one for the
 * floating-point rules, carry most of the cases; direct tests cover the integer limits and the
 * stores. None of the tests shares mutable state, so their order does not matter.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "frame/runtime/arithmetic.hpp"
#include "test_support.hpp"

namespace {

using runtime_test::divisionByZero;
using runtime_test::floatInvalid;
using runtime_test::floatOverflow;
using runtime_test::overflowError;
using runtime_test::Raised;
using runtime_test::raisedBy;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double maxDouble = std::numeric_limits<double>::max();

struct RoundCase {
    double value;
    std::optional<std::int16_t> expected;  // None: the overflow error.
};

class ToInt16Table : public testing::TestWithParam<RoundCase> {};

// A row without an expected value demands the overflow error, also for NaN and the infinities, so
// a conversion that returned some number for them would fail here.
TEST_P(ToInt16Table, RoundsHalfToEvenWithinRange) {
    // Plain copies rather than structured bindings, which not every compiler lets a lambda
    // capture.
    const double value = GetParam().value;
    const std::optional<std::int16_t> expected = GetParam().expected;
    if (expected) {
        EXPECT_EQ(frame::toInt16(value), *expected) << value;
    } else {
        EXPECT_EQ(raisedBy([&] { frame::toInt16(value); }), overflowError) << value;
    }
}

// The range is judged after rounding. 32767.4 rounds to 32767 and fits, while 32767.5 is a tie
// that goes to the even 32768 and overflows. At the other end -32768.5 goes to the even -32768 and
// fits, while -32768.6 rounds to -32769. The value 0.49999999999999994 is the double just below
// one half: adding 0.5 to it and cutting off the fraction would give 1 instead of 0.
INSTANTIATE_TEST_SUITE_P(
    Ties, ToInt16Table,
    testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                    RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                    RoundCase{0.49999999999999994, 0}, RoundCase{2.6, 3}, RoundCase{-2.4, -2},
                    RoundCase{150.0, 150}, RoundCase{32767.0, 32767}, RoundCase{32767.4, 32767},
                    RoundCase{32767.5, std::nullopt}, RoundCase{32768.0, std::nullopt},
                    RoundCase{40000.0, std::nullopt}, RoundCase{-32768.0, -32768},
                    RoundCase{-32768.5, -32768}, RoundCase{-32768.6, std::nullopt},
                    RoundCase{-32769.0, std::nullopt}, RoundCase{inf, std::nullopt},
                    RoundCase{-inf, std::nullopt}, RoundCase{nan, std::nullopt},
                    RoundCase{1e300, std::nullopt}));

TEST(CheckedDouble, PassesFiniteValuesAndRefusesTheRest) {
    EXPECT_EQ(frame::checkedDouble(12.5), 12.5);
    // Comparing with EXPECT_EQ would not do here, since -0.0 equals 0.0; only the sign bit shows
    // that the zero came through unchanged.
    EXPECT_TRUE(std::signbit(frame::checkedDouble(-0.0)));
    EXPECT_EQ(frame::checkedDouble(maxDouble), maxDouble);
    // With a lone value there are no operands to excuse an infinity or a NaN, so both are refused,
    // unlike in the sums further down, where an infinite operand may pass.
    EXPECT_EQ(raisedBy([] { frame::checkedDouble(inf); }), floatOverflow);
    EXPECT_EQ(raisedBy([] { frame::checkedDouble(-inf); }), floatOverflow);
    EXPECT_EQ(raisedBy([] { frame::checkedDouble(nan); }), floatInvalid);
}

TEST(AddChecked, SixteenBitAtItsLimits) {
    EXPECT_EQ(frame::addChecked(std::int16_t{32766}, std::int16_t{1}), 32767);
    EXPECT_EQ(frame::addChecked(std::int16_t{-32767}, std::int16_t{-1}), -32768);
    EXPECT_EQ(frame::addChecked(std::int16_t{32767}, std::int16_t{-32768}), -1);
    // The operands are promoted to int, in which 32768 is an ordinary value, so the error has to
    // come from a check against the 16-bit range and not from the addition itself.
    EXPECT_EQ(raisedBy([] { frame::addChecked(std::int16_t{32767}, std::int16_t{1}); }),
              overflowError);
    EXPECT_EQ(raisedBy([] { frame::addChecked(std::int16_t{-32768}, std::int16_t{-1}); }),
              overflowError);
    EXPECT_EQ(raisedBy([] { frame::addChecked(std::int16_t{20000}, std::int16_t{20000}); }),
              overflowError);
}

TEST(AddChecked, ThirtyTwoBitAtItsLimits) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(frame::addChecked(std::int32_t{max - 5}, std::int32_t{5}), max);
    EXPECT_EQ(frame::addChecked(std::int32_t{min + 5}, std::int32_t{-5}), min);
    // A sum far beyond 16 bits must pass: the limits follow the type of the operands.
    EXPECT_EQ(frame::addChecked(std::int32_t{401000}, std::int32_t{5}), 401005);
    EXPECT_EQ(raisedBy([&] { frame::addChecked(std::int32_t{max}, std::int32_t{1}); }),
              overflowError);
    EXPECT_EQ(raisedBy([&] { frame::addChecked(std::int32_t{min}, std::int32_t{-1}); }),
              overflowError);
}

// One row per floating-point operation: operands, and the error expected (none: the result
// is the plain IEEE result).
struct FloatCase {
    char operation;  // '+', '/' or '^'.
    double left;
    double right;
    std::optional<Raised> raised;
};

class FloatCheckTable : public testing::TestWithParam<FloatCase> {};

// The default branch takes '^' and also any character not listed, so a mistyped operation in a row
// would be tested as a power.
double apply(char operation, double left, double right) {
    switch (operation) {
    case '+': return frame::addChecked(left, right);
    case '/': return frame::divideChecked(left, right);
    default: return frame::powerChecked(left, right);
    }
}

// The unchecked counterpart of apply, which gives the value a row without an error must produce.
double plain(char operation, double left, double right) {
    switch (operation) {
    case '+': return left + right;
    case '/': return left / right;
    default: return std::pow(left, right);
    }
}

TEST_P(FloatCheckTable, JudgesTheResult) {
    const FloatCase& row = GetParam();
    const char operation = row.operation;
    const double left = row.left;
    const double right = row.right;
    const std::optional<Raised> raised = row.raised;
    double result = 0.0;
    const auto got = raisedBy([&] { result = apply(operation, left, right); });
    EXPECT_EQ(got, raised) << left << ' ' << operation << ' ' << right;
    // After an error the assignment in the lambda never took place and result is still 0.0, so the
    // value is compared only where the row expects no error.
    if (!raised) {
        const double expected = plain(operation, left, right);
        // NaN is unequal to itself, so an expected NaN needs its own test.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(result));
        } else {
            EXPECT_EQ(result, expected);
        }
    }
}

// The operands decide whether a special result is an error. An infinity from finite operands is an
// overflow, or a division by zero when the divisor is zero; one that comes from an infinite
// operand passes, as in inf + 1 and even inf / 0. A NaN is invalid when neither operand was one,
// as in inf - inf, 0 / 0 or a negative base with a fractional exponent. Results too small for a
// double, such as 10^-400, become zero without an error.
INSTANTIATE_TEST_SUITE_P(
    Rules, FloatCheckTable,
    testing::Values(
        FloatCase{'+', 1.5, 2.25, std::nullopt},
        FloatCase{'+', maxDouble, maxDouble, floatOverflow},
        FloatCase{'+', -maxDouble, -maxDouble, floatOverflow},
        FloatCase{'+', inf, 1.0, std::nullopt}, FloatCase{'+', inf, inf, std::nullopt},
        FloatCase{'+', inf, -inf, floatInvalid}, FloatCase{'+', nan, 1.0, std::nullopt},
        FloatCase{'+', 1e308, -1e308, std::nullopt}, FloatCase{'/', 1.0, 4.0, std::nullopt},
        FloatCase{'/', 1.0, 0.0, divisionByZero}, FloatCase{'/', -1.0, 0.0, divisionByZero},
        FloatCase{'/', 1.0, -0.0, divisionByZero}, FloatCase{'/', 0.0, 0.0, floatInvalid},
        FloatCase{'/', -0.0, 0.0, floatInvalid}, FloatCase{'/', 1e308, 1e-10, floatOverflow},
        FloatCase{'/', inf, 2.0, std::nullopt}, FloatCase{'/', inf, 0.0, std::nullopt},
        FloatCase{'/', inf, inf, floatInvalid}, FloatCase{'/', 1.0, inf, std::nullopt},
        FloatCase{'/', nan, 0.0, std::nullopt}, FloatCase{'/', 1e-300, 1e300, std::nullopt},
        FloatCase{'^', 2.0, 10.0, std::nullopt}, FloatCase{'^', 0.0, -1.0, divisionByZero},
        FloatCase{'^', -0.0, -3.0, divisionByZero}, FloatCase{'^', 0.0, -0.5, divisionByZero},
        FloatCase{'^', 0.0, 0.0, std::nullopt}, FloatCase{'^', 0.0, 2.0, std::nullopt},
        FloatCase{'^', -8.0, 1.0 / 3.0, floatInvalid}, FloatCase{'^', -2.0, 0.5, floatInvalid},
        FloatCase{'^', -2.0, 3.0, std::nullopt}, FloatCase{'^', -3.0, 2.0, std::nullopt},
        FloatCase{'^', 10.0, 400.0, floatOverflow}, FloatCase{'^', -10.0, 401.0, floatOverflow},
        FloatCase{'^', 10.0, -400.0, std::nullopt}, FloatCase{'^', inf, 2.0, std::nullopt},
        FloatCase{'^', 2.0, inf, std::nullopt}, FloatCase{'^', nan, 0.5, std::nullopt},
        FloatCase{'^', 1.5, 2.0, std::nullopt}));

TEST(ToSingle, RoundsToNearestAndSaturatesToInfinity) {
    // Singles between 2^26 and 2^27 lie 8 apart, so 123456789 goes to the nearest multiple of 8,
    // 123456792.
    EXPECT_EQ(frame::toSingle(123456789.0), 123456792.0f);
    EXPECT_EQ(frame::toSingle(1.00000001), 1.0f);
    EXPECT_EQ(frame::toSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(frame::toSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(frame::toSingle(1e-50), 0.0f);
    EXPECT_TRUE(std::signbit(frame::toSingle(-1e-50)));
    constexpr float largest = std::numeric_limits<float>::max();
    // Halfway between the largest single and 2^128 is where the infinity begins.
    EXPECT_EQ(frame::toSingle(0x1.ffffffp127), std::numeric_limits<float>::infinity());
    // One double below the halfway point must still round down to the largest single, which pins
    // the border from both sides.
    EXPECT_EQ(frame::toSingle(std::nextafter(0x1.ffffffp127, 0.0)), largest);
    EXPECT_EQ(frame::toSingle(-std::nextafter(0x1.ffffffp127, 0.0)), -largest);
    EXPECT_TRUE(std::isnan(frame::toSingle(nan)));
}

// The value is stored before the error is raised, so the target holds the infinity afterwards.
// Setting it back to 1 before the next store keeps an old infinity from passing for a new one.
TEST(StoreSingle, ChecksTheStoreAndKeepsTheInfinity) {
    float target = 1.0f;
    // The sum, 6e38, is finite as a double; it leaves the range only when narrowed to a single.
    EXPECT_EQ(raisedBy([&] { frame::storeSingle(target, 3e38 + 3e38); }), floatOverflow);
    EXPECT_EQ(target, std::numeric_limits<float>::infinity());

    target = 1.0f;
    EXPECT_EQ(raisedBy([&] { frame::storeSingle(target, -1e39); }), floatOverflow);
    EXPECT_EQ(target, -std::numeric_limits<float>::infinity());

    target = 1.0f;
    // An infinity that was already there before the store is no overflow.
    EXPECT_EQ(raisedBy([&] { frame::storeSingle(target, inf); }), std::nullopt);
    EXPECT_EQ(target, std::numeric_limits<float>::infinity());

    target = 1.0f;
    EXPECT_EQ(raisedBy([&] { frame::storeSingle(target, 100000000.0 + 1.0); }), std::nullopt);
    EXPECT_EQ(target, 100000000.0f);

    // The target still holds 100000000 from the store above, so the zero proves that a value too
    // small for a single is written, and without an error.
    EXPECT_EQ(raisedBy([&] { frame::storeSingle(target, 1e-50); }), std::nullopt);
    EXPECT_EQ(target, 0.0f);
}

}  // namespace
