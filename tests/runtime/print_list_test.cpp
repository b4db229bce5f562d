/*
 * Checks how a stored print list, a vector of 16-bit words, is decoded into items and how values
 * are printed by it. The first word is the item count and each further word combines a type code
 * with separator bits. Two tables exercise decodePrintList on its own, one with well-formed lists
 * and one with refused ones. The remaining tests pass lists and values to printList and compare
 * what reaches a recording target, including that a refusal leaves it untouched.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/runtime/print_list.hpp"

namespace {

using frame::PrintItem;
using frame::PrintListError;
using frame::PrintSeparator;
using frame::Value;
using frame::ValueType;

// Records what is printed as text, with "|" for each end of line.
class RecordingTarget final : public frame::PrintTarget {
public:
    void printText(std::string_view text) override { record += text; }
    // The mark makes line ends visible in the one string the tests compare, so both their number
    // and their place are checked.
    void endLine() override { record += '|'; }
    std::string record;
};

struct StoredCase {
    std::vector<std::uint16_t> stored;
    std::vector<PrintItem> items;
};

class StoredListTable : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredListTable, Decodes) {
    const auto& [stored, items] = GetParam();
    EXPECT_EQ(frame::decodePrintList(stored), items);
}

// The low bits hold the type code, 0x40 marks a semicolon and 0x80 an end of line. So 0x0043 is
// 0x40 + 3, a Long followed by a semicolon, and 0x0080 has type code 0, an Empty item that only
// ends the line. A word with neither bit, such as 0x0005, decodes to the separator None.
INSTANTIATE_TEST_SUITE_P(
    CountingPrintout, StoredListTable,
    testing::Values(StoredCase{{1, 0x0043}, {{ValueType::Long, PrintSeparator::Semicolon}}},
                    StoredCase{{1, 0x0080}, {{ValueType::Empty, PrintSeparator::EndOfLine}}},
                    StoredCase{{1, 0x0088}, {{ValueType::String, PrintSeparator::EndOfLine}}},
                    StoredCase{{1, 0x0048}, {{ValueType::String, PrintSeparator::Semicolon}}},
                    StoredCase{{1, 0x0083}, {{ValueType::Long, PrintSeparator::EndOfLine}}},
                    StoredCase{{3, 0x0042, 0x0005, 0x0004},
                               {{ValueType::Integer, PrintSeparator::Semicolon},
                                {ValueType::Double, PrintSeparator::None},
                                {ValueType::Single, PrintSeparator::None}}}));

struct MalformedCase {
    std::vector<std::uint16_t> stored;
    std::string saying;  // A part of the message that names what is wrong.
};

class MalformedListTable : public testing::TestWithParam<MalformedCase> {};

// FAIL is reached only if decoding returns normally. An exception of another type is not caught
// here and fails the test through the framework.
TEST_P(MalformedListTable, IsRefusedWithAMessage) {
    const auto& [stored, saying] = GetParam();
    try {
        frame::decodePrintList(stored);
        FAIL() << "accepted a malformed list";
    } catch (const PrintListError& error) {
        EXPECT_NE(std::string(error.what()).find(saying), std::string::npos) << error.what();
    }
}

// The count is taken as signed, so 0xFFFF is -1 and is refused as not positive. A count must equal
// the number of words after it, with neither too few nor too many. 0x00C3 sets 0x40 and 0x80
// together, while 0x0143 and 0x8003 set bits that belong to neither the type code nor a separator.
INSTANTIATE_TEST_SUITE_P(Refused, MalformedListTable,
                         testing::Values(MalformedCase{{}, "no item count"},
                                         MalformedCase{{0}, "not positive"},
                                         MalformedCase{{0xFFFF, 0x0043}, "not positive"},
                                         MalformedCase{{2, 0x0043}, "does not match"},
                                         MalformedCase{{1, 0x0043, 0x0080}, "does not match"},
                                         MalformedCase{{1, 0x0001}, "unknown type code 1"},
                                         MalformedCase{{1, 0x0047}, "unknown type code 7"},
                                         MalformedCase{{1, 0x0049}, "unknown type code 9"},
                                         MalformedCase{{1, 0x00C3}, "both"},
                                         MalformedCase{{1, 0x0143}, "bits set"},
                                         MalformedCase{{1, 0x8003}, "bits set"}));

// A number prints with a trailing space and with a leading space in place of a plus sign, so 0 and
// 5 give " 0  5 " while -3 gives "-3 ". Texts print as they are. The empty text in the closing
// list therefore adds nothing but its end of line.
TEST(PrintList, PrintsTheCountingPrintoutLists) {
    const std::vector<std::uint16_t> number{1, 0x0043}, lineBreak{1, 0x0080}, closing{1, 0x0088},
        sumLabel{1, 0x0048}, sum{1, 0x0083};
    RecordingTarget target;
    frame::printList(target, number, {Value(std::int32_t{0})});
    frame::printList(target, number, {Value(std::int32_t{5})});
    frame::printList(target, lineBreak, {Value()});
    frame::printList(target, number, {Value(std::int32_t{-3})});
    frame::printList(target, closing, {Value("")});
    frame::printList(target, sumLabel, {Value("suma = ")});
    frame::printList(target, sum, {Value(std::int32_t{401000})});
    EXPECT_EQ(target.record, " 0  5 |-3 |suma =  401000 |");
}

// None ends the line only in last place: the 2.5 in the middle has the same separator and the line
// goes on after it.
TEST(PrintList, ALastItemWithoutSeparatorEndsTheLine) {
    const std::vector<std::uint16_t> stored{3, 0x0048, 0x0005, 0x0004};
    RecordingTarget target;
    frame::printList(target, stored, {Value("x = "), Value(2.5), Value(0.5f)});
    EXPECT_EQ(target.record, "x =  2.5  0.5 |");
}

TEST(PrintList, TakesNumbersAndTextsAsTheHandlerWritesThem) {
    const std::vector<std::uint16_t> stored{5, 0x0048, 0x0042, 0x0044, 0x0048, 0x0085},
        blankLine{2, 0x0048, 0x0080};
    const std::string label = "y = ";
    const Value empty("");
    RecordingTarget target;
    // The braced arguments convert implicitly to what printList takes, but their types still have
    // to match the items: the int16_t answers code 2, the float code 4 and the double code 5.
    frame::printList(target, stored, {"x = ", std::int16_t{-7}, 0.5f, label, -2.25});
    // An empty text and an Empty item print no characters, so this call adds just the second "|".
    frame::printList(target, blankLine, {empty, Value()});
    EXPECT_EQ(target.record, "x = -7  0.5 y = -2.25 ||");
}

// Types must match exactly: an Integer is refused for a Long item although it would fit. The
// number of values must equal the number of items as well.
TEST(PrintList, RefusesValuesThatDoNotMatchTheItems) {
    const std::vector<std::uint16_t> number{1, 0x0043};
    RecordingTarget target;
    EXPECT_THROW(frame::printList(target, number, {Value(std::int16_t{5})}), PrintListError);
    EXPECT_THROW(frame::printList(target, number, {}), PrintListError);
    EXPECT_THROW(frame::printList(target, number, {Value(std::int32_t{5}), Value(std::int32_t{6})}),
                 PrintListError);
    const std::vector<std::uint16_t> two{2, 0x0048, 0x0083};
    // The first value matches its item and only the second does not. Since the record must stay
    // empty, the values have to be checked before the first one is printed.
    EXPECT_THROW(frame::printList(target, two, {Value("a"), Value(1.0)}), PrintListError);
    const std::vector<std::uint16_t> malformed{2, 0x0043};
    EXPECT_THROW(frame::printList(target, malformed, {Value(std::int32_t{5})}), PrintListError);
    EXPECT_EQ(target.record, "") << "a refused list must print nothing";
}

}  // namespace
