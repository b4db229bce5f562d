// The program's scenarios from the shared table, each on a fresh start of the program. The
// one the table marks for a picture runs in the suite MainScenario, whose picture
// scripts/screenshots keeps. Beside them, what screen readers make of the window itself, and
// the program's rows of the table of held keys, which the pages share too.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child_process.hpp"
#include "scenario_player.hpp"
#include "x_display.hpp"

namespace {

// The program's part of the table, or why it could not be read. The scenarios are listed as
// the tests are discovered, so a program the table lacks must not stop the listing: it lists
// no scenario, and the test ScenarioTable.HasThisProgram fails saying what is missing.
struct Loaded {
    std::optional<e2e::ProgramScenarios> table;
    std::string problem;
};

const Loaded& loaded() {
    static const Loaded once = [] {
        try {
            return Loaded{e2e::loadScenarios(CINCO_SCENARIO_TABLE, CINCO_E2E_NAME), ""};
        } catch (const std::exception& error) {
            return Loaded{std::nullopt, error.what()};
        }
    }();
    return once;
}

const e2e::ProgramScenarios& table() {
    if (!loaded().table) throw std::runtime_error(loaded().problem);
    return *loaded().table;
}

std::vector<e2e::Scenario> scenarios(bool main) {
    std::vector<e2e::Scenario> chosen;
    if (!loaded().table) return chosen;
    for (const e2e::Scenario& scenario : loaded().table->scenarios)
        if (scenario.screenshot == main) chosen.push_back(scenario);
    return chosen;
}

TEST(ScenarioTable, HasThisProgram) {
    ASSERT_EQ(loaded().problem, "") << "write the program's scenarios into the table";
    EXPECT_FALSE(scenarios(true).empty())
        << "the table marks no scenario of " << CINCO_E2E_NAME << " for its picture";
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

// The program's window on the X screen at a scale factor, once it has stopped moving. The
// program is started bare, without the accessibility bus: at a scale factor other than 1 the
// tree gives unscaled places, which the client's clicks cannot use, and none is needed here.
e2e::Rect settledWindow(const std::string& scale) {
    processes::ChildProcess process({CINCO_E2E_PROGRAM},
                                    {"QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=" + scale});
    e2e::XDisplay x;
    std::optional<e2e::Rect> last;
    for (int look = 0; look < 100; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (Window window : x.windowsOf(process.pid())) {
            if (x.titleOf(window) != table().title) continue;
            const e2e::Rect now = x.geometryOf(window);
            if (last && *last == now) return now;
            last = now;
        }
    }
    throw std::runtime_error("no settled window titled " + table().title);
}

// At scale factor 2 three of the windows are wider than the desktop's 1280 by 1024 pixels:
// each window opens with its top edge and its top-right corner, where the title bar's close
// box is, on the screen, and with its client area twice as large as at scale factor 1.
TEST(Window, LargerThanTheScreenOpensWithItsTopRightCornerOnIt) {
    const e2e::Rect ordinary = settledWindow("1");
    const e2e::Rect scaled = settledWindow("2");
    EXPECT_GE(scaled.y, 0);
    EXPECT_LE(scaled.x + scaled.width, 1280);
    EXPECT_GT(scaled.x + scaled.width, 0);
    EXPECT_EQ(scaled.width, 2 * ordinary.width);
    EXPECT_EQ(scaled.height, 2 * ordinary.height);
}

TEST_P(Scenarios, Play) { playFromStart(GetParam()); }
TEST_P(MainScenario, Play) { playFromStart(GetParam()); }

QJsonObject heldKeyTables() {
    QFile file(CINCO_HELD_KEY_TABLE);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " CINCO_HELD_KEY_TABLE);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A row of the table of held keys as a scenario: its table's steps before, the key held, and,
// but for a row of repeats, which the hold itself checks, the steps after and the row's own
// expectation: what it names besides its key, control and time.
e2e::Scenario heldKeyScenario(const QJsonObject& table, QJsonObject row) {
    e2e::Scenario scenario;
    scenario.name = row["key"].toString().toStdString() + "On" +
                    row["on"].toString().toStdString() + "HeldFor" +
                    std::to_string(row["heldFor"].toInt()) + "ms";
    scenario.steps = table["before"].toArray();
    scenario.steps.append(QJsonObject{{"hold", row.take("key")},
                                      {"on", row.take("on")},
                                      {"heldFor", row.take("heldFor")},
                                      {"repeats", row["repeats"]}});
    row.remove("only");
    if (row["repeats"].toBool()) return scenario;
    for (const QJsonValue step : table["after"].toArray()) scenario.steps.append(step);
    scenario.steps.append(row);
    return scenario;
}

std::vector<e2e::Scenario> heldKeyRows() {
    std::vector<e2e::Scenario> rows;
    for (const QJsonValue table : heldKeyTables()["tables"].toArray()) {
        if (table["program"].toString() != QLatin1String(CINCO_E2E_NAME)) continue;
        for (const QJsonValue row : table["rows"].toArray())
            if (row["only"].toString("desktop") == QLatin1String("desktop"))
                rows.push_back(heldKeyScenario(table.toObject(), row.toObject()));
    }
    return rows;
}

class HeldKeys : public testing::TestWithParam<e2e::Scenario> {};
TEST_P(HeldKeys, GiveWhatTheirTableSays) { playFromStart(GetParam()); }
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HeldKeys);

const auto scenarioName = [](const auto& info) { return info.param.name; };
INSTANTIATE_TEST_SUITE_P(Table, Scenarios, testing::ValuesIn(scenarios(false)), scenarioName);
INSTANTIATE_TEST_SUITE_P(Table, MainScenario, testing::ValuesIn(scenarios(true)), scenarioName);
INSTANTIATE_TEST_SUITE_P(Table, HeldKeys, testing::ValuesIn(heldKeyRows()), scenarioName);
// A program missing from the table has neither; ScenarioTable.HasThisProgram names it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenarios);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MainScenario);

}  // namespace
