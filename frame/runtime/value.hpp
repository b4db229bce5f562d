#pragma once
// The tagged value: nothing, a 16-bit integer, a 32-bit integer, a single, a double or a text,
// with the type codes 0, 2, 3, 4, 5 and 8. A number lives in a union beside the tag, a text on
// the heap behind a pointer in the same union, so a value holding a number never allocates and
// copying or destroying it is a tag test and a few bytes. The arithmetic on two numbers where
// a double is involved is inline and has nothing virtual in it, so that a loop on doubles
// held in values runs as fast as one on doubles; texts, the empty value and the other
// additions go to value.cpp.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frame/runtime/arithmetic.hpp"

namespace frame {

enum class ValueType : std::uint8_t {
    Empty = 0,
    Integer = 2,  // 16-bit signed
    Long = 3,     // 32-bit signed
    Single = 4,
    Double = 5,
    String = 8,
};

class Value {
public:
    Value() noexcept : type_(ValueType::Empty), number_{} {}
    Value(std::int16_t value) noexcept : type_(ValueType::Integer) { number_.integer = value; }
    Value(std::int32_t value) noexcept : type_(ValueType::Long) { number_.longValue = value; }
    Value(float value) noexcept : type_(ValueType::Single) { number_.single = value; }
    Value(double value) noexcept : type_(ValueType::Double) { number_.real = value; }
    Value(std::string text) : type_(ValueType::String) {
        number_.text = new std::string(std::move(text));
    }
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    // A truth value or a null pointer is no value of the programs; refuse them at compile time
    // rather than let them pass as a 32-bit integer or crash as a text.
    Value(bool) = delete;
    Value(std::nullptr_t) = delete;

    Value(const Value& other) : type_(other.type_), number_(other.number_) {
        if (isText()) [[unlikely]]
            number_.text = new std::string(*other.number_.text);
    }
    // A text moves by its pointer; the value moved from is left empty.
    Value(Value&& other) noexcept : type_(other.type_), number_(other.number_) {
        if (isText()) [[unlikely]]
            other.type_ = ValueType::Empty;
    }
    Value& operator=(const Value& other) {
        Value copy(other);
        swap(copy);
        return *this;
    }
    // The value moved from takes this one's old contents and frees them when it goes.
    Value& operator=(Value&& other) noexcept {
        swap(other);
        return *this;
    }
    // Always inlined, also in the exception cleanups: there the compiler sees that a value
    // holding a number needs no cleanup at all, and keeps such values out of memory.
    [[gnu::always_inline]] ~Value() {
        if (isText()) [[unlikely]]
            delete number_.text;
    }

    void swap(Value& other) noexcept {
        std::swap(type_, other.type_);
        std::swap(number_, other.number_);
    }

    ValueType type() const noexcept { return type_; }
    bool isEmpty() const noexcept { return type_ == ValueType::Empty; }
    bool isText() const noexcept { return type_ == ValueType::String; }
    bool isNumber() const noexcept { return !isEmpty() && !isText(); }

    // What the value holds; asking for a type it does not hold throws std::logic_error,
    // which is a fault of the caller, not a runtime error of the program.
    std::int16_t asInteger() const {
        expect(ValueType::Integer);
        return number_.integer;
    }
    std::int32_t asLong() const {
        expect(ValueType::Long);
        return number_.longValue;
    }
    float asSingle() const {
        expect(ValueType::Single);
        return number_.single;
    }
    double asDouble() const {
        expect(ValueType::Double);
        return number_.real;
    }
    const std::string& asText() const {
        expect(ValueType::String);
        return *number_.text;
    }

    // Same type and same contents (numbers compared as numbers, so a NaN differs from all).
    friend bool operator==(const Value& left, const Value& right);

private:
    friend class PrintArgument;
    friend Value variantAdd(const Value&, const Value&);
    friend double variantToDouble(const Value&);
    template <class Body>
    friend void countingLoop(Value&, const Value&, const Value&, const Value&, Body&&);

    // Nothing but plain members: a value that holds a number is then a pair of scalars to
    // the optimizer, which keeps a loop's temporaries in registers. A text lives on the
    // heap and is reached through its pointer.
    union Number {
        std::int16_t integer;
        std::int32_t longValue;
        float single;
        double real;
        std::string* text;
    };

    void expect(ValueType type) const {
        if (type_ != type) [[unlikely]]
            wrongType();
    }
    [[noreturn]] static void wrongType();

    // The number widened to double; only for values holding a number.
    double numberAsDouble() const noexcept {
        switch (type_) {
        case ValueType::Integer: return number_.integer;
        case ValueType::Long: return number_.longValue;
        case ValueType::Single: return number_.single;
        default: return number_.real;
        }
    }

    ValueType type_;
    Number number_;
};

namespace detail {
// The paths that are not inline: texts, the empty value, integers and singles. They take no
// address of the caller's values, which are copied or give their text: a value whose address
// went out of line on any path, even one never taken, stays in memory on every path, and clang
// then keeps a loop's temporaries and their cleanups in memory.
Value variantAddSlow(Value left, Value right);
double textAsDouble(const std::string& text);
}  // namespace detail

// The operations below are always inlined, wherever they are called: their path for doubles
// is then a plain double operation in the caller, and a loop on values keeps its values in
// registers, with no call and no cleanup per pass (the compiler's own limits, or clang's
// flatten, which reaches only the calls written in the flattened function, would leave some
// of them calls).
//
// The value as a double: numbers widened, nothing is 0, a text its numeric value.
[[gnu::always_inline]] inline double variantToDouble(const Value& value) {
    if (value.type_ == ValueType::Double) [[likely]]
        return value.number_.real;
    if (value.isNumber()) return value.numberAsDouble();
    if (value.isEmpty()) return 0.0;
    return detail::textAsDouble(*value.number_.text);
}

// Variant addition: two texts are joined; two numbers are added in the wider of their types
// (16-bit < 32-bit < single < double), checked; a text and a number join the text with the
// number's text. Nothing counts as the 16-bit 0 or as the empty text beside a text.
[[gnu::always_inline]] inline Value variantAdd(const Value& left, const Value& right) {
    if (left.type_ == ValueType::Double && right.type_ == ValueType::Double) [[likely]]
        return Value(addChecked(left.number_.real, right.number_.real));
    // Two numbers of which one is a double add in double precision too.
    const bool anyDouble = left.type_ == ValueType::Double || right.type_ == ValueType::Double;
    if (anyDouble && left.isNumber() && right.isNumber())
        return Value(addChecked(left.numberAsDouble(), right.numberAsDouble()));
    return detail::variantAddSlow(left, right);
}

// Join texts: the same as variant addition; the name says what the handler means.
inline Value joinTexts(const Value& left, const Value& right) { return variantAdd(left, right); }

// Power and division, in double precision and checked (see powerChecked, divideChecked).
[[gnu::always_inline]] inline Value variantPower(const Value& base, const Value& exponent) {
    return Value(powerChecked(variantToDouble(base), variantToDouble(exponent)));
}

[[gnu::always_inline]] inline Value variantDivide(const Value& dividend, const Value& divisor) {
    return Value(divideChecked(variantToDouble(dividend), variantToDouble(divisor)));
}

// Text of number: a value holding a number gives a value holding its text (textOf).
Value textOfNumber(const Value& number);
// Text out of variant: the text a value holds (a number's text for a number, "" for nothing).
std::string textOutOf(const Value& value);

}  // namespace frame
