// acopio pressed by an accessibility client as fast as one can: every press is one click, in
// the order made, and each adds the value the box held when it came. A key held down on the
// button presses it once (the table of held keys the pages share).

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "program.hpp"
#include "scenario_player.hpp"

namespace {

TEST(Acopio, QuickAccessibilityPressesEachAddTheValueOfTheirMoment) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Suma todos los valores entrados antes de un 0");
    const e2e::Node box = program.textBox("Entre un valor");
    const e2e::Node button = program.button("Suma");
    ASSERT_TRUE(box.setTextContents("1"));
    for (int press = 0; press < 10; ++press) {
        ASSERT_TRUE(button.doAction("Press"));
        // As a client repeating its press does: the spacing is what is tried here.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A press and a new text at once: the press adds the text before it.
    ASSERT_TRUE(button.doAction("Press"));
    ASSERT_TRUE(box.setTextContents("7"));
    ASSERT_TRUE(box.setTextContents("0"));
    ASSERT_TRUE(button.doAction("Press"));
    EXPECT_TRUE(program.eventually(e2e::isShowing(program.label("Suma = 11"))));
}

QJsonObject heldKeyTable() {
    QFile file(CINCO_HELD_KEY_TABLE);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " CINCO_HELD_KEY_TABLE);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Each row as the scenario it plays: the table's steps before, the key held, the steps after
// and what the row expects.
std::vector<e2e::Scenario> heldKeyRows() {
    const QJsonObject table = heldKeyTable();
    std::vector<e2e::Scenario> rows;
    for (const QJsonValue value : table["rows"].toArray()) {
        const QJsonObject row = value.toObject();
        e2e::Scenario scenario;
        scenario.name = row["key"].toString().toStdString() + "On" +
                        row["on"].toString().toStdString() + "HeldFor" +
                        std::to_string(row["heldFor"].toInt()) + "ms";
        scenario.steps = table["before"].toArray();
        scenario.steps.append(QJsonObject{{"hold", row["key"]},
                                          {"on", row["on"]},
                                          {"heldFor", row["heldFor"]},
                                          {"repeats", row["repeats"]}});
        if (row["repeats"].toBool()) {
            rows.push_back(scenario);
            continue;
        }
        for (const QJsonValue step : table["after"].toArray()) scenario.steps.append(step);
        scenario.steps.append(QJsonObject{{"expect", row["expect"]}, {"name", row["name"]}});
        rows.push_back(scenario);
    }
    return rows;
}

class HeldKeys : public testing::TestWithParam<e2e::Scenario> {};

TEST_P(HeldKeys, GiveTheTotalOfTheirTable) {
    const e2e::ProgramScenarios table = e2e::loadScenarios(CINCO_SCENARIO_TABLE, CINCO_E2E_NAME);
    e2e::Program program(CINCO_E2E_PROGRAM, table.title);
    e2e::play(program, table, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, HeldKeys, testing::ValuesIn(heldKeyRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
