#pragma once
// The table of the programs that the tests of what every program does alike go over: each
// program's description checked, its window opened through the driver, and its description.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form_driver.hpp"

namespace programs_test {

using Entries = std::vector<std::pair<std::string_view, QString>>;

struct Program {
    std::function<std::vector<std::string>()> problems;
    std::function<std::unique_ptr<frame::testing::FormDriverBase>()> open;
    const frame::WindowDescription& window;
};

// The program of that name; the tests' rows name their program.
const Program& byName(const std::string& name);

// The programs that each hand-written table of expectations has a row for, which the
// completeness test holds to the build's list.
std::vector<std::string> pressPrograms();         // the presses of programs_test.cpp
std::vector<std::string> boxNamesPrograms();      // the text boxes' names
std::vector<std::string> errorMessagePrograms();  // the error messages
// The programs that can raise no error, and so have no error message to show, with the reason.
const std::map<std::string, std::string>& programsWithNoError();

// The programs of a table's rows, in order.
std::vector<std::string> programsOf(const auto& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.program);
    return names;
}

// A test's name after the program of its row.
std::string programName(const auto& info) { return info.param.program; }

}  // namespace programs_test
