#pragma once
// Print lists written as the print statement reads: each item by the type of the value it
// prints, and `semicolon` where the statement has a ";" after it. The list is made as the
// program compiles, in the stored form that printList executes (print_list.hpp): the item
// count, then one code per item, ";" after an item as 0x40, and the end of the line after the
// statement's last item as 0x80 unless a ";" keeps the position on the line. A statement with
// no item prints nothing and ends the line, stored as one item of nothing. A ";" first or
// twice in a row is no statement, and does not compile.
//
//   Print valor;          printStatement(longInteger, semicolon)  {1, 0x0043}
//   Print                 printStatement()                        {1, 0x0080}
//   Print "suma = "; s    printStatement(text, semicolon, longInteger)

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "frame/runtime/value.hpp"

namespace frame {

namespace printing {

// An item: the type of the value it prints.
struct Item {
    ValueType type;
};

inline constexpr Item nothing{ValueType::Empty};
inline constexpr Item integer{ValueType::Integer};
inline constexpr Item longInteger{ValueType::Long};
inline constexpr Item single{ValueType::Single};
inline constexpr Item real{ValueType::Double};
inline constexpr Item text{ValueType::String};

// The ";" after an item.
struct Semicolon {};
inline constexpr Semicolon semicolon;

inline constexpr std::uint16_t semicolonFlag = 0x40;
inline constexpr std::uint16_t endOfLineFlag = 0x80;

template <class Part>
inline constexpr bool isItem = std::is_same_v<std::remove_cvref_t<Part>, Item>;

template <class Part>
inline constexpr bool isSemicolon = std::is_same_v<std::remove_cvref_t<Part>, Semicolon>;

template <class... Parts>
inline constexpr std::size_t itemCount = (std::size_t{0} + ... + (isItem<Parts> ? 1 : 0));

inline consteval void add(auto& codes, std::size_t& written, Item item) {
    codes[++written] = static_cast<std::uint16_t>(item.type);
}

inline consteval void add(auto& codes, std::size_t& written, Semicolon) {
    if (written == 0) throw "a print statement starts with an item, not with a \";\"";
    if (codes[written] & semicolonFlag) throw "a \";\" follows an item, not another \";\"";
    codes[written] |= semicolonFlag;
}

}  // namespace printing

// The stored print list of the statement whose items and ";" are parts, in their order.
template <class... Parts>
consteval auto printStatement(Parts... parts) {
    constexpr std::size_t items = printing::itemCount<Parts...>;
    static_assert((... && (printing::isItem<Parts> || printing::isSemicolon<Parts>)),
                  "a print statement holds items and semicolons only");
    if constexpr (items == 0) {
        static_assert(sizeof...(Parts) == 0, "a \";\" follows an item");
        return std::array<std::uint16_t, 2>{1, printing::endOfLineFlag};
    } else {
        std::array<std::uint16_t, items + 1> codes{};
        codes[0] = static_cast<std::uint16_t>(items);
        std::size_t written = 0;
        (printing::add(codes, written, parts), ...);
        if (!(codes[items] & printing::semicolonFlag)) codes[items] |= printing::endOfLineFlag;
        return codes;
    }
}

}  // namespace frame
