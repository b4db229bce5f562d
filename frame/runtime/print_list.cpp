// Stored print lists: decoding with every malformed form refused, and printing.

#include "frame/runtime/print_list.hpp"

#include <string>

#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

constexpr std::uint16_t semicolonFlag = 0x40;
constexpr std::uint16_t endOfLineFlag = 0x80;
constexpr std::uint16_t typeMask = 0x3F;

bool isKnownType(unsigned code) {
    switch (code) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8: return true;
    default: return false;
    }
}

[[noreturn]] void refuse(const std::string& what) {
    throw PrintListError("Malformed print list: " + what);
}

PrintItem decodeItem(std::uint16_t code, std::size_t index) {
    const std::string where = "item " + std::to_string(index + 1);
    if (code & ~(typeMask | semicolonFlag | endOfLineFlag)) {
        refuse(where + " has bits set beyond the type and the separator (code " +
               std::to_string(code) + ")");
    }
    if ((code & semicolonFlag) && (code & endOfLineFlag)) {
        refuse(where + " has both the \";\" and the end-of-line flag");
    }
    const unsigned type = code & typeMask;
    if (!isKnownType(type)) refuse(where + " has the unknown type code " + std::to_string(type));
    const PrintSeparator after = (code & semicolonFlag)   ? PrintSeparator::Semicolon
                                 : (code & endOfLineFlag) ? PrintSeparator::EndOfLine
                                                          : PrintSeparator::None;
    return PrintItem{static_cast<ValueType>(type), after};
}

std::string printedText(const Value& value) {
    switch (value.type()) {
    case ValueType::Integer: return printForm(value.asInteger());
    case ValueType::Long: return printForm(value.asLong());
    case ValueType::Single: return printForm(value.asSingle());
    case ValueType::Double: return printForm(value.asDouble());
    case ValueType::String: return value.asText();
    case ValueType::Empty: break;
    }
    return {};
}

}  // namespace

std::vector<PrintItem> decodePrintList(std::span<const std::uint16_t> stored) {
    if (stored.empty()) refuse("it holds no item count");
    const auto count = static_cast<std::int16_t>(stored[0]);
    if (count <= 0) refuse("the item count " + std::to_string(count) + " is not positive");
    const auto codes = stored.subspan(1);
    if (static_cast<std::size_t>(count) != codes.size()) {
        refuse("the item count " + std::to_string(count) + " does not match the " +
               std::to_string(codes.size()) + " item codes stored");
    }
    std::vector<PrintItem> items;
    items.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) items.push_back(decodeItem(codes[i], i));
    return items;
}

void printList(PrintTarget& target, std::span<const std::uint16_t> stored,
               std::initializer_list<Value> values) {
    const std::vector<PrintItem> items = decodePrintList(stored);
    if (values.size() != items.size()) {
        refuse("it has " + std::to_string(items.size()) + " items but " +
               std::to_string(values.size()) + " values were given");
    }
    // Everything is checked before anything is printed, so a refused list prints nothing.
    const Value* value = values.begin();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (value[i].type() != items[i].type) {
            refuse("item " + std::to_string(i + 1) + " is of type " +
                   std::to_string(static_cast<unsigned>(items[i].type)) +
                   " but its value is of type " +
                   std::to_string(static_cast<unsigned>(value[i].type())));
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string text = printedText(value[i]);
        if (!text.empty()) target.printText(text);
        const bool last = i + 1 == items.size();
        if (items[i].after == PrintSeparator::EndOfLine ||
            (last && items[i].after == PrintSeparator::None)) {
            target.endLine();
        }
    }
}

}  // namespace frame
