#pragma once
// The shared table of scenarios (tests/scenarios/scenarios.json), which the desktop and the
// browser tests both play: per program its window's title, its controls in creation order
// with their accessible role and the name they have when the window opens, named texts, and
// the scenarios, each a list of steps.

#include <QJsonArray>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {

struct ScenarioControl {
    std::string id;    // the control's name in the window description
    std::string role;  // text, button, label or image
    std::string name;  // its accessible name when the window opens
};

struct Scenario {
    std::string name;
    bool screenshot = false;  // the main scenario, whose window the documentation shows
    QJsonArray steps;
};

struct ProgramScenarios {
    std::string program;
    std::string title;
    std::vector<ScenarioControl> controls;
    std::map<std::string, std::string> texts;
    std::vector<Scenario> scenarios;
};

// The program's part of the table at path; throws when it cannot be read.
ProgramScenarios loadScenarios(const std::string& path, const std::string& program);

// For gtest's failure messages.
inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

}  // namespace e2e
