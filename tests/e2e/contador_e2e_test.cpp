// contador as a person uses it: the button clicked, the printout read from the picture box,
// whose text is everything printed into it.

#include <gtest/gtest.h>

#include <sstream>

#include "e2e_support.hpp"
#include "program.hpp"

namespace {

// One printout as the picture box records it: the values 0 to 2000 in steps of 5, each with a
// blank before it (the place of the sign) and one after, twenty to a line, then the sum line.
std::string printout() {
    std::ostringstream out;
    for (int value = 0; value <= 2000; value += 5) {
        out << ' ' << value << ' ';
        if ((value + 5) % 100 == 0) out << '\n';
    }
    out << "\nsuma =  401000 \n";
    return out.str();
}

// The main scenario, whose picture scripts/screenshots keeps: its suite ends in MainScenario.
TEST(ContadorMainScenario, EachPressAppendsTheWholePrintout) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Form1");
    const e2e::Node picture = program.find(ATSPI_ROLE_IMAGE, "Resultados");
    const e2e::Node button = program.button("Genera Valores");
    EXPECT_TRUE(program.eventually(e2e::textIs(picture, "")));

    program.click(button);
    EXPECT_TRUE(program.eventually(e2e::textIs(picture, printout())));
    if (const auto dir = e2e::screenshotDir()) {
        EXPECT_TRUE(program.savePicture(*dir + "/contador.png"));
    }

    program.click(button);
    EXPECT_TRUE(program.eventually(e2e::textIs(picture, printout() + printout())));
    EXPECT_EQ(picture.description(), "");
}

}  // namespace
