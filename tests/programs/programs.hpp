#pragma once
// The table of the programs that the tests of what every program does alike go over: each
// program's description checked, its window opened through the driver, and its description.

#include <QString>
#include <functional>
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

// A test's name after the program of its row.
std::string programName(const auto& info) { return info.param.program; }

}  // namespace programs_test
