#pragma once
// The tagged value's class and its inline fast paths. A number lives in a union beside the
// tag; only a text constructs the std::string member, so copying or destroying a value that
// holds a number is a tag test and a few bytes. The arithmetic on two numbers where a double
// is involved is inline; everything else goes to value.cpp.

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "frame/runtime/float_check.hpp"
#include "frame/runtime/number_text.hpp"

namespace frame {

// GCC cannot always follow the tag to the union member it guards, and then reports the text
// of a value that holds a number as "maybe uninitialized" wherever a handler destroys or
// assigns one. The tag makes that impossible; the warning is silenced for this class only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

class Value {
public:
    Value() noexcept : type_(ValueType::Empty), number_{} {}
    Value(std::int16_t value) noexcept : type_(ValueType::Integer) { number_.integer = value; }
    Value(std::int32_t value) noexcept : type_(ValueType::Long) { number_.longValue = value; }
    Value(float value) noexcept : type_(ValueType::Single) { number_.single = value; }
    Value(double value) noexcept : type_(ValueType::Double) { number_.real = value; }
    Value(std::string text) : type_(ValueType::String) {
        new (&text_) std::string(std::move(text));
    }
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    // A truth value or a null pointer is no value of the programs; refuse them at compile time
    // rather than let them pass as a 32-bit integer or crash as a text.
    Value(bool) = delete;
    Value(std::nullptr_t) = delete;

    Value(const Value& other) : type_(other.type_) {
        if (other.isText()) new (&text_) std::string(other.text_);
        else number_ = other.number_;
    }
    Value(Value&& other) noexcept : type_(other.type_) {
        if (other.isText()) new (&text_) std::string(std::move(other.text_));
        else number_ = other.number_;
    }
    Value& operator=(const Value& other) {
        if (this != &other) {
            if (isText() && other.isText()) text_ = other.text_;
            else assignFrom(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this != &other) {
            if (isText() && other.isText()) text_ = std::move(other.text_);
            else assignFrom(std::move(other));
        }
        return *this;
    }
    ~Value() {
        if (isText()) text_.~basic_string();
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
        return text_;
    }

    // Same type and same contents (numbers compared as numbers, so a NaN differs from all).
    friend bool operator==(const Value& left, const Value& right);

private:
    friend Value variantAdd(const Value&, const Value&);
    friend double variantToDouble(const Value&);
    friend bool variantLessOrEqual(const Value&, const Value&);
    template <class Body>
    friend void countingLoop(Value&, const Value&, const Value&, const Value&, Body&&);

    union Number {
        std::int16_t integer;
        std::int32_t longValue;
        float single;
        double real;
    };

    void expect(ValueType type) const {
        if (type_ != type) [[unlikely]]
            wrongType();
    }
    [[noreturn]] static void wrongType();

    // Assignment where at most one side holds a text (text over text is a string
    // assignment). The tag changes only once the new contents stand, so a failed copy of a
    // text leaves this value as it was.
    template <class Other>
    void assignFrom(Other&& other) {
        if (other.isText()) {
            new (&text_) std::string(std::forward<Other>(other).text_);
            type_ = ValueType::String;
            return;
        }
        if (isText()) text_.~basic_string();
        type_ = other.type_;
        number_ = other.number_;
    }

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
    union {
        Number number_;
        std::string text_;
    };
};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace detail {
Value variantAddSlow(const Value& left, const Value& right);
double textAsDouble(const Value& text);
}  // namespace detail

inline double variantToDouble(const Value& value) {
    if (value.type_ == ValueType::Double) [[likely]]
        return value.number_.real;
    if (value.isNumber()) return value.numberAsDouble();
    if (value.isEmpty()) return 0.0;
    return detail::textAsDouble(value);
}

inline Value variantAdd(const Value& left, const Value& right) {
    if (left.type_ == ValueType::Double && right.type_ == ValueType::Double) [[likely]]
        return Value(detail::checkedSum(left.number_.real, right.number_.real));
    // Two numbers of which one is a double add in double precision too.
    const bool anyDouble = left.type_ == ValueType::Double || right.type_ == ValueType::Double;
    if (anyDouble && left.isNumber() && right.isNumber())
        return Value(detail::checkedSum(left.numberAsDouble(), right.numberAsDouble()));
    return detail::variantAddSlow(left, right);
}

inline Value joinTexts(const Value& left, const Value& right) { return variantAdd(left, right); }

inline Value variantPower(const Value& base, const Value& exponent) {
    return Value(detail::checkedPower(variantToDouble(base), variantToDouble(exponent)));
}

inline Value variantDivide(const Value& dividend, const Value& divisor) {
    return Value(detail::checkedQuotient(variantToDouble(dividend), variantToDouble(divisor)));
}

inline bool variantLessOrEqual(const Value& left, const Value& right) {
    return variantToDouble(left) <= variantToDouble(right);
}

}  // namespace frame
