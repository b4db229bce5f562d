// cincoval given a hostile text in EBvalor: the press answers, counting the text as one value
// with its numeric value, and four ordinary values after it give the ordinary results.

#include <gtest/gtest.h>

#include "cincoval/form1.hpp"
#include "hostile_texts.hpp"

namespace {

using frame::testing::FormDriver;
using hostile::HostileCase;

class CincovalHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(CincovalHostile, CountsTheTextAsOneValueAndStaysUsable) {
    const HostileCase& hostileCase = GetParam();
    FormDriver driver(cincoval::project);
    hostile::enter(driver, hostileCase);
    driver.click("Bsumador");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(driver.form().cantidad, 1);
    EXPECT_EQ(driver.form().suma, static_cast<std::int16_t>(hostileCase.text.value));
    EXPECT_EQ(driver.caption("LValor"), "Valor 2: ");

    for (const char* ordinary : {"10", "20", "30", "40"}) {
        driver.type("EBvalor", ordinary);
        driver.click("Bsumador");
    }
    const int suma = 100 + static_cast<int>(hostileCase.text.value);
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(driver.caption("LsumaTotal"), QString("Suma = %1").arg(suma));
    EXPECT_EQ(driver.caption("LmayoresQue100"),
              QString("Mayores que 100 = %1").arg(hostileCase.text.value > 100 ? 1 : 0));
    EXPECT_FALSE(driver.enabled("Bsumador"));
}

INSTANTIATE_TEST_SUITE_P(Texts, CincovalHostile,
                         ::testing::ValuesIn(hostile::hostileCases({"EBvalor"})),
                         [](const auto& info) { return hostile::caseName(info.param); });

}  // namespace
