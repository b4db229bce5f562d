#pragma once
// Print lists as the programs store them: a 16-bit item count, then one 16-bit code per item,
// the item's type code plus 0x40 when ";" follows it (the position stays on the line, right
// behind the item) or 0x80 when the line ends after it. A list whose last item has neither
// flag also ends the line. Executing a list turns it into text and line ends on a PrintTarget;
// the frame's picture box is one.

#include <cstdint>
#include <initializer_list>
#include <span>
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

// Prints the stored list with one value per item (Empty for an item of type 0; a value whose
// type differs from its item's is refused with PrintListError). Numbers print in their print
// form, texts as they are.
void printList(PrintTarget& target, std::span<const std::uint16_t> stored,
               std::initializer_list<Value> values);

}  // namespace frame
