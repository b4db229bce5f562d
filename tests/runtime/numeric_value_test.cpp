/*
 * Pins down how numericValue turns text into a double: it reads the longest prefix that forms a
 * number and yields zero where there is none. A parameterized table covers the grammar and the
 * limits of the double range, and separate tests build texts too long or too exact to write out,
 * to check rounding and extreme lengths. Expected values are exact, so results are compared
 * without tolerance. Zeros need an extra check of the sign bit, because negative and positive zero
 * compare equal.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "frame/runtime/number_text.hpp"

namespace {

using frame::numericValue;

// The text is a std::string because one case holds a zero byte, at which a plain character pointer
// would end.
struct TextCase {
    std::string text;
    double expected;
};

class NumericValueTable : public testing::TestWithParam<TextCase> {};

TEST_P(NumericValueTable, ReadsTheLongestNumericPrefix) {
    const auto& [text, expected] = GetParam();
    const double value = numericValue(text);
    EXPECT_EQ(value, expected) << "text: \"" << text << "\"";
    // EXPECT_EQ alone would accept 0.0 for "-0", since the two zeros are equal; the sign bit tells
    // them apart.
    EXPECT_EQ(std::signbit(value), std::signbit(expected)) << "text: \"" << text << "\"";
}

constexpr double inf = std::numeric_limits<double>::infinity();

// An exponent counts only when digits follow it, so "1e+" reads as 1, and "1e5e6" stops at the
// second e with 100000. Spaces and tabs may lead, a newline or a no-break space may not. Half the
// smallest subnormal is about 2.47e-324, so 3e-324 rounds up to it and 2e-324 down to 0. Two
// literals are split before the 5, which would otherwise be taken into the octal or hexadecimal
// escape; the length 4 counts the zero byte in the middle.
INSTANTIATE_TEST_SUITE_P(
    Grammar, NumericValueTable,
    testing::Values(TextCase{"150", 150.0}, TextCase{"  150", 150.0}, TextCase{"\t150\t ", 150.0},
                    TextCase{" \t -3 ", -3.0}, TextCase{"+7", 7.0}, TextCase{"12abc", 12.0},
                    TextCase{"7,5", 7.0}, TextCase{"", 0.0}, TextCase{"   ", 0.0},
                    TextCase{"abc", 0.0}, TextCase{"-", 0.0}, TextCase{"+", 0.0},
                    TextCase{".", 0.0}, TextCase{"-.", 0.0}, TextCase{"1.", 1.0},
                    TextCase{".5", 0.5}, TextCase{"-.5", -0.5}, TextCase{"12.25", 12.25},
                    TextCase{"1e", 1.0}, TextCase{"1e+", 1.0}, TextCase{"1e-", 1.0},
                    TextCase{"1E3", 1000.0}, TextCase{"1e+3", 1000.0}, TextCase{"2.5e-3", 0.0025},
                    TextCase{"1.e2", 100.0}, TextCase{".5E1", 5.0}, TextCase{"-0", -0.0},
                    TextCase{"-0.0e5", -0.0}, TextCase{"000", 0.0}, TextCase{"0.1", 0.1},
                    TextCase{"00012", 12.0}, TextCase{"1.2.3", 1.2}, TextCase{"1e5e6", 100000.0},
                    TextCase{"- 5", 0.0}, TextCase{"++5", 0.0}, TextCase{"\n5", 0.0},
                    TextCase{"5 6", 5.0}, TextCase{"1e400", inf}, TextCase{"-1e400", -inf},
                    TextCase{"1e-400", 0.0}, TextCase{"-1e-400", -0.0},
                    TextCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    TextCase{"1.7976931348623159e308", inf},
                    TextCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
                    TextCase{"3e-324", std::numeric_limits<double>::denorm_min()},
                    TextCase{"2e-324", 0.0}, TextCase{"1e-310", 1e-310}, TextCase{"inf", 0.0},
                    TextCase{"nan", 0.0}, TextCase{"0x10", 0.0}, TextCase{"1e0000000002", 100.0},
                    TextCase{std::string("12\0"
                                         "5",
                                         4),
                             12.0},
                    TextCase{"\xc2\xa0"
                             "5",
                             0.0},
                    TextCase{"5\xff", 5.0}));

TEST(NumericValue, CorrectlyRoundsLongMantissas) {
    // 2^53 + 1 lies halfway between two doubles; the digit far behind it decides.
    EXPECT_EQ(numericValue("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(numericValue("9007199254740993.000000000000000000000000001"), 9007199254740994.0);
    // The deciding 1 stands 2001 places behind the point, so a reader that drops digits after some
    // fixed count would see a tie and give ...992 instead of ...994.
    const std::string longHalf = "9007199254740993." + std::string(2000, '0') + "1";
    EXPECT_EQ(numericValue(longHalf), 9007199254740994.0);
    EXPECT_EQ(numericValue("9007199254740993." + std::string(2000, '0')), 9007199254740992.0);
}

// The decimal digits of 5^n, so that "digits e-n" is exactly 2^-n.
std::string powerOfFiveDigits(int n) {
    std::string digits = "1";  // Least significant digit first while multiplying.
    for (int i = 0; i < n; ++i) {
        int carry = 0;
        // Schoolbook multiplication by 5 with the carry moving to the next higher digit. From "5",
        // the product 25 leaves 5 and carries 2, giving "52", which is 25 once reversed.
        for (char& d : digits) {
            const int product = (d - '0') * 5 + carry;
            d = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        // The carry is at most 4, because 9 * 5 + 4 = 49, so one more digit is enough.
        if (carry) digits += static_cast<char>('0' + carry);
    }
    return {digits.rbegin(), digits.rend()};
}

TEST(NumericValue, DecidesExactHalfwayPointsOnAllTheirDigits) {
    // 2^-1075 lies exactly halfway between 0 and the smallest subnormal and needs 752
    // significant digits; the tie goes to the even 0, anything above it to the subnormal.
    const std::string half = powerOfFiveDigits(1075);
    const double smallest = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(numericValue(half + "e-1075"), 0.0);
    // Appending a digit multiplies the mantissa by ten, so the exponent drops by one to keep the
    // value; the added 1 then lies just above the midpoint.
    EXPECT_EQ(numericValue(half + "1e-1076"), smallest);
    // The 3000 zeros are offset by the exponent, 1075 + 3000 = 4075, so this is still the exact
    // tie.
    EXPECT_EQ(numericValue(half + std::string(3000, '0') + "e-4075"), 0.0);
    EXPECT_EQ(numericValue(half + std::string(3000, '0') + "1e-4076"), smallest);
    EXPECT_EQ(numericValue("-" + half + "1e-1076"), -smallest);
    // 1 + 2^-53, halfway between 1 and the next double.
    std::string fraction = powerOfFiveDigits(53);
    // 5^53 has 38 digits while 2^-53 has 53 decimal places, so 15 zeros must stand in front.
    // Without them the fraction would be far too large.
    fraction.insert(0, 53 - fraction.size(), '0');
    const std::string aboveOne = "1." + fraction;
    EXPECT_EQ(numericValue(aboveOne), 1.0);
    EXPECT_EQ(numericValue(aboveOne + "1"), std::nextafter(1.0, 2.0));
}

// The written exponent alone would overflow or underflow here; only together with the position of
// the point does it give an ordinary number. In the first text 15 follows 100000 zeros, which
// makes 1.5e-100001, and the exponent 100001 brings it back to 1.5.
TEST(NumericValue, MovesThePointAcrossLongRunsOfZeros) {
    const std::string zeros(100000, '0');
    EXPECT_EQ(numericValue("0." + zeros + "15e100001"), 1.5);
    EXPECT_EQ(numericValue("15" + zeros + "e-100001"), 1.5);
    EXPECT_EQ(numericValue(zeros + "7"), 7.0);
    EXPECT_EQ(numericValue("-" + zeros), -0.0);
    EXPECT_TRUE(std::signbit(numericValue("-" + zeros)));
}

// A million exponent digits fit no integer type, so the exponent has to saturate instead of
// wrapping around. A zero mantissa still gives 0 under a huge exponent, and leading zeros in an
// exponent do not count toward its size, so the one ending in 2 gives 100.
TEST(NumericValue, HostileTextsGiveTheirLimit) {
    const std::string manyDigits(100000, '9');
    EXPECT_EQ(numericValue(manyDigits), inf);
    EXPECT_EQ(numericValue("0." + manyDigits), 1.0);
    const std::string hugeExponent(1'000'000, '9');
    EXPECT_EQ(numericValue("1e" + hugeExponent), inf);
    EXPECT_EQ(numericValue("-1e" + hugeExponent), -inf);
    EXPECT_EQ(numericValue("1e-" + hugeExponent), 0.0);
    EXPECT_TRUE(std::signbit(numericValue("-1e-" + hugeExponent)));
    EXPECT_EQ(numericValue("0e" + hugeExponent), 0.0);
    EXPECT_EQ(numericValue("1e" + std::string(1'000'000, '0') + "2"), 100.0);
    // The 100000 digits in front raise the value by far less than the exponent lowers it, so the
    // result is 0, not infinity.
    EXPECT_EQ(numericValue(manyDigits + "e-" + hugeExponent), 0.0);
    EXPECT_EQ(numericValue(std::string(100000, '-')), 0.0);
    EXPECT_EQ(numericValue(std::string(100000, '\0')), 0.0);
    EXPECT_EQ(numericValue(std::string(100000, '\xe9')), 0.0);
    EXPECT_EQ(numericValue(std::string(100000, ' ') + "4"), 4.0);
}

}  // namespace
