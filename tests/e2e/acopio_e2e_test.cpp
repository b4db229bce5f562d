// acopio as a person uses it: values typed into the box one at a time, the button clicked
// after each, the total read from the label that a 0 shows; an entry too large and its message.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "e2e_support.hpp"
#include "program.hpp"

namespace {

class Acopio : public testing::Test {
protected:
    e2e::Program program{CINCO_E2E_PROGRAM, "Suma todos los valores entrados antes de un 0"};
    e2e::Node box = program.textBox("Entre un valor");
    e2e::Node button = program.button("Suma");

    void enter(const char* value) {
        program.typeInto(box, value);
        program.click(button);
    }
};

// The main scenario, whose picture scripts/screenshots keeps: its suite ends in MainScenario.
using AcopioMainScenario = Acopio;

TEST_F(AcopioMainScenario, ZeroShowsTheTotalAndTheTotalGoesOn) {
    const e2e::Node result = program.label("Label2");
    EXPECT_TRUE(program.eventually(e2e::isHidden(result)));

    for (const char* value : {"5", "7.5", "0"}) enter(value);
    EXPECT_TRUE(program.eventually(e2e::nameIs(result, "Suma = 12.5")));
    EXPECT_TRUE(program.eventually(e2e::isShowing(result)));

    for (const char* value : {"4", "0"}) enter(value);
    EXPECT_TRUE(program.eventually(e2e::nameIs(result, "Suma = 16.5")));
    EXPECT_TRUE(program.eventually(e2e::isShowing(result)));
    if (const auto dir = e2e::screenshotDir()) {
        EXPECT_TRUE(program.savePicture(*dir + "/acopio.png"));
    }
}

TEST_F(Acopio, AnEntryBeyondSinglePrecisionIsReportedAndTheTotalKeepsTheInfinity) {
    enter("5");
    enter("1E+39");
    ASSERT_TRUE(program.answerMessage(
        "acopio", "Desbordamiento de coma flotante: el resultado es demasiado grande.", XK_Escape));

    enter("0");
    EXPECT_TRUE(program.eventually(e2e::isShowing(program.label("Suma = Infinito"))));
}

}  // namespace
