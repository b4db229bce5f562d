// cincoval through its real window: five values typed into EBvalor, one press each.

#include <gtest/gtest.h>

#include "cincoval/form1.hpp"
#include "form_driver.hpp"

namespace {

using frame::testing::FormDriver;

// One case: five texts, entered in order, and the three captions they must give. The captions are
// compared whole, so suma holds "Suma = 150" and not just the number.
struct Sequence {
    const char* name;
    std::vector<QString> values;
    QString suma, promedio, mayores;
};

// Types and presses once for each value, checking the window after each press. The visibility
// check expects the results to appear at index 4, so a list must hold exactly five values for the
// caller's later checks to hold.
void enterAll(FormDriver<cincoval::Form1>& driver, const std::vector<QString>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        driver.type("EBvalor", values[i]);
        driver.click("Bsumador");
        // The index starts at 0 and the prompt already names the value to come: after the first
        // press, i = 0 and the caption is "Valor 2: ". The fifth press leaves "Valor 6: ".
        EXPECT_EQ(driver.caption("LValor"), QString("Valor %1: ").arg(i + 2)) << "press " << i + 1;
        EXPECT_EQ(driver.visible("LsumaTotal"), i == 4) << "press " << i + 1;
    }
}

class FiveValues : public ::testing::TestWithParam<Sequence> {};

TEST_P(FiveValues, ShowsTheResultsAfterTheFifthPressAndTakesNoMoreInput) {
    const Sequence& sequence = GetParam();
    FormDriver driver(cincoval::project);
    enterAll(driver, sequence.values);

    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(driver.caption("LsumaTotal"), sequence.suma);
    EXPECT_EQ(driver.caption("Lpromedio"), sequence.promedio);
    EXPECT_EQ(driver.caption("LmayoresQue100"), sequence.mayores);
    for (auto name : {"LsumaTotal", "Lpromedio", "LmayoresQue100"})
        EXPECT_TRUE(driver.visible(name));
    EXPECT_FALSE(driver.enabled("EBvalor"));
    EXPECT_FALSE(driver.enabled("Bsumador"));
    // Only LValor follows the progress of the input; the button still names value 1 after five
    // presses.
    EXPECT_EQ(driver.caption("Bsumador"), "Suma Valor 1");
    EXPECT_EQ(driver.form().cantidad, 5);

    // The disabled button delivers no further click.
    driver.click("Bsumador");
    EXPECT_EQ(driver.form().cantidad, 5);
    EXPECT_EQ(driver.caption("LValor"), "Valor 6: ");
}

// In overHundred the sum runs 100, 201, 302 (from 301.6), 102, 102, and 102 / 5 is 20.4. The count
// is 2 because 100 itself is not above 100. In halvesToEven the 100.4 is counted, so the
// comparison uses the value before any rounding: 100 would not pass.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FiveValues,
    ::testing::Values(
        Sequence{"tens",
                 {"10", "20", "30", "40", "50"},
                 "Suma = 150",
                 "Promedio = 30",
                 "Mayores que 100 = 0"},
        Sequence{"overHundred",
                 {"100", "101", "100.6", "-200", "0"},
                 "Suma = 102",
                 "Promedio = 20.4",
                 "Mayores que 100 = 2"},
        Sequence{"negative",
                 {"-10", "-10", "-10", "-10", "-10"},
                 "Suma = -50",
                 "Promedio = -10",
                 "Mayores que 100 = 0"},
        // A sum of 7 gives the single nearest 1.4, shown by its shortest digits.
        Sequence{"sevenFifths",
                 {"3", "4", "0", "0", "0"},
                 "Suma = 7",
                 "Promedio = 1.4",
                 "Mayores que 100 = 0"},
        // The sum is rounded to a 16-bit integer at every press, halves to even:
        // 0.5 -> 0, 0 + 1.5 -> 2, 2 + 0.5 -> 2, 2 + 2.5 = 4.5 -> 4, 4 + 100.4 = 104.4 -> 104.
        Sequence{"halvesToEven",
                 {"0.5", "1.5", "0.5", "2.5", "100.4"},
                 "Suma = 104",
                 "Promedio = 20.8",
                 "Mayores que 100 = 1"},
        // An empty box and letters count as 0; the same text pressed again counts again.
        Sequence{"emptyAndLetters",
                 {"", "abc", "7", "7", "12abc"},
                 "Suma = 26",
                 "Promedio = 5.2",
                 "Mayores que 100 = 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cincoval, OpensWithThePromptAndTheFocusInTheBox) {
    FormDriver driver(cincoval::project);
    EXPECT_EQ(driver.window().windowTitle(), "Calcula Suma, Promedio y Mayores que 100");
    // The opening prompt has a small v and no trailing space, unlike the "Valor 2: " form that
    // presses write. This difference shows whether a press has rewritten it.
    EXPECT_EQ(driver.caption("LValor"), "valor 1:");
    EXPECT_EQ(driver.text("EBvalor"), "");
    EXPECT_EQ(driver.focused(), &driver.control("EBvalor"));
    for (auto name : {"LsumaTotal", "Lpromedio", "LmayoresQue100"})
        EXPECT_FALSE(driver.visible(name));
    EXPECT_TRUE(driver.visible("LValor"));
}

// A press neither clears the box nor needs a new entry: 120 pressed five times sums to 600,
// averages 120 and counts five times as above 100.
TEST(Cincoval, PressingWithoutRetypingCountsTheSameTextAgain) {
    FormDriver driver(cincoval::project);
    driver.type("EBvalor", "120");
    for (int press = 0; press < 5; ++press) driver.click("Bsumador");
    EXPECT_EQ(driver.text("EBvalor"), "120");
    EXPECT_EQ(driver.caption("LsumaTotal"), "Suma = 600");
    EXPECT_EQ(driver.caption("Lpromedio"), "Promedio = 120");
    EXPECT_EQ(driver.caption("LmayoresQue100"), "Mayores que 100 = 5");
}

}  // namespace
