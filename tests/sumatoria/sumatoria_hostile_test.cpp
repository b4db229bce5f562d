// sumatoria given a hostile text in one of its four boxes, the others holding a = 1, b = 3 and
// x = 1: the press answers, with the sum for the text's numeric value or with an error that
// leaves EBsuma as it was, and an ordinary entry after it gives the ordinary result.

#include <gtest/gtest.h>

#include <cmath>

#include "hostile_texts.hpp"
#include "sumatoria/form1.hpp"

namespace {

using frame::testing::FormDriver;
using hostile::HostileCase;

struct Inputs {
    double a = 1, b = 3, x = 1;
};

// The sum of i^(2x) / x for whole a and b, where every term and partial sum is a whole number
// a double holds exactly; nullopt where that does not hold (then only an answer is required).
std::optional<double> exactSum(const Inputs& in) {
    if (in.x != 1) return std::nullopt;
    double sum = 0;
    for (double i = in.a; i <= in.b; ++i) sum += i * i;
    return sum;
}

class SumatoriaHostile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(SumatoriaHostile, AnswersAndStaysUsable) {
    const HostileCase& hostileCase = GetParam();
    FormDriver driver(sumatoria::project);
    driver.type({{"EBa", "1"}, {"EBb", "3"}, {"EBx", "1"}, {"EBsuma", "previo"}});
    hostile::enter(driver, hostileCase);
    driver.click("Csuma");

    Inputs in;
    if (hostileCase.box == "EBa") in.a = hostileCase.text.value;
    if (hostileCase.box == "EBb") in.b = hostileCase.text.value;
    if (hostileCase.box == "EBx") in.x = hostileCase.text.value;
    if (const auto sum = exactSum(in)) {
        EXPECT_TRUE(driver.errors().empty());
        EXPECT_EQ(driver.text("EBsuma"), QString::number(*sum, 'f', 0));
    } else if (driver.errors().empty()) {
        EXPECT_NE(driver.text("EBsuma"), "previo");
    } else {
        EXPECT_EQ(driver.errors().size(), 1u);
        EXPECT_EQ(driver.text("EBsuma"), "previo");
    }

    const std::size_t errorsBefore = driver.errors().size();
    driver.type({{"EBa", "1"}, {"EBb", "3"}, {"EBx", "1"}});
    driver.click("Csuma");
    EXPECT_EQ(driver.errors().size(), errorsBefore);
    EXPECT_EQ(driver.text("EBsuma"), "14");
}

INSTANTIATE_TEST_SUITE_P(Texts, SumatoriaHostile,
                         ::testing::ValuesIn(hostile::hostileCases({"EBa", "EBb", "EBx",
                                                                    "EBsuma"})),
                         [](const auto& info) { return hostile::caseName(info.param); });

}  // namespace
