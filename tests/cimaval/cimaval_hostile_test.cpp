// cimaval given a hostile text in one of its five boxes, the others holding 1 to 4: the press
// answers with the largest value, the hostile text counting with its numeric value (in the
// result box it is just replaced), and an ordinary entry after it gives the ordinary result.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "cimaval/form1.hpp"
#include "hostile_texts.hpp"

namespace {

using frame::testing::FormDriver;
using hostile::HostileCase;

constexpr std::array<const char*, 4> valueBoxes{"EBvalor1", "EBvalor2", "EBvalor3", "EBvalor4"};

class CimavalHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(CimavalHostile, ShowsTheLargestAndStaysUsable) {
    const HostileCase& hostileCase = GetParam();
    FormDriver driver(cimaval::project);
    driver.type({{"EBvalor1", "1"}, {"EBvalor2", "2"}, {"EBvalor3", "3"}, {"EBvalor4", "4"}});
    hostile::enter(driver, hostileCase);
    driver.click("Command1");

    double largest = 4;
    if (hostileCase.box != "EBmayor") {
        const auto replaced =
            std::find(valueBoxes.begin(), valueBoxes.end(), hostileCase.box) - valueBoxes.begin();
        std::array<double, 4> values{1, 2, 3, 4};
        values[static_cast<std::size_t>(replaced)] = hostileCase.text.value;
        largest = *std::max_element(values.begin(), values.end());
    }
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(driver.text("EBmayor"), QString::number(largest));

    driver.type({{"EBvalor1", "9"}, {"EBvalor2", "2"}, {"EBvalor3", "3"}, {"EBvalor4", "4"}});
    driver.click("Command1");
    EXPECT_EQ(driver.text("EBmayor"), "9");
}

INSTANTIATE_TEST_SUITE_P(Texts, CimavalHostile,
                         ::testing::ValuesIn(hostile::hostileCases(
                             {"EBvalor1", "EBvalor2", "EBvalor3", "EBvalor4", "EBmayor"})),
                         [](const auto& info) { return hostile::caseName(info.param); });

}  // namespace
