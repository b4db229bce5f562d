// What only the desktop has, beside cincoval's scenarios from the shared table: closing the
// window ends the program.

#include <gtest/gtest.h>

#include "program.hpp"

namespace {

TEST(Cincoval, ClosingTheWindowEndsTheProgramAtOnce) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Calcula Suma, Promedio y Mayores que 100");
    const e2e::Node box = program.textBox("valor 1:");
    const e2e::Node prompt = program.label("valor 1:");
    program.typeInto(box, "10");
    program.click(program.button("Suma Valor 1"));
    ASSERT_TRUE(program.eventually(e2e::nameIs(prompt, "Valor 2: ")));

    program.requestClose();
    const auto status = program.process().waitForExit(std::chrono::seconds(1));
    ASSERT_TRUE(status.has_value()) << "still running a second after the close request\n"
                                    << program.tree();
    EXPECT_TRUE(status->exited) << e2e::describe(*status);
    EXPECT_EQ(status->code, 0) << e2e::describe(*status);
}

}  // namespace
