// What the desktop build wrote, checked here: every text of the sample is the same text, each
// text's numeric value has the same bits, and sumatoria's summation gives the same sums to the
// last bit. Run in the WebAssembly build against the desktop build's file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"
#include "results_file.hpp"
#include "sumatoria/summation.hpp"

namespace {

using frame::bitsOf;

class SameResults : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(same_results::read(DESKTOP_RESULTS, results))
            << "cannot read " << DESKTOP_RESULTS;
    }
    static same_results::Results results;
};

same_results::Results SameResults::results;

TEST_F(SameResults, TheDesktopFileHoldsTheWholeSample) {
    EXPECT_GE(results.doubles.size(), 1'000'000u);
    EXPECT_GE(results.singles.size(), 1'000'000u);
    EXPECT_GE(results.summations.size(), 6u);
}

// Each value's text here against the desktop's, given the value's bits and the desktop's text;
// a text that differs is reported with its value (the first 20 of them), and the lossless rule
// is checked too: the text reads back as the value. Returns how many texts differ.
template <typename Sample, typename OfBits, typename ReadBack>
std::size_t differingTexts(const std::vector<Sample>& sample, OfBits ofBits, ReadBack readBack) {
    std::size_t differing = 0;
    for (const auto& [bits, text] : sample) {
        const auto value = ofBits(bits);
        const std::string ours = frame::textOf(value);
        if (ours != text && differing++ < 20) {
            ADD_FAILURE() << std::hex << bits << ": \"" << ours << "\" here, \"" << text
                          << "\" on the desktop";
        }
        if (std::isfinite(value) && readBack(ours) != value) {
            ADD_FAILURE() << std::hex << bits << ": \"" << ours << "\" does not read back";
        }
    }
    return differing;
}

TEST_F(SameResults, TextsOfDoubles) {
    EXPECT_EQ(differingTexts(results.doubles, frame::doubleOfBits,
                             [](const std::string& text) { return frame::numericValue(text); }),
              0u);
}

TEST_F(SameResults, TextsOfSingles) {
    EXPECT_EQ(differingTexts(results.singles, frame::singleOfBits,
                             [](const std::string& text) {
                                 return frame::toSingle(frame::numericValue(text));
                             }),
              0u);
}

TEST_F(SameResults, NumericValuesOfTexts) {
    for (const auto& [text, bits] : results.values) {
        EXPECT_EQ(bitsOf(frame::numericValue(text)), bits) << "\"" << text.substr(0, 60) << "\"";
    }
}

TEST_F(SameResults, SumsOfTheSummationTable) {
    for (const auto& [a, b, x, bits] : results.summations) {
        const double sum =
            sumatoria::summation(frame::Value(frame::doubleOfBits(a)),
                                 frame::Value(frame::doubleOfBits(b)), frame::doubleOfBits(x));
        EXPECT_EQ(bitsOf(sum), bits)
            << "a " << frame::doubleOfBits(a) << ", b " << frame::doubleOfBits(b) << ", x "
            << frame::doubleOfBits(x) << ": " << frame::textOf(sum) << " here, "
            << frame::textOf(frame::doubleOfBits(bits)) << " on the desktop";
    }
}

}  // namespace
