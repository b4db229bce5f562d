// The program's scenarios from the shared table, each on a fresh start of the program. The
// one the table marks for a picture runs in the suite MainScenario, whose picture
// scripts/screenshots keeps. Beside them, what screen readers make of the window itself.

#include <gtest/gtest.h>

#include <vector>

#include "scenario_player.hpp"

namespace {

const e2e::ProgramScenarios& table() {
    static const e2e::ProgramScenarios scenarios =
        e2e::loadScenarios(CINCO_SCENARIO_TABLE, CINCO_E2E_NAME);
    return scenarios;
}

std::vector<e2e::Scenario> scenarios(bool main) {
    std::vector<e2e::Scenario> chosen;
    for (const e2e::Scenario& scenario : table().scenarios)
        if (scenario.screenshot == main) chosen.push_back(scenario);
    return chosen;
}

void playFromStart(const e2e::Scenario& scenario) {
    e2e::Program program(CINCO_E2E_PROGRAM, table().title);
    e2e::play(program, table(), scenario);
}

class Scenarios : public testing::TestWithParam<e2e::Scenario> {};
class MainScenario : public testing::TestWithParam<e2e::Scenario> {};

TEST(Window, IsAFrameNamedByItsCaption) {
    e2e::Program program(CINCO_E2E_PROGRAM, table().title);
    EXPECT_EQ(program.window().roleName(), e2e::roleName(ATSPI_ROLE_FRAME));
    EXPECT_EQ(program.window().name(), table().title);
}

TEST_P(Scenarios, Play) { playFromStart(GetParam()); }
TEST_P(MainScenario, Play) { playFromStart(GetParam()); }

const auto scenarioName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Table, Scenarios, testing::ValuesIn(scenarios(false)), scenarioName);
INSTANTIATE_TEST_SUITE_P(Table, MainScenario, testing::ValuesIn(scenarios(true)), scenarioName);

}  // namespace
