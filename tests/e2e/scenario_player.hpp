#pragma once
// Plays a scenario of the shared table on the program's real window: clicks and key presses
// through the X server, and every expectation read back through the accessibility tree.

// Qt's headers come before the X headers that program.hpp brings in, which define Bool.
#include "scenario_table.hpp"
#include "program.hpp"

namespace e2e {

void play(Program& program, const ProgramScenarios& table, const Scenario& scenario);

}  // namespace e2e
