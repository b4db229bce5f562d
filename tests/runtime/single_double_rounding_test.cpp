// A single's text is read back through a double, so its digits must survive two roundings:
// to the double, then to the single. Where the shortest digits of the single do not (they lie
// so close to the midpoint between two singles that the double lands on it), the text takes
// the fewest further digits that do.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <dragonbox/dragonbox.h>
#include <gtest/gtest.h>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

float singleOf(std::uint32_t bits) { return frame::singleOfBits(bits); }

std::uint32_t readBack(float value) {
    return frame::bitsOf(frame::toSingle(frame::numericValue(frame::textOf(value))));
}

struct Rounded {
    std::uint32_t bits;
    const char* text;
};

class DoubleRounding : public ::testing::TestWithParam<Rounded> {};

// The shortest digits of these singles are "7.038531E-26", which reads back as the next single
// up; eight digits are the fewest that read back.
TEST_P(DoubleRounding, TakesTheFewestDigitsThatReadBack) {
    const float value = singleOf(GetParam().bits);
    EXPECT_EQ(frame::textOf(value), GetParam().text);
    EXPECT_EQ(readBack(value), GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(Singles, DoubleRounding,
                         ::testing::Values(Rounded{0x15ae43fd, "7.0385307E-26"},
                                           Rounded{0x95ae43fd, "-7.0385307E-26"}),
                         [](const auto& info) {
                             return info.param.bits >> 31 ? "negative" : "positive";
                         });

std::size_t digitCount(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("Ee"));
    return static_cast<std::size_t>(std::count_if(mantissa.begin(), mantissa.end(),
                                                  [](char c) { return c >= '0' && c <= '9'; }));
}

std::size_t shortestDigitCount(float value) {
    return std::to_string(jkj::dragonbox::to_decimal(value).significand).size();
}

// Every single around them reads back too, and those whose shortest digits survive the two
// roundings keep them.
TEST(DoubleRounding, TheSinglesAroundThemReadBackWithTheirShortestDigits) {
    for (std::uint32_t bits = 0x15ae43fd - (1u << 16); bits <= 0x15ae43fd + (1u << 16); ++bits) {
        ASSERT_EQ(readBack(singleOf(bits)), bits) << "bits " << std::hex << bits;
        if (bits != 0x15ae43fd) {
            ASSERT_EQ(digitCount(frame::textOf(singleOf(bits))), shortestDigitCount(singleOf(bits)))
                << "bits " << std::hex << bits;
        }
    }
}

}  // namespace
