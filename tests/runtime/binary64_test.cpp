// Results that a processor computing wider than a double (the x87 of Debian's i386) gets wrong
// unless each is rounded once, in its type: every case here has an exact sum, product or
// quotient just past a midpoint of doubles by less than half a unit of the x87's 64 bits, so
// that rounding it first to 64 bits lands on the midpoint and then to 53 goes the wrong way,
// or a sum whose unrounded value would be stored to a single.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/counting_loop.hpp"
#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"

namespace {

using frame::bitsOf;
using frame::Value;

// The value, unknown to the optimizer, which would otherwise work the case out as it compiles,
// in binary64 whatever the processor.
template <class Number>
Number opaque(Number value) {
    volatile Number hidden = value;
    return hidden;
}

struct TextCase {
    const char* text;
    std::uint64_t bits;
};

// 4595598024446677 times 10^10 is such a product: the reader's fast path multiplies the two.
TEST(Binary64, TextsReadAsTheNearestDouble) {
    const TextCase cases[] = {{"4.595598024446677E+25", 0x454301c7572a99f1u},
                              {"1.293634271423747E+29", 0x45fa1feeb3d658a9u},
                              {"38331670632947160000000000", 0x453fb50c075cf263u},
                              {"22036992148335280000000000", 0x45323a83bcf5028fu}};
    for (const auto& [text, bits] : cases) {
        EXPECT_EQ(bitsOf(frame::numericValue(text)), bits) << text;
        const double value = frame::doubleOfBits(bits);
        EXPECT_EQ(bitsOf(frame::numericValue(frame::textOf(value))), bits) << text;
    }
}

TEST(Binary64, SumsAndQuotientsAreRoundedOnce) {
    // 1 + 2^-53 + 2^-64: above the midpoint between 1 and the next double.
    const double one = opaque(1.0);
    const double tiny = opaque(0x1.002p-53);
    EXPECT_EQ(frame::addChecked(one, tiny), 0x1.0000000000001p0);
    EXPECT_EQ(frame::variantAdd(Value(one), Value(tiny)).asDouble(), 0x1.0000000000001p0);
    EXPECT_EQ(frame::divideChecked(opaque(0x1.ce956b5de8444p+0), opaque(0x1.d9ac5ea17a837p+0)),
              0x1.f40356f3f80afp-1);
    EXPECT_EQ(frame::variantDivide(Value(opaque(0x1.451622af17497p+0)),
                                   Value(opaque(0x1.411212b2ae494p+0)))
                  .asDouble(),
              0x1.0333b5208aa47p+0);
}

// A sum of singles is a single: 1 + 2^-30 is 1 again, as the next single is 1 + 2^-23.
TEST(Binary64, SumsOfSinglesAreSingles) {
    const float one = opaque(1.0f);
    const float tiny = opaque(0x1p-30f);
    EXPECT_EQ(frame::addChecked(one, tiny), 1.0f);
    EXPECT_EQ(frame::addChecked(one, tiny) - one, 0.0f);
    EXPECT_EQ(frame::variantAdd(Value(one), Value(tiny)).asSingle(), 1.0f);
}

// The double sum is the midpoint between two singles, where the unrounded one lies above it:
// stored as a double first, it rounds to the even single, 1.
TEST(Binary64, ASumStoredToASingleIsTheDoubleSumRounded) {
    const double midpoint = opaque(1.0 + 0x1p-24);
    const double tiny = opaque(0x1p-60);
    float target = 0;
    frame::storeSingle(target, frame::addChecked(midpoint, tiny));
    EXPECT_EQ(target, 1.0f);
    EXPECT_EQ(frame::toSingle(frame::addChecked(midpoint, tiny)), 1.0f);
    EXPECT_EQ(frame::variantAdd(Value(midpoint), Value(tiny)).asDouble(), midpoint);
}

// From 2^52 + 1 by 1.500244140625 each addition is 2.500244140625 past an even double, which
// rounds up to the odd one, 2 further on; rounded twice it would stop at the even one.
TEST(Binary64, TheCountingLoopsCounterIsRoundedAtEachStep) {
    const double start = opaque(0x1p52 + 1);
    const std::vector<double> expected = {start, start + 2, start + 4, start + 6, start + 8};
    const Value end(start + 8);
    const Value step(opaque(0x1.802p0));

    std::vector<double> given;
    frame::countingLoop(Value(start), end, step,
                        [&](const Value& counter) { given.push_back(counter.asDouble()); });
    EXPECT_EQ(given, expected);

    std::vector<double> read;
    Value counter;
    frame::countingLoop(counter, Value(start), end, step,
                        [&] { read.push_back(frame::variantToDouble(counter)); });
    EXPECT_EQ(read, expected);

    double sum = 0;
    frame::countingLoop(Value(start), end, step, sum,
                        [&](const Value& i) { sum = frame::addChecked(sum, i.asDouble()); });
    double folded = 0;
    for (const double value : expected) folded = frame::addChecked(folded, value);
    EXPECT_EQ(sum, folded);
}

}  // namespace
