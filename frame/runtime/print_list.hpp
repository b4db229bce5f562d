#pragma once
// Print lists as the programs store them: a 16-bit item count, then one 16-bit code per item,
// the item's type code plus 0x40 when ";" follows it (the position stays on the line, right
// behind the item) or 0x80 when the line ends after it. A list whose last item has neither
// flag also ends the line. Executing a list turns it into text and line ends on a PrintTarget;
// the frame's picture box is one.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "frame/runtime/value.hpp"

namespace frame {

enum class PrintSeparator : std::uint8_t { None, Semicolon, EndOfLine };

struct PrintItem {
    ValueType type;
    PrintSeparator after;
    bool operator==(const PrintItem&) const = default;
};

// A malformed stored list: the count does not match, an unknown type code, both flags, ...
class PrintListError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

std::vector<PrintItem> decodePrintList(std::span<const std::uint16_t> stored);

class PrintTarget {
public:
    virtual void printText(std::string_view text) = 0;
    virtual void endLine() = 0;

protected:
    ~PrintTarget() = default;
};

// A value handed to a print list: nothing, a number, or a text, which it refers to and which
// lives until the print returns. Unlike a Value it owns nothing, so a handler's list of them
// needs no cleanup, which in the page would put every print through the page's script for an
// exception's sake.
class PrintArgument {
public:
    PrintArgument() noexcept : type_(ValueType::Empty) {}
    PrintArgument(std::int16_t value) noexcept : type_(ValueType::Integer) { integer_ = value; }
    PrintArgument(std::int32_t value) noexcept : type_(ValueType::Long) { long_ = value; }
    PrintArgument(float value) noexcept : type_(ValueType::Single) { single_ = value; }
    PrintArgument(double value) noexcept : type_(ValueType::Double) { double_ = value; }
    PrintArgument(std::string_view text) noexcept : type_(ValueType::String), text_(text) {}
    PrintArgument(const char* text) noexcept : PrintArgument(std::string_view(text)) {}
    PrintArgument(const std::string& text) noexcept : PrintArgument(std::string_view(text)) {}
    PrintArgument(const Value& value);
    // As for a Value: no truth value or null pointer.
    PrintArgument(bool) = delete;
    PrintArgument(std::nullptr_t) = delete;

    ValueType type() const noexcept { return type_; }
    std::int16_t integer() const noexcept { return integer_; }
    std::int32_t longValue() const noexcept { return long_; }
    float single() const noexcept { return single_; }
    double real() const noexcept { return double_; }
    std::string_view text() const noexcept { return text_; }

private:
    ValueType type_;
    union {
        std::int16_t integer_;
        std::int32_t long_;
        float single_;
        double double_ = 0;
    };
    std::string_view text_;
};

// Prints the stored list with one value per item (Empty for an item of type 0; a value whose
// type differs from its item's is refused with PrintListError). Numbers print in their print
// form, texts as they are.
void printList(PrintTarget& target, std::span<const std::uint16_t> stored,
               std::initializer_list<PrintArgument> values);

}  // namespace frame
