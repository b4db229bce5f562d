// sumatoria's errors where a pass makes a power of 0 to a negative exponent, a quotient beyond
// the double range or a sum beyond it: each stops the press with its message, EBsuma and the
// input boxes keep their texts, and the next press with ordinary inputs shows its result.

#include <gtest/gtest.h>

#include <array>

#include "form_driver.hpp"
#include "sumatoria/form1.hpp"

namespace {

using frame::testing::FormDriver;

struct PassError {
    const char* name;
    std::array<const char*, 3> inputs;  // a, b, x
    frame::FloatCause cause;
    std::string message;
};

void PrintTo(const PassError& failure, std::ostream* out) { *out << failure.name; }

constexpr std::array<const char*, 3> boxes{"EBa", "EBb", "EBx"};

void typeInputs(FormDriver<sumatoria::Form1>& driver, const std::array<const char*, 3>& inputs) {
    for (std::size_t i = 0; i < boxes.size(); ++i) driver.type(boxes[i], inputs[i]);
}

class SumatoriaPassError : public ::testing::TestWithParam<PassError> {};

TEST_P(SumatoriaPassError, StopsThePressAndKeepsEveryBox) {
    const PassError& failure = GetParam();
    FormDriver driver(sumatoria::project);
    typeInputs(driver, {"1", "3", "1"});
    driver.click("Csuma");
    ASSERT_EQ(driver.text("EBsuma"), "14");

    typeInputs(driver, failure.inputs);
    driver.click("Csuma");
    ASSERT_EQ(driver.errors().size(), 1u);
    const frame::ReportedError& reported = driver.errors()[0];
    ASSERT_TRUE(reported.error.has_value());
    EXPECT_EQ(reported.program, "sumatoria");
    EXPECT_EQ(reported.error->kind(), frame::ErrorKind::FloatingPoint);
    EXPECT_EQ(reported.error->cause(), failure.cause);
    EXPECT_EQ(reported.message, failure.message);
    EXPECT_EQ(driver.text("EBsuma"), "14");
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(driver.text(boxes[i]), failure.inputs[i]);

    typeInputs(driver, {"-3", "-1", "1"});
    driver.click("Csuma");
    EXPECT_EQ(driver.errors().size(), 1u);
    EXPECT_EQ(driver.text("EBsuma"), "14");
    typeInputs(driver, {"2", "2", "1"});
    driver.click("Csuma");
    EXPECT_EQ(driver.text("EBsuma"), "4");
}

const std::string divisionByZero = "División por cero.";
const std::string floatOverflow = "Desbordamiento de coma flotante: el resultado es demasiado grande.";

INSTANTIATE_TEST_SUITE_P(
    Passes, SumatoriaPassError,
    ::testing::Values(
        // 0 to the power -2: the power itself divides by zero, before x is used.
        PassError{"zeroToANegativePower", {"0", "0", "-1"}, frame::FloatCause::DivisionByZero, divisionByZero},
        // The power, 1.7E+308 to the power 1, is finite; divided by 0.5 it is not.
        PassError{"quotientBeyondRange", {"1.7E+308", "1.7E+308", "0.5"}, frame::FloatCause::Overflow, floatOverflow},
        // Every term, about 1.46E+307, is finite; the thirteenth addition overflows.
        PassError{"sumBeyondRange", {"1E+15", "1000000000000020", "10.2725"}, frame::FloatCause::Overflow, floatOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
