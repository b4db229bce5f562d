/*
 * Checks how numbers become text, alone and in the form used for printing. Doubles and singles
 * share one layout, plain or with an exponent depending on their size, but each is written with
 * the digits its own precision needs. The print form adds blanks around that text.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "frame/runtime/number_text.hpp"

namespace {

using frame::printForm;
using frame::textOf;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr float infSingle = std::numeric_limits<float>::infinity();

TEST(TextOfInteger, PlainDecimalDigits) {
    EXPECT_EQ(textOf(std::int16_t{150}), "150");
    EXPECT_EQ(textOf(std::int16_t{-3}), "-3");
    EXPECT_EQ(textOf(std::int16_t{0}), "0");
    EXPECT_EQ(textOf(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(textOf(std::int16_t{32767}), "32767");
    EXPECT_EQ(textOf(std::int32_t{401000}), "401000");
    // The literal 2147483648 does not fit a 32-bit int, so the smallest value is written as a
    // subtraction.
    EXPECT_EQ(textOf(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(textOf(std::int32_t{2147483647}), "2147483647");
}

struct DoubleCase {
    double value;
    std::string text;
};

class TextOfDoubleTable : public testing::TestWithParam<DoubleCase> {};

TEST_P(TextOfDoubleTable, FollowsTheLayoutRules) {
    EXPECT_EQ(textOf(GetParam().value), GetParam().text);
}

// Plain digits serve from 0.00001 up to just below 1E+15; outside that range the exponent form
// takes over, with a sign and at least two exponent digits, as in 9.99E-06. Negative zero loses
// its sign. The digits are the fewest that read back as the same double: 0.1 + 0.2 needs
// seventeen, the smallest double only the 5 of 5E-324.
INSTANTIATE_TEST_SUITE_P(
    Layout, TextOfDoubleTable,
    testing::Values(
        DoubleCase{150.0, "150"}, DoubleCase{-3.0, "-3"}, DoubleCase{0.0, "0"},
        DoubleCase{-0.0, "0"}, DoubleCase{100000000.0, "100000000"}, DoubleCase{12.5, "12.5"},
        DoubleCase{0.1, "0.1"}, DoubleCase{-1.25, "-1.25"}, DoubleCase{14.0, "14"},
        DoubleCase{0.1 + 0.2, "0.30000000000000004"}, DoubleCase{3e38, "3E+38"},
        DoubleCase{1.5e39, "1.5E+39"}, DoubleCase{1e-50, "1E-50"}, DoubleCase{-2.5e-7, "-2.5E-07"},
        DoubleCase{1e-5, "0.00001"}, DoubleCase{1.5e-5, "0.000015"},
        DoubleCase{9.99e-6, "9.99E-06"}, DoubleCase{999999999999999.0, "999999999999999"},
        DoubleCase{-999999999999999.0, "-999999999999999"},
        DoubleCase{999999999999999.9, "999999999999999.9"}, DoubleCase{1e15, "1E+15"},
        DoubleCase{1234567890123456.0, "1.234567890123456E+15"}, DoubleCase{1e100, "1E+100"},
        DoubleCase{1.7976931348623157e308, "1.7976931348623157E+308"},
        DoubleCase{4.9406564584124654e-324, "5E-324"}, DoubleCase{123.456, "123.456"},
        DoubleCase{inf, "Infinito"}, DoubleCase{-inf, "-Infinito"},
        DoubleCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

struct SingleCase {
    float value;
    std::string text;
};

class TextOfSingleTable : public testing::TestWithParam<SingleCase> {};

TEST_P(TextOfSingleTable, UsesTheShortestDigitsOfTheSingle) {
    EXPECT_EQ(textOf(GetParam().value), GetParam().text);
}

// Converting to double first would turn 0.1f into 0.10000000149011612. Plain whole numbers show
// their exact value, so 123456789.0f gives the stored 123456792. The single nearest to 1e15 is
// 999999986991104, which lies below the limit and therefore stays plain, while 1.0000001e15f is
// above it. 1.0000001f and 1.00000012f are the same single and share one text.
INSTANTIATE_TEST_SUITE_P(
    Layout, TextOfSingleTable,
    testing::Values(SingleCase{123456789.0f, "123456792"}, SingleCase{1.0000001f, "1.0000001"},
                    SingleCase{1.4f, "1.4"}, SingleCase{0.1f, "0.1"}, SingleCase{12.5f, "12.5"},
                    SingleCase{-0.0f, "0"}, SingleCase{30.0f, "30"}, SingleCase{-10.0f, "-10"},
                    SingleCase{1.00000012f, "1.0000001"}, SingleCase{3e38f, "3E+38"},
                    SingleCase{1e-5f, "0.00001"}, SingleCase{1e15f, "999999986991104"},
                    SingleCase{1.0000001e15f, "1.0000001E+15"}, SingleCase{1e-40f, "1E-40"},
                    SingleCase{std::numeric_limits<float>::max(), "3.4028235E+38"},
                    SingleCase{infSingle, "Infinito"}, SingleCase{-infSingle, "-Infinito"},
                    SingleCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

// Only a minus sign fills the leading place, so negative zero and NaN get the blank.
TEST(PrintForm, PutsABlankWhereTheSignWouldBeAndOneAfter) {
    EXPECT_EQ(printForm(std::int16_t{0}), " 0 ");
    EXPECT_EQ(printForm(std::int32_t{5}), " 5 ");
    EXPECT_EQ(printForm(std::int16_t{-3}), "-3 ");
    EXPECT_EQ(printForm(2.5), " 2.5 ");
    EXPECT_EQ(printForm(-0.0), " 0 ");
    EXPECT_EQ(printForm(1.5f), " 1.5 ");
    EXPECT_EQ(printForm(-inf), "-Infinito ");
    EXPECT_EQ(printForm(std::numeric_limits<double>::quiet_NaN()), " NaN ");
    // Two blanks separate the numbers: the one after the 0 and the one in the sign's place before
    // the 5.
    EXPECT_EQ(printForm(std::int32_t{0}) + printForm(std::int32_t{5}), " 0  5 ");
}

}  // namespace
