// sumatoria as a person uses it: a, b and x typed into their boxes, the button clicked, the
// sum read from the result box; a zero x and its message.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "e2e_support.hpp"
#include "program.hpp"

namespace {

class Sumatoria : public testing::Test {
protected:
    e2e::Program program{CINCO_E2E_PROGRAM, "Form1"};
    e2e::Node result = program.textBox("Sumatoria = ");
    e2e::Node button = program.button("Calcula Sumatoria");

    void compute(const char* a, const char* b, const char* x) {
        program.typeInto(program.textBox("a"), a);
        program.typeInto(program.textBox("b"), b);
        program.typeInto(program.textBox("x"), x);
        program.click(button);
    }
};

// The main scenario, whose picture scripts/screenshots keeps: its suite ends in MainScenario.
using SumatoriaMainScenario = Sumatoria;

TEST_F(SumatoriaMainScenario, OneToThreeWithXOneGivesFourteen) {
    EXPECT_TRUE(program.eventually(e2e::textIs(result, "")));
    compute("1", "3", "1");
    EXPECT_TRUE(program.eventually(e2e::textIs(result, "14")));
    if (const auto dir = e2e::screenshotDir()) {
        EXPECT_TRUE(program.savePicture(*dir + "/sumatoria.png"));
    }
}

TEST_F(Sumatoria, ZeroXIsADivisionByZeroAndTheWindowGoesOn) {
    compute("1", "3", "1");
    ASSERT_TRUE(program.eventually(e2e::textIs(result, "14")));
    program.typeInto(program.textBox("x"), "0");
    program.click(button);
    ASSERT_TRUE(program.answerMessage("sumatoria", "División por cero.", XK_Return));

    // The stopped press left the result box as it was; the next one computes afresh.
    EXPECT_TRUE(program.eventually(e2e::textIs(result, "14")));
    program.typeInto(program.textBox("x"), "0.5");
    program.click(button);
    EXPECT_TRUE(program.eventually(e2e::textIs(result, "12")));
}

}  // namespace
