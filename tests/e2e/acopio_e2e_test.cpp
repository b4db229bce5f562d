// acopio pressed by an accessibility client as fast as one can: every press is one click, in
// the order made, and each adds the value the box held when it came.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "program.hpp"

namespace {

TEST(Acopio, QuickAccessibilityPressesEachAddTheValueOfTheirMoment) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Suma todos los valores entrados antes de un 0");
    const e2e::Node box = program.textBox("Entre un valor");
    const e2e::Node button = program.button("Suma");
    ASSERT_TRUE(box.setTextContents("1"));
    for (int press = 0; press < 10; ++press) {
        ASSERT_TRUE(button.doAction("Press"));
        // As a client repeating its press does: the spacing is what is tried here.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A press and a new text at once: the press adds the text before it.
    ASSERT_TRUE(button.doAction("Press"));
    ASSERT_TRUE(box.setTextContents("7"));
    ASSERT_TRUE(box.setTextContents("0"));
    ASSERT_TRUE(button.doAction("Press"));
    EXPECT_TRUE(program.eventually(e2e::isShowing(program.label("Suma = 11"))));
}

}  // namespace
