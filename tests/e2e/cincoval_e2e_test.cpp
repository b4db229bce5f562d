// cincoval as a person uses it: five values typed into the box, the button clicked after each,
// the results read from the window; the overflow message; focus, keys and closing.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "e2e_support.hpp"
#include "program.hpp"

namespace {

using e2e::Program;

constexpr const char* title = "Calcula Suma, Promedio y Mayores que 100";
constexpr const char* overflowMessage = "Desbordamiento: el resultado no cabe en la variable.";

class Cincoval : public testing::Test {
protected:
    Program program{CINCO_E2E_PROGRAM, title};
    e2e::Node box = program.textBox("valor 1:");
    e2e::Node button = program.button("Suma Valor 1");
    e2e::Node prompt = program.label("valor 1:");

    // Types the value, clicks the button and waits for the prompt of the next value.
    void enter(const std::string& value, int next) {
        program.typeInto(box, value);
        program.click(button);
        ASSERT_TRUE(
            program.eventually(e2e::nameIs(prompt, "Valor " + std::to_string(next) + ": ")));
    }
};

// The main scenario, whose picture scripts/screenshots keeps: its suite ends in MainScenario.
using CincovalMainScenario = Cincoval;

TEST_F(CincovalMainScenario, FiveValuesShowTheResultsAndCloseTheInput) {
    EXPECT_TRUE(program.eventually(e2e::textIs(box, "")));
    for (const e2e::Node& hidden :
         e2e::findAll(program.window(), e2e::hasRoleAndName(ATSPI_ROLE_LABEL, "Label1")))
        EXPECT_TRUE(program.eventually(e2e::isHidden(hidden)));

    const char* values[] = {"10", "20", "30", "40", "50"};
    for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(enter(values[i], i + 2));

    for (const char* result : {"Suma = 150", "Promedio = 30", "Mayores que 100 = 0"})
        EXPECT_TRUE(program.eventually(e2e::isShowing(program.label(result))));
    EXPECT_TRUE(program.eventually(e2e::isDisabled(box)));
    EXPECT_TRUE(program.eventually(e2e::isDisabled(button)));
    EXPECT_TRUE(program.eventually(e2e::textIs(box, "50")));
    if (const auto dir = e2e::screenshotDir()) {
        EXPECT_TRUE(program.savePicture(*dir + "/cincoval.png"));
    }
}

TEST_F(Cincoval, OverflowIsReportedAndTheWindowGoesOn) {
    ASSERT_NO_FATAL_FAILURE(enter("20000", 2));
    program.typeInto(box, "20000");
    program.click(button);

    ASSERT_TRUE(program.answerMessage("cincoval", overflowMessage, XK_Return));

    // The second press stopped at the sum: it was counted, the prompt was not rewritten.
    EXPECT_TRUE(program.eventually(e2e::nameIs(prompt, "Valor 2: ")));
    ASSERT_NO_FATAL_FAILURE(enter("10", 4));
    ASSERT_NO_FATAL_FAILURE(enter("10", 5));
    ASSERT_NO_FATAL_FAILURE(enter("10", 6));
    for (const char* result : {"Suma = 20030", "Promedio = 4006", "Mayores que 100 = 1"})
        EXPECT_TRUE(program.eventually(e2e::isShowing(program.label(result))));
}

TEST_F(Cincoval, TypingRightAfterTheWindowOpensLandsInTheFirstBox) {
    EXPECT_TRUE(program.eventually(e2e::hasFocus(box)));
    program.x().typeText("42");
    EXPECT_TRUE(program.eventually(e2e::textIs(box, "42")));
}

TEST_F(Cincoval, TabAndShiftTabFollowTheTabOrder) {
    ASSERT_TRUE(program.eventually(e2e::hasFocus(box)));
    program.x().pressKey(XK_Tab);
    EXPECT_TRUE(program.eventually(e2e::hasFocus(button)));
    program.x().pressKey(XK_Tab, e2e::Shift);
    EXPECT_TRUE(program.eventually(e2e::hasFocus(box)));
}

class CincovalKey : public Cincoval, public testing::WithParamInterface<unsigned long> {};

TEST_P(CincovalKey, PressesNoButtonInTheTextBox) {
    program.x().typeText("7");
    program.x().pressKey(GetParam());
    // The key events arrive in order: once the 8 typed after the key is in the box, the key
    // has been handled.
    program.x().typeText("8");
    ASSERT_TRUE(program.eventually(e2e::textIs(box, "78")));
    EXPECT_TRUE(program.eventually(e2e::nameIs(prompt, "valor 1:")));
    EXPECT_TRUE(program.eventually(e2e::hasFocus(box)));
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, CincovalKey, testing::Values(XK_Return, XK_Escape),
                         [](const auto& info) {
                             return std::string(info.param == XK_Return ? "Enter" : "Escape");
                         });

TEST_F(Cincoval, ClosingTheWindowEndsTheProgramAtOnce) {
    ASSERT_NO_FATAL_FAILURE(enter("10", 2));
    program.requestClose();
    const auto status = program.process().waitForExit(std::chrono::seconds(1));
    ASSERT_TRUE(status.has_value()) << "still running a second after the close request\n"
                                    << program.tree();
    EXPECT_TRUE(status->exited) << e2e::describe(*status);
    EXPECT_EQ(status->code, 0) << e2e::describe(*status);
}

}  // namespace
