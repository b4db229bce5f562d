// cimaval through its real window: four values typed into the boxes, a press of Command1,
// and the text that EBmayor shows.

#include <gtest/gtest.h>

#include <array>

#include "cimaval/form1.hpp"
#include "form_driver.hpp"

namespace {

using frame::testing::FormDriver;

constexpr std::array<const char*, 4> valueBoxes{"EBvalor1", "EBvalor2", "EBvalor3", "EBvalor4"};

struct Values {
    const char* name;
    std::array<QString, 4> typed;
    QString mayor;
};

void PrintTo(const Values& values, std::ostream* out) { *out << values.name; }

void typeAll(FormDriver<cimaval::Form1>& driver, const std::array<QString, 4>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) driver.type(valueBoxes[i], values[i]);
}

class LargestOfFour : public ::testing::TestWithParam<Values> {};

TEST_P(LargestOfFour, ShowsTheLargestAsTheSingleItIsHeldAs) {
    const Values& values = GetParam();
    FormDriver driver(cimaval::project);
    typeAll(driver, values.typed);
    driver.click("Command1");

    EXPECT_EQ(driver.text("EBmayor"), values.mayor);
    EXPECT_TRUE(driver.errors().empty());
    // The boxes are only read, never changed.
    for (std::size_t i = 0; i < valueBoxes.size(); ++i)
        EXPECT_EQ(driver.text(valueBoxes[i]), values.typed[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LargestOfFour,
    ::testing::Values(
        Values{"allEmpty", {"", "", "", ""}, "0"},
        // Letters count as 0 and take part like a typed value: here they beat the negatives.
        Values{"letters", {"abc", "-2", "x", "-7"}, "0"},
        Values{"allNegative", {"-5", "-3", "-10", "-7"}, "-3"},
        Values{"largestFirst", {"9", "2", "3", "4"}, "9"},
        Values{"largestLast", {"1", "2", "3", "4"}, "4"},
        Values{"largestInTheMiddle", {"1", "2.5", "8.25", "-4"}, "8.25"},
        // Only the leading number of a text counts; blanks around it are skipped.
        Values{"partlyNumeric", {" 7 ", "7,5", "12abc", "6.5"}, "12"},
        Values{"singleRounding", {"123456789", "1", "2", "3"}, "123456792"},
        Values{"singleTie", {"1.00000001", "1", "0.5", "-1"}, "1"},
        Values{"fractionAsSingle", {"0.1", "0", "0", "0"}, "0.1"},
        // The largest finite single stays finite; past half an ulp above it is an infinity.
        Values{"largestSingle", {"3.4028235E+38", "1", "2", "3"}, "3.4028235E+38"},
        Values{"beyondSingleRange", {"1", "1E+39", "3E+38", "2"}, "Infinito"},
        Values{"negativeInfinityLoses", {"-1E+39", "-3E+38", "-1E+30", "-5"}, "-5"},
        Values{"negativeInfinityLosesLast", {"-3E+38", "-2E+38", "-1E+38", "-1E+39"}, "-1E+38"},
        Values{"allNegativeInfinity", {"-1E+39", "-4E+38", "-1E+300", "-1E+39"}, "-Infinito"},
        // Too small for single precision: held as a zero of its sign, shown as "0".
        Values{"tinyValuesAreZero", {"-1E-50", "1E-50", "-1", "-2"}, "0"},
        Values{"smallButNotZero", {"1E-40", "-1", "-2", "-3"}, "1E-40"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cimaval, OpensWithEmptyBoxesItsCaptionsAndTheWindowFontEverywhere) {
    FormDriver driver(cimaval::project);
    EXPECT_EQ(driver.window().windowTitle(), "Conseguir el mayor de cuatro valores");
    EXPECT_EQ(driver.caption("Command1"), "Consigue Mayor");
    EXPECT_EQ(driver.caption("Label5"), "Mayor");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(driver.caption(("Label" + std::to_string(i)).c_str()), QString("Valor%1").arg(i));
    for (auto box : {"EBvalor1", "EBvalor2", "EBvalor3", "EBvalor4", "EBmayor"})
        EXPECT_EQ(driver.text(box), "");
    EXPECT_EQ(driver.window().font().pointSize(), 24);
    for (const auto& entry : driver.form().widgets().controls) {
        EXPECT_EQ(entry.widget->font().pointSize(), 24) << entry.name;
        EXPECT_TRUE(entry.widget->isVisible()) << entry.name;
        EXPECT_TRUE(entry.widget->isEnabled()) << entry.name;
    }
}

TEST(Cimaval, TextTypedIntoTheResultBoxIsReplacedAtTheNextPress) {
    FormDriver driver(cimaval::project);
    typeAll(driver, {"4", "8", "15", "16"});
    driver.type("EBmayor", "999");
    EXPECT_EQ(driver.text("EBmayor"), "999");
    driver.click("Command1");
    EXPECT_EQ(driver.text("EBmayor"), "16");
}

}  // namespace
