// acopio given a hostile text in EBvalor: the press answers, adding the text's numeric value
// (or showing the total when it is 0), and ordinary entries after it give the ordinary total.

#include <gtest/gtest.h>

#include "acopio/form1.hpp"
#include "hostile_texts.hpp"

namespace {

using frame::testing::FormDriver;
using hostile::HostileCase;

class AcopioHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(AcopioHostile, AddsTheTextsValueAndStaysUsable) {
    const HostileCase& hostileCase = GetParam();
    const double value = hostileCase.text.value;
    FormDriver driver(acopio::project);
    hostile::enter(driver, hostileCase);
    driver.click("Bsuma");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(driver.form().suma, static_cast<float>(value));
    EXPECT_EQ(driver.visible("Lresultado"), value == 0);

    driver.type("EBvalor", "5");
    driver.click("Bsuma");
    driver.type("EBvalor", "0");
    driver.click("Bsuma");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_TRUE(driver.visible("Lresultado"));
    EXPECT_EQ(driver.caption("Lresultado"), QString("Suma = %1").arg(value + 5));
}

INSTANTIATE_TEST_SUITE_P(Texts, AcopioHostile,
                         ::testing::ValuesIn(hostile::hostileCases({"EBvalor"})),
                         [](const auto& info) { return hostile::caseName(info.param); });

}  // namespace
