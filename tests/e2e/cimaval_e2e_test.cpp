// cimaval as a person uses it: four values typed into their boxes, the button clicked, the
// largest read from the result box.

#include <gtest/gtest.h>

#include "e2e_support.hpp"
#include "program.hpp"

namespace {

TEST(Cimaval, TheLargestOfFourNegativeValuesGoesIntoTheResultBox) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Conseguir el mayor de cuatro valores");
    const e2e::Node result = program.textBox("Mayor");
    EXPECT_TRUE(program.eventually(e2e::textIs(result, "")));

    const std::pair<const char*, const char*> entries[] = {
        {"Valor1", "-5"}, {"Valor2", "-3"}, {"Valor3", "-10"}, {"Valor4", "-7"}};
    for (const auto& [name, value] : entries) program.typeInto(program.textBox(name), value);
    program.click(program.button("Consigue Mayor"));

    EXPECT_TRUE(program.eventually(e2e::textIs(result, "-3")));
    if (const auto dir = e2e::screenshotDir()) {
        EXPECT_TRUE(program.savePicture(*dir + "/cimaval.png"));
    }
}

}  // namespace
