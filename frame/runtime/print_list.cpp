// Stored print lists: decoding with every malformed form refused, and printing.

#include "frame/runtime/print_list.hpp"

#include <string>

#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

// Turns a stored list of 16-bit codes into text and line ends on a target, or into decoded items,
// and throws PrintListError for a list that breaks the format. Both entry points first pass
// through itemCodes, which settles the count, and then decodeItem, which settles each code.
// Printing goes through checkedCodes as well, which matches the values to the items; only then
// does the print loop touch the target. No state is kept between calls.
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

// The refusals build their messages only when a list is refused, so that printing a list
// that is well formed makes no text and no call through an exception's cleanup.
[[noreturn]] void refuseItem(std::size_t index, const std::string& what) {
    refuse("item " + std::to_string(index + 1) + what);
}

[[noreturn]] void refuseCount(std::int16_t count, std::size_t codes) {
    // refuse does not return, so the message below is reached only for a positive count that
    // differs from the number of codes.
    if (count <= 0) refuse("the item count " + std::to_string(count) + " is not positive");
    refuse("the item count " + std::to_string(count) + " does not match the " +
           std::to_string(codes) + " item codes stored");
}

[[noreturn]] void refuseValueCount(std::size_t items, std::size_t values) {
    refuse("it has " + std::to_string(items) + " items but " + std::to_string(values) +
           " values were given");
}

[[noreturn]] void refuseValueType(std::size_t index, ValueType item, ValueType value) {
    refuseItem(index, " is of type " + std::to_string(static_cast<unsigned>(item)) +
                          " but its value is of type " +
                          std::to_string(static_cast<unsigned>(value)));
}

// What is wrong with an item's code that is not well formed.
[[noreturn]] void refuseItemCode(std::size_t index, std::uint16_t code) {
    // The tests run in this order so that the last line is left with one possible fault, the type.
    // This holds only for codes that wellFormed has rejected.
    if (code & ~(typeMask | semicolonFlag | endOfLineFlag)) {
        refuseItem(index, " has bits set beyond the type and the separator (code " +
                              std::to_string(code) + ")");
    }
    if ((code & semicolonFlag) && (code & endOfLineFlag)) {
        refuseItem(index, " has both the \";\" and the end-of-line flag");
    }
    refuseItem(index, " has the unknown type code " + std::to_string(code & typeMask));
}

// With the type code 3, 0x43 passes and 0xC3 fails for carrying both flags; 0x47 fails because 7
// is no known type.
bool wellFormed(std::uint16_t code) {
    return !(code & ~(typeMask | semicolonFlag | endOfLineFlag)) &&
           !((code & semicolonFlag) && (code & endOfLineFlag)) && isKnownType(code & typeMask);
}

PrintSeparator separatorOf(std::uint16_t code) {
    return (code & semicolonFlag)   ? PrintSeparator::Semicolon
           : (code & endOfLineFlag) ? PrintSeparator::EndOfLine
                                    : PrintSeparator::None;
}

// The index serves only the message. The cast relies on the type bits being the ValueType's own
// number, and comes after the check so that no unknown number becomes a ValueType.
PrintItem decodeItem(std::uint16_t code, std::size_t index) {
    if (!wellFormed(code)) refuseItemCode(index, code);
    return PrintItem{static_cast<ValueType>(code & typeMask), separatorOf(code)};
}

// The item codes of a stored list whose count matches them.
std::span<const std::uint16_t> itemCodes(std::span<const std::uint16_t> stored) {
    if (stored.empty()) refuse("it holds no item count");
    // Read as signed, a stored 0xFFFF is -1 and is refused as not positive, so a list holds at
    // most 32767 items.
    const auto count = static_cast<std::int16_t>(stored[0]);
    const auto codes = stored.subspan(1);
    // The sign is tested first, since a negative count would turn into a huge size in the cast. A
    // lone 0 matches its zero codes but is still refused.
    if (count <= 0 || static_cast<std::size_t>(count) != codes.size())
        refuseCount(count, codes.size());
    return codes;
}

// Everything is checked before anything is printed, so a refused list prints nothing: every
// item first, then the values against them.
std::span<const std::uint16_t> checkedCodes(std::span<const std::uint16_t> stored,
                                            std::initializer_list<PrintArgument> values) {
    const auto codes = itemCodes(stored);
    // Called for its exception alone; the item is dropped.
    for (std::size_t i = 0; i < codes.size(); ++i) decodeItem(codes[i], i);
    // Has to come before the loop below, which indexes the values by the number of codes without a
    // bounds check.
    if (values.size() != codes.size()) refuseValueCount(codes.size(), values.size());
    const PrintArgument* value = values.begin();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const ValueType type = decodeItem(codes[i], i).type;
        // The types must be equal; no number is widened to suit its item.
        if (value[i].type() != type) refuseValueType(i, type, value[i].type());
    }
    return codes;
}

// Numbers print in their print form, texts as they are, the empty value as nothing.
void printValue(PrintTarget& target, const PrintArgument& value) {
    // Each PrintForm is a temporary that lives until printText returns, so a target that keeps the
    // text has to copy it.
    switch (value.type()) {
    case ValueType::Integer: target.printText(PrintForm(value.integer()).text()); return;
    case ValueType::Long: target.printText(PrintForm(value.longValue()).text()); return;
    case ValueType::Single: target.printText(PrintForm(value.single()).text()); return;
    case ValueType::Double: target.printText(PrintForm(value.real()).text()); return;
    case ValueType::String:
        if (!value.text().empty()) target.printText(value.text());
        return;
    case ValueType::Empty: return;
    }
}

}  // namespace

// The tag picks the one union member to fill, and the accessors do not check it, so readers have
// to switch on type() first.
PrintArgument::PrintArgument(const Value& value) : type_(value.type()) {
    switch (type_) {
    case ValueType::Integer: integer_ = value.asInteger(); return;
    case ValueType::Long: long_ = value.asLong(); return;
    case ValueType::Single: single_ = value.asSingle(); return;
    case ValueType::Double: double_ = value.asDouble(); return;
    case ValueType::String: text_ = value.asText(); return;
    case ValueType::Empty: return;
    }
}

std::vector<PrintItem> decodePrintList(std::span<const std::uint16_t> stored) {
    const auto codes = itemCodes(stored);
    std::vector<PrintItem> items;
    items.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) items.push_back(decodeItem(codes[i], i));
    return items;
}

void printList(PrintTarget& target, std::span<const std::uint16_t> stored,
               std::initializer_list<PrintArgument> values) {
    const auto codes = checkedCodes(stored, values);
    const PrintArgument* value = values.begin();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        printValue(target, value[i]);
        // Needs no check of its own: checkedCodes has already refused a code with both flags.
        const PrintSeparator after = separatorOf(codes[i]);
        // For the codes 0x42, 0x03 the line ends once, after the second item; with 0x43 as the
        // last code it stays open for the next print. An item without a flag in the middle of a
        // list does not end the line.
        if (after == PrintSeparator::EndOfLine ||
            (i + 1 == codes.size() && after == PrintSeparator::None)) {
            target.endLine();
        }
    }
}

}  // namespace frame
