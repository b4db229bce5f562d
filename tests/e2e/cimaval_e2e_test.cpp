// What only the desktop has, beside cimaval's scenarios from the shared table: a result wider
// than its box shows its beginning, where the caret stands.

#include <gtest/gtest.h>

#include "program.hpp"

namespace {

TEST(Cimaval, AResultWiderThanItsBoxShowsItsBeginning) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Conseguir el mayor de cuatro valores");
    const e2e::Node result = program.textBox("Mayor");
    program.typeInto(program.textBox("Valor1"), "123456789");
    program.click(program.button("Consigue Mayor"));
    ASSERT_TRUE(program.eventually(e2e::textIs(result, "123456792")));

    EXPECT_EQ(result.caretOffset(), 0);
    const auto box = result.extents();
    const auto first = result.characterExtents(0);
    const auto last = result.characterExtents(8);
    ASSERT_TRUE(box && first && last) << program.tree();
    // The first digit is inside the box; the last lies beyond its right edge.
    EXPECT_GE(first->x, box->x);
    EXPECT_LE(first->x + first->width, box->x + box->width);
    EXPECT_GT(last->x + last->width, box->x + box->width);
}

}  // namespace
