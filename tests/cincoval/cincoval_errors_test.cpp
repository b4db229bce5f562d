// cincoval's overflow error, the only one its entries can raise, at each place it can arise:
// the conversion of the sum (out of range or infinite, at any press, the fifth included) and,
// after tens of thousands of stopped presses, the count itself and the next value's number.

#include <gtest/gtest.h>

#include "cincoval/form1.hpp"
#include "form_driver.hpp"

namespace {

using frame::testing::FormDriver;

const std::string overflowText = "Desbordamiento: el resultado no cabe en la variable.";

void expectOverflows(const FormDriver<cincoval::Form1>& driver, std::size_t count) {
    ASSERT_EQ(driver.errors().size(), count);
    for (const frame::ReportedError& reported : driver.errors()) {
        ASSERT_TRUE(reported.error.has_value());
        EXPECT_EQ(reported.error->kind(), frame::ErrorKind::Overflow);
        EXPECT_EQ(reported.program, "cincoval");
        EXPECT_EQ(reported.message, overflowText);
    }
}

void press(FormDriver<cincoval::Form1>& driver, const QString& text, int times = 1) {
    driver.type("EBvalor", text);
    for (int i = 0; i < times; ++i) driver.click("Bsumador");
}

struct SumOverflow {
    const char* name;
    std::vector<const char*> before;  // values that raise nothing
    const char* failing;
    std::int16_t suma;  // kept from before the failing press
    std::int16_t mayoresQue100;
};

void PrintTo(const SumOverflow& overflow, std::ostream* out) { *out << overflow.name; }

class ConversionOverflow : public ::testing::TestWithParam<SumOverflow> {};

// The press is counted, the sum and the count over 100 keep what they held, the prompt is not
// rewritten; the next press with an ordinary value goes on from there.
TEST_P(ConversionOverflow, StopsThePressAfterCountingIt) {
    const SumOverflow& overflow = GetParam();
    FormDriver driver(cincoval::project);
    for (const char* value : overflow.before) press(driver, value);
    const QString prompt = driver.caption("LValor");
    press(driver, overflow.failing);

    expectOverflows(driver, 1);
    const auto cantidad = static_cast<std::int16_t>(overflow.before.size() + 1);
    EXPECT_EQ(driver.form().cantidad, cantidad);
    EXPECT_EQ(driver.form().suma, overflow.suma);
    EXPECT_EQ(driver.form().mayoresQue100, overflow.mayoresQue100);
    EXPECT_EQ(driver.caption("LValor"), prompt);
    EXPECT_FALSE(driver.visible("LsumaTotal"));
    EXPECT_TRUE(driver.enabled("Bsumador"));

    press(driver, "-1");
    expectOverflows(driver, 1);
    EXPECT_EQ(driver.form().cantidad, cantidad + 1);
    EXPECT_EQ(driver.form().suma, overflow.suma - 1);
    EXPECT_EQ(driver.caption("LValor"), QString("Valor %1: ").arg(cantidad + 2));
}

INSTANTIATE_TEST_SUITE_P(
    Sums, ConversionOverflow,
    ::testing::Values(
        SumOverflow{"aboveTheRange", {"20000"}, "20000", 20000, 1},
        SumOverflow{"belowTheRange", {"-20000"}, "-20000", -20000, 0},
        // The addition of an infinity raises nothing; its conversion to 16 bits overflows.
        SumOverflow{"infiniteValue", {"7"}, "1E+400", 7, 0},
        SumOverflow{"negativeInfinity", {}, "-1E+400", 0, 0},
        SumOverflow{"justAboveTheRange", {"32767"}, "0.5000001", 32767, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Stopped at the fifth press, the window shows no results and stays open; the sixth press is
// then the one that completes with cantidad above 4, and it closes the input.
TEST(CincovalErrors, AnOverflowAtTheFifthPressLeavesTheInputOpenForASixth) {
    FormDriver driver(cincoval::project);
    press(driver, "8000", 4);
    press(driver, "1000");
    expectOverflows(driver, 1);
    EXPECT_EQ(driver.form().cantidad, 5);
    EXPECT_EQ(driver.caption("LValor"), "Valor 5: ");
    for (auto name : {"LsumaTotal", "Lpromedio", "LmayoresQue100"})
        EXPECT_FALSE(driver.visible(name));
    EXPECT_TRUE(driver.enabled("EBvalor"));
    EXPECT_TRUE(driver.enabled("Bsumador"));

    press(driver, "-2000");
    expectOverflows(driver, 1);
    EXPECT_EQ(driver.form().cantidad, 6);
    EXPECT_EQ(driver.caption("LsumaTotal"), "Suma = 30000");
    EXPECT_EQ(driver.caption("Lpromedio"), "Promedio = 6000");
    EXPECT_EQ(driver.caption("LmayoresQue100"), "Mayores que 100 = 4");
    EXPECT_EQ(driver.caption("LValor"), "Valor 7: ");
    EXPECT_FALSE(driver.enabled("EBvalor"));
    EXPECT_FALSE(driver.enabled("Bsumador"));
}

// Presses that overflow, `stopped` times, and then one with 5, which overflows too.
void pressFiveAfterStoppedPresses(FormDriver<cincoval::Form1>& driver, int stopped) {
    press(driver, "1E+400", stopped);
    ASSERT_EQ(driver.form().cantidad, stopped);
    press(driver, "5");
    expectOverflows(driver, static_cast<std::size_t>(stopped) + 1);
}

// Every stopped press still counts, so 32766 of them bring cantidad to 32766. One more that
// completes shows the results, and the number of the next value, 32768, overflows.
TEST(CincovalErrors, TheNumberOfTheNextValueOverflowsAfter32766StoppedPresses) {
    FormDriver driver(cincoval::project);
    ASSERT_NO_FATAL_FAILURE(pressFiveAfterStoppedPresses(driver, 32766));

    EXPECT_EQ(driver.form().cantidad, 32767);
    EXPECT_EQ(driver.caption("LsumaTotal"), "Suma = 5");
    EXPECT_EQ(driver.caption("Lpromedio"), "Promedio = 1");
    EXPECT_FALSE(driver.enabled("Bsumador"));
    EXPECT_EQ(driver.caption("LValor"), "valor 1:");
}

// After 32767 stopped presses the count itself can no longer go up: the next press stops at
// once, before it reads the box, and changes nothing.
TEST(CincovalErrors, TheCountOverflowsAfter32767StoppedPresses) {
    FormDriver driver(cincoval::project);
    ASSERT_NO_FATAL_FAILURE(pressFiveAfterStoppedPresses(driver, 32767));

    EXPECT_EQ(driver.form().cantidad, 32767);
    EXPECT_EQ(driver.form().suma, 0);
    EXPECT_EQ(driver.caption("LValor"), "valor 1:");
    EXPECT_TRUE(driver.enabled("Bsumador"));
    EXPECT_FALSE(driver.visible("LsumaTotal"));
}

}  // namespace
