#pragma once
// The tagged value: nothing, a 16-bit integer, a 32-bit integer, a single, a double or a text,
// with the type codes 0, 2, 3, 4, 5 and 8. Numbers are held in place, so a value holding a
// number never allocates; the arithmetic on numbers is inline and has nothing virtual in it,
// because the summation loop runs on it.

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

enum class ValueType : std::uint8_t {
    Empty = 0,
    Integer = 2,  // 16-bit signed
    Long = 3,     // 32-bit signed
    Single = 4,
    Double = 5,
    String = 8,
};

class Value;

// Variant addition: two texts are joined; two numbers are added in the wider of their types
// (16-bit < 32-bit < single < double), checked; a text and a number join the text with the
// number's text. Nothing counts as the 16-bit 0 or as the empty text beside a text.
Value variantAdd(const Value& left, const Value& right);
// Join texts: the same as variant addition; the name says what the handler means.
Value joinTexts(const Value& left, const Value& right);
// Power and division, in double precision and checked (see powerChecked, divideChecked).
Value variantPower(const Value& base, const Value& exponent);
Value variantDivide(const Value& dividend, const Value& divisor);
// The value as a double: numbers widened, nothing is 0, a text its numeric value.
double variantToDouble(const Value& value);
// Text of number: a value holding a number gives a value holding its text (textOf).
Value textOfNumber(const Value& number);
// Text out of variant: the text a value holds (a number's text for a number, "" for nothing).
std::string textOutOf(const Value& value);

// Variant comparison used by the counting loop: numeric, in double precision.
bool variantLessOrEqual(const Value& left, const Value& right);

}  // namespace frame

// The class and the inline fast paths.
#include "value_inline.hpp"
