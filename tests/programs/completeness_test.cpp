// Every table of expectations written by hand against the build's one list of programs: a
// program added to the list fails here, once for each table that lacks it, naming the table,
// rather than being left out of a test without a word. A row for a program that is not in the
// list fails too. The tables that can be derived from the list are (program_list.hpp).

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "e2e/screen_reader_scenarios.hpp"
#include "program_list.hpp"
#include "programs.hpp"

namespace {

using programs_test::byName;

// One table: where it is, and the programs it has a row for.
struct Table {
    std::string where;
    std::set<std::string> programs;
};

std::set<std::string> listedPrograms() {
    std::set<std::string> names;
    for (const frame::programs::Listed& listed : frame::programs::listed)
        names.emplace(listed.name);
    return names;
}

bool hasTextBox(const std::string& program) {
    const auto& controls = byName(program).window.controls;
    return std::ranges::any_of(
        controls, [](const auto& control) { return control.kind == frame::ControlKind::TextBox; });
}

std::set<std::string> scenarioTablePrograms() {
    QFile file(CINCO_SCENARIO_TABLE);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " CINCO_SCENARIO_TABLE);
    std::set<std::string> names;
    for (const QString& name :
         QJsonDocument::fromJson(file.readAll())["programs"].toObject().keys())
        names.insert(name.toStdString());
    return names;
}

// The programs that the package's description names, each as a word of its own.
std::set<std::string> packageDescriptionPrograms() {
    std::ifstream control(std::string(CINCO_SOURCE_DIR) + "/debian/control");
    const std::string text{std::istreambuf_iterator<char>(control), {}};
    const std::size_t description = text.find("\nDescription:");
    if (description == std::string::npos)
        throw std::runtime_error("debian/control: no Description");
    std::set<std::string> names;
    for (const std::string& name : listedPrograms()) {
        if (std::regex_search(text.begin() + description, text.end(),
                              std::regex("\\b" + name + "\\b")))
            names.insert(name);
    }
    return names;
}

// The programs that the README's table of programs has a row for.
std::set<std::string> readmePrograms() {
    std::ifstream readme(std::string(CINCO_SOURCE_DIR) + "/README.md");
    std::set<std::string> names;
    for (std::string line; std::getline(readme, line);) {
        for (const std::string& name : listedPrograms()) {
            if (line.starts_with("| `" + name + "` |")) names.insert(name);
        }
    }
    return names;
}

// The programs that have a fuzz target of their own (fuzz/NAME_fuzzer.cpp).
std::set<std::string> fuzzedPrograms() {
    std::set<std::string> names;
    for (const std::string& name : listedPrograms()) {
        if (std::filesystem::exists(std::string(CINCO_SOURCE_DIR) + "/fuzz/" + name +
                                    "_fuzzer.cpp"))
            names.insert(name);
    }
    return names;
}

std::set<std::string> asSet(const auto& names) { return {std::begin(names), std::end(names)}; }

// The tables every program needs a row in.
std::vector<Table> tablesOfEveryProgram() {
    std::set<std::string> errors = asSet(programs_test::errorMessagePrograms());
    for (const auto& [name, reason] : programs_test::programsWithNoError()) errors.insert(name);
    std::set<std::string> spoken;
    for (const screen_reader::Scenario& scenario : screen_reader::scenarios())
        spoken.emplace(scenario.name);
    return {
        {"tests/programs/programs_test.cpp, the presses", asSet(programs_test::pressPrograms())},
        {"tests/programs/names_and_messages_test.cpp, the error messages or the programs with "
         "no error",
         errors},
        {"tests/e2e/screen_reader_scenarios.hpp, what the screen reader says", spoken},
        {"tests/scenarios/scenarios.json, the scenarios both front ends play",
         scenarioTablePrograms()},
        {"debian/control, the package's description", packageDescriptionPrograms()},
        {"README.md, the table of the programs", readmePrograms()},
    };
}

// The tables that every program with a text box needs a row in, and no other program.
std::vector<Table> tablesOfProgramsWithInput() {
    return {
        {"tests/programs/names_and_messages_test.cpp, the text boxes' names",
         asSet(programs_test::boxNamesPrograms())},
        {"fuzz/NAME_fuzzer.cpp, a fuzz target of its own", fuzzedPrograms()},
    };
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

TEST(EveryListedProgram, HasARowInEveryTableWrittenByHand) {
    std::vector<std::string> missing;
    for (const std::string& program : listedPrograms()) {
        for (const Table& table : tablesOfEveryProgram()) {
            if (!table.programs.contains(program)) missing.push_back(program + ": " + table.where);
        }
        for (const Table& table : tablesOfProgramsWithInput()) {
            if (hasTextBox(program) != table.programs.contains(program)) {
                missing.push_back(program + (hasTextBox(program) ? ": " : " has no text box: ") +
                                  table.where);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "rows missing (or, for no text box, to remove):"
                                 << joined(missing);
}

TEST(EveryTableWrittenByHand, NamesOnlyListedPrograms) {
    const std::set<std::string> listed = listedPrograms();
    std::vector<std::string> unknown;
    std::vector<Table> tables = tablesOfEveryProgram();
    std::ranges::move(tablesOfProgramsWithInput(), std::back_inserter(tables));
    for (const Table& table : tables) {
        for (const std::string& program : table.programs) {
            if (!listed.contains(program)) unknown.push_back(program + ": " + table.where);
        }
    }
    for (const auto& [program, reason] : programs_test::programsWithNoError()) {
        if (std::ranges::count(programs_test::errorMessagePrograms(), program) > 0)
            unknown.push_back(program + " has an error message yet is said to raise none");
    }
    EXPECT_TRUE(unknown.empty()) << "rows of programs that are not in the list:" << joined(unknown);
}

}  // namespace
