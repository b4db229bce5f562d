// cimaval as a person uses it: four values typed into their boxes, the button clicked, the
// largest read from the result box; the tab chain, which runs against the creation order.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "e2e_support.hpp"
#include "program.hpp"

namespace {

constexpr const char* title = "Conseguir el mayor de cuatro valores";

// The main scenario, whose picture scripts/screenshots keeps: its suite ends in MainScenario.
TEST(CimavalMainScenario, TheLargestOfFourNegativeValuesGoesIntoTheResultBox) {
    e2e::Program program(CINCO_E2E_PROGRAM, title);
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

// The controls are created with the button first and the value boxes last; Tab must follow
// the tab positions instead, and skip the labels.
TEST(Cimaval, TabWalksTheBoxesInTabOrderAndShiftTabWalksBack) {
    e2e::Program program(CINCO_E2E_PROGRAM, title);
    const std::vector<e2e::Node> chain = {
        program.textBox("Valor1"), program.textBox("Valor2"), program.textBox("Valor3"),
        program.textBox("Valor4"), program.textBox("Mayor"),  program.button("Consigue Mayor")};

    ASSERT_TRUE(program.eventually(e2e::hasFocus(chain.front())));
    for (std::size_t i = 1; i < chain.size(); ++i) {
        program.x().pressKey(XK_Tab);
        ASSERT_TRUE(program.eventually(e2e::hasFocus(chain[i])));
    }
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
        program.x().pressKey(XK_Tab, e2e::Shift);
        ASSERT_TRUE(program.eventually(e2e::hasFocus(chain[i - 1])));
    }
}

}  // namespace
