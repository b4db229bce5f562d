/*
 * Covers the Value type, which holds nothing, a number of one of four types or a text, and the
 * operations built on it. The first tests check type codes, accessors, copying and moving; the
 * later ones check addition, power, division and the conversions to double and to text. A few
 * constant values serve as operands throughout. Operations that must fail run inside raisedBy,
 * which turns the raised error into something that can be compared.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "frame/runtime/value.hpp"
#include "test_support.hpp"

namespace {

using frame::Value;
using frame::ValueType;
using runtime_test::divisionByZero;
using runtime_test::floatInvalid;
using runtime_test::floatOverflow;
using runtime_test::overflowError;
using runtime_test::raisedBy;

// The type of the constructor argument chooses the type held, so the int16_t and int32_t are
// spelled out; a bare 7 would be an int.
const Value empty;
const Value integer{std::int16_t{7}};
const Value longValue{std::int32_t{70000}};
const Value single{2.5f};
const Value real{0.25};

TEST(Value, HoldsEachTypeWithItsCode) {
    EXPECT_EQ(static_cast<int>(empty.type()), 0);
    EXPECT_EQ(static_cast<int>(integer.type()), 2);
    EXPECT_EQ(static_cast<int>(longValue.type()), 3);
    EXPECT_EQ(static_cast<int>(single.type()), 4);
    EXPECT_EQ(static_cast<int>(real.type()), 5);
    EXPECT_EQ(static_cast<int>(Value("x").type()), 8);
    EXPECT_EQ(integer.asInteger(), 7);
    EXPECT_EQ(longValue.asLong(), 70000);
    EXPECT_EQ(single.asSingle(), 2.5f);
    EXPECT_EQ(real.asDouble(), 0.25);
    EXPECT_EQ(Value(std::string_view("abc")).asText(), "abc");
    // Accessors do not convert: asking an Integer for its double is a logic error, although
    // variantToDouble would give 7.
    EXPECT_THROW(integer.asDouble(), std::logic_error);
    EXPECT_THROW(empty.asText(), std::logic_error);
}

// Assignments go from text to number, number to text and text to text, since a text owns storage
// that has to be released or created when the type changes. The copy in b must keep its text after
// a is overwritten. After the move b is not read again.
TEST(Value, CopiesAndMovesAcrossTypes) {
    Value a("a text long enough to live outside the small-string buffer");
    Value b = a;
    EXPECT_EQ(b, a);
    a = real;
    EXPECT_EQ(a, real);
    EXPECT_EQ(b.asText(), "a text long enough to live outside the small-string buffer");
    a = b;
    EXPECT_EQ(a, b);
    Value c = std::move(b);
    EXPECT_EQ(c, a);
    c = Value("short");
    EXPECT_EQ(c.asText(), "short");
    c = integer;
    EXPECT_EQ(c, integer);
    c = Value("again");
    EXPECT_EQ(c.asText(), "again");
    const Value& self = c;
    // Assigns c to itself through the reference; an assignment that destroyed the old text before
    // copying would lose it.
    c = self;
    EXPECT_EQ(c.asText(), "again");
}

struct AddCase {
    Value left;
    Value right;
    Value sum;
};

class VariantAddTable : public testing::TestWithParam<AddCase> {};

// The type is compared apart from the value, so a right amount in the wrong type is reported as
// such.
TEST_P(VariantAddTable, AddsInTheWiderTypeOrJoins) {
    const auto& [left, right, sum] = GetParam();
    const Value got = frame::variantAdd(left, right);
    EXPECT_EQ(got.type(), sum.type()) << frame::textOutOf(left) << " + " << frame::textOutOf(right);
    EXPECT_EQ(got, sum) << frame::textOutOf(got);
}

// The wider operand decides the type: 7 + 70000 is a Long, and a Long with a Single gives a
// Single, 70002.5. An Empty counts as 0 beside a number and as no text beside a text, while two of
// them give the Integer 0. One text is enough to join instead of add, so "Suma = " and "12" are
// put together. For 0.1f + 0.2 the Single is widened first and keeps its own rounding error.
INSTANTIATE_TEST_SUITE_P(
    Types, VariantAddTable,
    testing::Values(
        AddCase{integer, integer, Value(std::int16_t{14})},
        AddCase{integer, longValue, Value(std::int32_t{70007})},
        AddCase{longValue, integer, Value(std::int32_t{70007})},
        AddCase{integer, single, Value(9.5f)}, AddCase{single, longValue, Value(70002.5f)},
        AddCase{single, single, Value(5.0f)}, AddCase{integer, real, Value(7.25)},
        AddCase{real, longValue, Value(70000.25)}, AddCase{single, real, Value(2.75)},
        AddCase{real, real, Value(0.5)},
        AddCase{Value(0.1f), Value(0.2), Value(static_cast<double>(0.1f) + 0.2)},
        AddCase{empty, empty, Value(std::int16_t{0})}, AddCase{empty, integer, integer},
        AddCase{longValue, empty, longValue}, AddCase{empty, single, single},
        AddCase{real, empty, real}, AddCase{Value("Suma = "), Value("12"), Value("Suma = 12")},
        AddCase{Value("Valor "), Value(std::int16_t{2}), Value("Valor 2")},
        AddCase{Value(std::int16_t{2}), Value(": "), Value("2: ")},
        AddCase{Value("Promedio = "), Value(1.4f), Value("Promedio = 1.4")},
        AddCase{real, Value(" x"), Value("0.25 x")}, AddCase{Value("a"), empty, Value("a")},
        AddCase{empty, Value("b"), Value("b")}, AddCase{Value(""), Value(""), Value("")}));

// A sum that does not fit its type raises an error instead of moving to a wider type: 32767 + 1
// would fit a Long, and 6e38 would fit a double. The integer types raise Overflow, the floating
// types a FloatingPoint error with a cause.
TEST(VariantAdd, ChecksEachType) {
    EXPECT_EQ(
        raisedBy([] { frame::variantAdd(Value(std::int16_t{32767}), Value(std::int16_t{1})); }),
        overflowError);
    EXPECT_EQ(raisedBy([] { frame::variantAdd(Value(std::int16_t{-32768}), empty); }),
              std::nullopt);
    EXPECT_EQ(raisedBy([] {
                  frame::variantAdd(Value(std::int32_t{2147483647}), Value(std::int16_t{1}));
              }),
              overflowError);
    EXPECT_EQ(raisedBy([] { frame::variantAdd(Value(3e38f), Value(3e38f)); }), floatOverflow);
    EXPECT_EQ(raisedBy([] { frame::variantAdd(Value(1e308), Value(1e308)); }), floatOverflow);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(raisedBy([&] { frame::variantAdd(Value(inf), Value(-inf)); }), floatInvalid);
    // An infinite operand is no overflow in itself; infinity + 1 stays infinity and raises
    // nothing.
    EXPECT_EQ(frame::variantAdd(Value(inf), Value(std::int16_t{1})), Value(inf));
}

// Operands are taken as doubles first, so 7 / 2 gives 3.5 and texts are read as numbers, "2" to
// the power "10" giving 1024. An Empty becomes 0, which makes the power of two of them 1 and a
// division of 1 by it a division by zero.
TEST(VariantPowerAndDivide, WorkInDoublePrecision) {
    EXPECT_EQ(frame::variantPower(Value(std::int16_t{3}), Value(2.0)), Value(9.0));
    EXPECT_EQ(frame::variantPower(Value(2.5f), Value(std::int32_t{2})), Value(6.25));
    EXPECT_EQ(frame::variantPower(Value("2"), Value("10")), Value(1024.0));
    EXPECT_EQ(frame::variantPower(empty, empty), Value(1.0));
    EXPECT_EQ(frame::variantDivide(Value(std::int16_t{7}), Value(std::int16_t{2})), Value(3.5));
    EXPECT_EQ(frame::variantDivide(Value(1.0f), Value(3.0)), Value(1.0 / 3.0));
    EXPECT_EQ(frame::variantDivide(Value(" 9 "), Value(4.0)), Value(2.25));
    EXPECT_EQ(raisedBy([] { frame::variantDivide(Value(1.0), Value(0.0)); }), divisionByZero);
    EXPECT_EQ(raisedBy([] { frame::variantDivide(Value(1.0), empty); }), divisionByZero);
    // "abc" reads as 0, and 0 / 0 is invalid, not a division by zero.
    EXPECT_EQ(raisedBy([] { frame::variantDivide(Value(0.0), Value("abc")); }), floatInvalid);
    EXPECT_EQ(raisedBy([] { frame::variantPower(Value(0.0), Value(-2.0)); }), divisionByZero);
    EXPECT_EQ(raisedBy([] { frame::variantPower(Value(-2.0), Value(0.5)); }), floatInvalid);
    EXPECT_EQ(raisedBy([] { frame::variantPower(Value(10.0), Value(400.0)); }), floatOverflow);
}

// A Single widens exactly, so 0.1f gives the double nearest to nothing but that Single, not 0.1. A
// text gives the value of its numeric prefix.
TEST(VariantToDouble, WidensNumbersAndReadsTexts) {
    EXPECT_EQ(frame::variantToDouble(empty), 0.0);
    EXPECT_EQ(frame::variantToDouble(integer), 7.0);
    EXPECT_EQ(frame::variantToDouble(longValue), 70000.0);
    EXPECT_EQ(frame::variantToDouble(Value(0.1f)), static_cast<double>(0.1f));
    EXPECT_EQ(frame::variantToDouble(real), 0.25);
    EXPECT_EQ(frame::variantToDouble(Value(" 12abc")), 12.0);
    EXPECT_EQ(frame::variantToDouble(Value("abc")), 0.0);
}

TEST(TextOfNumber, GivesATextValue) {
    EXPECT_EQ(frame::textOfNumber(Value(std::int16_t{150})), Value("150"));
    EXPECT_EQ(frame::textOfNumber(Value(std::int32_t{-3})), Value("-3"));
    // Singles of this size lie 8 apart, and 123456792 is the multiple of 8 nearest to 123456789;
    // the text shows the stored value.
    EXPECT_EQ(frame::textOfNumber(Value(123456789.0f)), Value("123456792"));
    EXPECT_EQ(frame::textOfNumber(Value(14.0)), Value("14"));
    EXPECT_EQ(frame::textOfNumber(Value(1.5e39)), Value("1.5E+39"));
    EXPECT_EQ(frame::textOfNumber(Value("already text")), Value("already text"));
    EXPECT_EQ(frame::textOfNumber(empty), Value(""));
    EXPECT_EQ(frame::textOutOf(Value("Suma = 150")), "Suma = 150");
    EXPECT_EQ(frame::textOutOf(empty), "");
    EXPECT_EQ(frame::textOutOf(Value(-1.25)), "-1.25");
}

}  // namespace
