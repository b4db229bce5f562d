// What only the desktop has, beside cincoval's scenarios from the shared table: closing the
// window ends the program; an accessibility client edits the box and presses the button only
// while they take typing and clicks.

#include <gtest/gtest.h>

#include "program.hpp"

namespace {

constexpr const char* title = "Calcula Suma, Promedio y Mayores que 100";

TEST(Cincoval, ClosingTheWindowEndsTheProgramAtOnce) {
    e2e::Program program(CINCO_E2E_PROGRAM, title);
    const e2e::Node box = program.textBox("valor 1:");
    const e2e::Node prompt = program.label("valor 1:");
    program.typeInto(box, "10");
    program.click(program.button("Suma Valor 1"));
    ASSERT_TRUE(program.eventually(e2e::nameIs(prompt, "Valor 2: ")));

    program.requestClose();
    const auto status = program.process().waitForExit(e2e::exitAfterClose);
    ASSERT_TRUE(status.has_value()) << "still running ten seconds after the close request\n"
                                    << program.tree();
    EXPECT_TRUE(status->exited) << processes::describe(*status);
    EXPECT_EQ(status->code, 0) << processes::describe(*status);
}

TEST(Cincoval, AnAccessibilityClientEditsTheBoxOnlyWhileItTakesTyping) {
    e2e::Program program(CINCO_E2E_PROGRAM, title);
    const e2e::Node box = program.textBox("valor 1:");
    const e2e::Node button = program.button("Suma Valor 1");
    const e2e::Node prompt = program.label("valor 1:");
    // The client's edit reaches the box as typing would while the box is enabled.
    for (int next = 2; next <= 6; ++next) {
        ASSERT_TRUE(box.setTextContents("10"));
        EXPECT_EQ(box.text(), "10");
        program.click(button);
        ASSERT_TRUE(
            program.eventually(e2e::nameIs(prompt, "Valor " + std::to_string(next) + ": ")));
    }
    ASSERT_TRUE(program.eventually(e2e::isDisabled(box)));

    // Once the fifth value has disabled the box, neither the whole text nor a press of the
    // disabled button gets through; the calls are answered before they return.
    box.setTextContents("999");
    EXPECT_EQ(box.text(), "10");
    button.doAction("Press");
    EXPECT_FALSE(button.has(ATSPI_STATE_PRESSED));
    EXPECT_TRUE(program.eventually(e2e::isShowing(program.label("Suma = 50"))));
}

}  // namespace
