// The tagged value's slow paths: texts, the empty value, and additions of integers and
// singles. The double paths are inline in value.hpp.

#include <algorithm>
#include <new>
#include <utility>
#include <stdexcept>

#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"

namespace frame {

namespace {

// The width order of numbers for addition: 16-bit < 32-bit < single < double.
int widthRank(ValueType type) {
    switch (type) {
    case ValueType::Long: return 1;
    case ValueType::Single: return 2;
    case ValueType::Double: return 3;
    default: return 0;  // The 16-bit integer, and the empty value taken as its 0.
    }
}

std::int32_t asLongOperand(const Value& value) {
    switch (value.type()) {
    case ValueType::Integer: return value.asInteger();
    case ValueType::Long: return value.asLong();
    default: return 0;
    }
}

float asSingleOperand(const Value& value) {
    if (value.type() == ValueType::Single) return value.asSingle();
    return static_cast<float>(asLongOperand(value));
}

Value addNumbers(const Value& left, const Value& right) {
    switch (std::max(widthRank(left.type()), widthRank(right.type()))) {
    case 0:
        return Value(addChecked(static_cast<std::int16_t>(asLongOperand(left)),
                                static_cast<std::int16_t>(asLongOperand(right))));
    case 1: return Value(addChecked(asLongOperand(left), asLongOperand(right)));
    case 2: return Value(addChecked(asSingleOperand(left), asSingleOperand(right)));
    default: return Value(addChecked(variantToDouble(left), variantToDouble(right)));
    }
}

}  // namespace

namespace detail {

Value variantAddSlow(Value left, Value right) {
    if (!left.isText() && !right.isText()) return addNumbers(left, right);
    // At least one text: join, the other side giving its text ("" for the empty value).
    return Value(textOutOf(left) + textOutOf(right));
}

double textAsDouble(const std::string& text) { return numericValue(text); }

}  // namespace detail

Value textOfNumber(const Value& number) { return Value(textOutOf(number)); }

std::string textOutOf(const Value& value) {
    switch (value.type()) {
    case ValueType::Empty: return {};
    case ValueType::Integer: return textOf(value.asInteger());
    case ValueType::Long: return textOf(value.asLong());
    case ValueType::Single: return textOf(value.asSingle());
    case ValueType::Double: return textOf(value.asDouble());
    case ValueType::String: return value.asText();
    }
    throw std::logic_error("Value holds an unknown type");
}

bool operator==(const Value& left, const Value& right) {
    if (left.type() != right.type()) return false;
    switch (left.type()) {
    case ValueType::Empty: return true;
    case ValueType::Integer: return left.asInteger() == right.asInteger();
    case ValueType::Long: return left.asLong() == right.asLong();
    case ValueType::Single: return left.asSingle() == right.asSingle();
    case ValueType::Double: return left.asDouble() == right.asDouble();
    case ValueType::String: return left.asText() == right.asText();
    }
    return false;
}

[[gnu::cold]] void Value::wrongType() {
    throw std::logic_error("Value does not hold the type asked for");
}

}  // namespace frame
