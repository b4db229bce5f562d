// Print lists written as statements: the codes they store, checked as this file compiles, and
// what they print.

#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "frame/runtime/print_list.hpp"
#include "frame/runtime/print_statement.hpp"

namespace {

using frame::printStatement;
using frame::Value;
using namespace frame::printing;

template <std::size_t n>
using Codes = std::array<std::uint16_t, n>;

// Each statement beside the list stored for it.
static_assert(printStatement(longInteger, semicolon) == Codes<2>{1, 0x0043});
static_assert(printStatement() == Codes<2>{1, 0x0080});
static_assert(printStatement(text) == Codes<2>{1, 0x0088});
static_assert(printStatement(text, semicolon) == Codes<2>{1, 0x0048});
static_assert(printStatement(longInteger) == Codes<2>{1, 0x0083});
static_assert(printStatement(nothing) == Codes<2>{1, 0x0080});
// Several items, each kept on the line by its ";" but the last, which ends it.
constexpr auto several =
    printStatement(text, semicolon, integer, semicolon, single, semicolon, text, semicolon, real);
static_assert(several == Codes<6>{5, 0x0048, 0x0042, 0x0044, 0x0048, 0x0085});
// Items side by side keep no separator between them.
static_assert(printStatement(integer, semicolon, real, single) ==
              Codes<4>{3, 0x0042, 0x0005, 0x0084});
static_assert(printStatement(real, single, semicolon) == Codes<3>{2, 0x0005, 0x0044});

// Records what is printed as text, with "|" for each end of line.
class RecordingTarget final : public frame::PrintTarget {
public:
    void printText(std::string_view text) override { record += text; }
    void endLine() override { record += '|'; }
    std::string record;
};

TEST(PrintStatement, PrintsAsTheStatementReads) {
    RecordingTarget target;
    frame::printList(target, printStatement(text, semicolon, integer, semicolon),
                     {"x = ", std::int16_t{-7}});
    frame::printList(target, printStatement(real), {2.5});
    frame::printList(target, printStatement(), {Value()});
    frame::printList(target, printStatement(text, semicolon, single), {"y = ", 0.5f});
    EXPECT_EQ(target.record, "x = -7  2.5 ||y =  0.5 |");
}

}  // namespace
