// sumatoria through its real window: a, b and x typed into their boxes, a press of Csuma,
// and the text that EBsuma shows, or the error that stopped the press.

#include <gtest/gtest.h>

#include "form_driver.hpp"
#include "sumatoria/form1.hpp"

namespace {

using frame::testing::FormDriver;
using Driver = FormDriver<sumatoria::Form1>;

struct Inputs {
    QString a, b, x;
};

void typeInputs(const Driver& driver, const Inputs& inputs) {
    driver.type({{"EBa", inputs.a}, {"EBb", inputs.b}, {"EBx", inputs.x}});
}

void expectInputsKept(const Driver& driver, const Inputs& inputs) {
    EXPECT_EQ(driver.text("EBa"), inputs.a);
    EXPECT_EQ(driver.text("EBb"), inputs.b);
    EXPECT_EQ(driver.text("EBx"), inputs.x);
}

struct ValueCase {
    const char* name;
    Inputs inputs;
    QString suma;
};

void PrintTo(const ValueCase& values, std::ostream* out) { *out << values.name; }

class Summation : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Summation, ShowsTheSumAndLeavesTheInputBoxesAsTyped) {
    const ValueCase& values = GetParam();
    Driver driver(sumatoria::project);
    typeInputs(driver, values.inputs);
    driver.click("Csuma");

    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(driver.text("EBsuma"), values.suma);
    expectInputsKept(driver, values.inputs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Summation,
    ::testing::Values(ValueCase{"squares", {"1", "3", "1"}, "14"},
                      ValueCase{"halfX", {"1", "3", "0.5"}, "12"},
                      ValueCase{"negativeRange", {"-3", "-1", "1"}, "14"},
                      ValueCase{"negativeX", {"1", "2", "-1"}, "-1.25"},
                      ValueCase{"onePass", {"2", "2", "1"}, "4"},
                      // Fractional bounds are used as they are: i = 1.5 and i = 2.5.
                      ValueCase{"fractionalStart", {"1.5", "3", "1"}, "8.5"},
                      // Cubes over 1.5: 3025 / 1.5, the running sum rounded at each addition.
                      ValueCase{"cubes", {"1", "10", "1.5"}, "2016.6666666666665"},
                      ValueCase{"largeSum", {"10", "10", "10"}, "1E+19"},
                      // Letters count as 0 and only a leading number counts: i = 0, 1, 2.
                      ValueCase{"partlyNumeric", {"abc", "2xyz", " 1 "}, "5"},
                      // With a greater than b no pass runs, so no x can raise anything.
                      ValueCase{"emptyRangeZeroX", {"5", "1", "0"}, "0"},
                      ValueCase{"emptyRangeHugeX", {"5", "1", "1E+308"}, "0"},
                      ValueCase{"emptyRangeEmptyX", {"5", "1", ""}, "0"},
                      ValueCase{"emptyRangeNegativeBase", {"-1", "-2", "0.25"}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    Inputs inputs;
    frame::ErrorKind kind;
    frame::FloatCause cause;
    std::string message;
};

void PrintTo(const ErrorCase& failure, std::ostream* out) { *out << failure.name; }

class SummationError : public ::testing::TestWithParam<ErrorCase> {};

// Each error is met twice: once over a previous result and once over a text typed into
// EBsuma; both stay as they were, and the next press with sound inputs works.
TEST_P(SummationError, StopsThePressAndLeavesTheResultBoxAsItWas) {
    const ErrorCase& failure = GetParam();
    Driver driver(sumatoria::project);
    typeInputs(driver, {"1", "3", "1"});
    driver.click("Csuma");
    ASSERT_EQ(driver.text("EBsuma"), "14");

    typeInputs(driver, failure.inputs);
    driver.click("Csuma");
    driver.type("EBsuma", "mi texto");
    driver.click("Csuma");

    ASSERT_EQ(driver.errors().size(), 2u);
    for (const frame::ReportedError& reported : driver.errors()) {
        ASSERT_TRUE(reported.error.has_value());
        EXPECT_EQ(reported.program, "sumatoria");
        EXPECT_EQ(reported.error->kind(), failure.kind);
        EXPECT_EQ(reported.error->cause(), failure.cause);
        EXPECT_EQ(reported.message, failure.message);
    }
    EXPECT_EQ(driver.text("EBsuma"), "mi texto");
    expectInputsKept(driver, failure.inputs);

    typeInputs(driver, {"2", "2", "1"});
    driver.click("Csuma");
    EXPECT_EQ(driver.errors().size(), 2u);
    EXPECT_EQ(driver.text("EBsuma"), "4");
}

const std::string divisionByZero = "División por cero.";
const std::string floatOverflow =
    "Desbordamiento de coma flotante: el resultado es demasiado grande.";
const std::string invalid = "Operación de coma flotante no válida: el resultado no es un número.";
const std::string overflow = "Desbordamiento: el resultado no cabe en la variable.";
constexpr auto floatingPoint = frame::ErrorKind::FloatingPoint;

INSTANTIATE_TEST_SUITE_P(
    Cases, SummationError,
    ::testing::Values(
        ErrorCase{"zeroX",
                  {"1", "3", "0"},
                  floatingPoint,
                  frame::FloatCause::DivisionByZero,
                  divisionByZero},
        // 0 to the power 0 is 1, and 1 / 0 is a division by zero.
        ErrorCase{"allZero",
                  {"0", "0", "0"},
                  floatingPoint,
                  frame::FloatCause::DivisionByZero,
                  divisionByZero},
        ErrorCase{"allEmpty",
                  {"", "", ""},
                  floatingPoint,
                  frame::FloatCause::DivisionByZero,
                  divisionByZero},
        // 10^400 is beyond the double range.
        ErrorCase{"powerBeyondRange",
                  {"10", "10", "200"},
                  floatingPoint,
                  frame::FloatCause::Overflow,
                  floatOverflow},
        // 0 to the power -2: the power itself divides by zero, before x is used.
        ErrorCase{"zeroToANegativePower",
                  {"0", "0", "-1"},
                  floatingPoint,
                  frame::FloatCause::DivisionByZero,
                  divisionByZero},
        // The power, 1.7E+308 to the power 1, is finite; divided by 0.5 it is not.
        ErrorCase{"quotientBeyondRange",
                  {"1.7E+308", "1.7E+308", "0.5"},
                  floatingPoint,
                  frame::FloatCause::Overflow,
                  floatOverflow},
        // Every term, about 1.46E+307, is finite; the thirteenth addition overflows.
        ErrorCase{"sumBeyondRange",
                  {"1E+15", "1000000000000020", "10.2725"},
                  floatingPoint,
                  frame::FloatCause::Overflow,
                  floatOverflow},
        ErrorCase{"negativeBaseFractionalExponent",
                  {"-2", "-2", "0.25"},
                  floatingPoint,
                  frame::FloatCause::Invalid,
                  invalid},
        // 1 to an infinite power would be 1: only the checked doubling can stop these.
        ErrorCase{"doublingOverflows",
                  {"1", "1", "1E+308"},
                  floatingPoint,
                  frame::FloatCause::Overflow,
                  floatOverflow},
        ErrorCase{"doublingOverflowsNegative",
                  {"1", "1", "-1E+308"},
                  floatingPoint,
                  frame::FloatCause::Overflow,
                  floatOverflow},
        // From 2^53 on adding 1 leaves the counter where it was; the loop stops after a pass.
        ErrorCase{"counterStopsAdvancing",
                  {"9007199254740992", "9007199254740999", "0.5"},
                  frame::ErrorKind::Overflow,
                  frame::FloatCause::None,
                  overflow},
        // A range that would only stop advancing after 2^53 passes is refused after its first
        // pass, so the window answers instead of counting for years.
        ErrorCase{"rangeBeyondTheCounter",
                  {"1", "1E+300", "0.5"},
                  frame::ErrorKind::Overflow,
                  frame::FloatCause::None,
                  overflow},
        // The first pass of a refused range runs: with x = 0 its division by zero comes first.
        ErrorCase{"rangeBeyondTheCounterZeroX",
                  {"1", "1E+300", "0"},
                  floatingPoint,
                  frame::FloatCause::DivisionByZero,
                  divisionByZero},
        // Here adding 1 leaves the counter as it was from the first pass on.
        ErrorCase{"counterThatCannotAdvance",
                  {"-1E+16", "1E+16", "1"},
                  frame::ErrorKind::Overflow,
                  frame::FloatCause::None,
                  overflow},
        ErrorCase{"rangeToInfinity",
                  {"-5", "1E+400", "1"},
                  frame::ErrorKind::Overflow,
                  frame::FloatCause::None,
                  overflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sumatoria, OpensWithEmptyBoxesItsCaptionsAndTheStoredFonts) {
    Driver driver(sumatoria::project);
    EXPECT_EQ(driver.window().windowTitle(), "Form1");
    EXPECT_EQ(driver.window().size(), QSize(664, 350));
    EXPECT_EQ(driver.caption("Csuma"), "Calcula Sumatoria");
    EXPECT_EQ(driver.caption("Label4"), "Sumatoria = ");
    EXPECT_EQ(driver.caption("Label1"), "a");
    EXPECT_EQ(driver.caption("Label2"), "b");
    EXPECT_EQ(driver.caption("Label3"), "x");
    for (auto box : {"EBa", "EBb", "EBx", "EBsuma"}) EXPECT_EQ(driver.text(box), "");
    // The window stores no font; every control stores Sans Serif, 24 pt.
    EXPECT_EQ(driver.window().font().pointSize(), 8);
    for (const auto& entry : driver.form().widgets().controls) {
        EXPECT_EQ(entry.widget->font().pointSize(), 24) << entry.name;
        EXPECT_TRUE(entry.widget->isVisible()) << entry.name;
        EXPECT_TRUE(entry.widget->isEnabled()) << entry.name;
    }
    // EBsuma and Csuma end at the same right edge.
    EXPECT_EQ(driver.control("EBsuma").geometry(), QRect(368, 24, 209, 33));
    EXPECT_EQ(driver.control("Csuma").geometry().right(),
              driver.control("EBsuma").geometry().right());
}

TEST(Sumatoria, TextTypedIntoTheResultBoxIsReplacedAtTheNextPressThatFinishes) {
    Driver driver(sumatoria::project);
    typeInputs(driver, {"-3", "-1", "1"});
    driver.type("EBsuma", "999");
    EXPECT_EQ(driver.text("EBsuma"), "999");
    driver.click("Csuma");
    EXPECT_EQ(driver.text("EBsuma"), "14");
}

}  // namespace
