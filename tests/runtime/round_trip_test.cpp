// The text of every finite single and double reads back, through numeric value of text and a
// store into the same type, as the same value.

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

using frame::numericValue;
using frame::textOf;

// Comparing bit patterns catches a difference in the last place, and it fixes the sign of a zero,
// which == would ignore. Infinities and NaN are skipped, so callers may pass arbitrary bit
// patterns. A failed ASSERT_EQ leaves only this helper; the loops that call it go on.
void expectDoubleRoundTrip(double value) {
    if (!std::isfinite(value)) return;
    const std::string text = textOf(value);
    const double back = numericValue(text);
    // Negative zero is written "0" on purpose; it reads back as the equal positive zero.
    ASSERT_EQ(frame::bitsOf(back), frame::bitsOf(value == 0.0 ? 0.0 : value))
        << "value " << value << " text " << text;
}

void expectSingleRoundTrip(float value) {
    if (!std::isfinite(value)) return;
    const std::string text = textOf(value);
    // The text is read as a double and then narrowed, so two roundings lie between the digits and
    // the single.
    const float back = frame::toSingle(numericValue(text));
    ASSERT_EQ(frame::bitsOf(back), frame::bitsOf(value == 0.0f ? 0.0f : value))
        << "value " << value << " text " << text;
}

std::vector<double> specialDoubles() {
    std::vector<double> values;
    // At -324 the power is below half the smallest subnormal and may come out as zero, which the
    // helper accepts.
    for (int e = -324; e <= 308; ++e) values.push_back(std::pow(10.0, e));
    // Walks 200 neighbours to each side of every center. At 2^53 the distance between doubles
    // grows from 1 to 2, and 2^24 is the matching point for singles.
    for (double center : {0x1p53, 0x1p24, 1e15, 1e-5, 1.0}) {
        double below = center, above = center;
        for (int i = 0; i < 200; ++i) {
            values.push_back(below = std::nextafter(below, 0.0));
            values.push_back(above = std::nextafter(above, 1e300));
        }
    }
    // Small bit patterns are the smallest subnormals, where few significant bits are left and the
    // shortest text has few digits.
    for (std::uint64_t bits = 1; bits < 2000; ++bits) values.push_back(frame::doubleOfBits(bits));
    values.push_back(std::numeric_limits<double>::max());
    values.push_back(std::numeric_limits<double>::min());
    return values;
}

TEST(RoundTrip, DoublesAtTheBoundaries) {
    for (double value : specialDoubles()) {
        expectDoubleRoundTrip(value);
        expectDoubleRoundTrip(-value);
    }
}

TEST(RoundTrip, RandomDoubleBitPatterns) {
    // The fixed seed repeats the same patterns in each run, so a failure can be reproduced.
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 300000; ++i) expectDoubleRoundTrip(frame::doubleOfBits(random()));
}

TEST(RoundTrip, RandomDoublesOfOrdinarySize) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 17);
    for (int i = 0; i < 200000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        expectDoubleRoundTrip(value);
        // Rounding adds whole numbers, up to about 1e18 in size, beside the fractions.
        expectDoubleRoundTrip(std::round(value));
    }
}

TEST(RoundTrip, SinglesAtTheBoundaries) {
    for (float center : {0x1p24f, 1e15f, 1e-5f, 1.0f, std::numeric_limits<float>::max()}) {
        float below = center, above = center;
        for (int i = 0; i < 300; ++i) {
            expectSingleRoundTrip(below = std::nextafter(below, 0.0f));
            // From the largest single this step also goes down, because 1e38 lies below about
            // 3.4e38; the walk therefore never reaches infinity.
            expectSingleRoundTrip(above = std::nextafter(above, 1e38f));
        }
    }
    for (std::uint32_t bits = 1; bits < 5000; ++bits) {
        expectSingleRoundTrip(frame::singleOfBits(bits));
        expectSingleRoundTrip(-frame::singleOfBits(bits));
    }
    for (int e = -45; e <= 38; ++e) expectSingleRoundTrip(static_cast<float>(std::pow(10.0, e)));
}

TEST(RoundTrip, RandomSingleBitPatterns) {
    std::mt19937 random(42);
    for (int i = 0; i < 500000; ++i) {
        // The generator's result type may be wider than 32 bits, hence the cast.
        expectSingleRoundTrip(frame::singleOfBits(static_cast<std::uint32_t>(random())));
    }
}

}  // namespace
