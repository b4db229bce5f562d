/*
 * Turns each listed project, whatever its window type, into one uniform Program, kept in a map
 * built on the first lookup and shared by later ones.
 */
#include "programs.hpp"

#include <map>
#include <stdexcept>

#include "frame/forms/validate.hpp"
#include "program_forms.hpp"

namespace programs_test {
namespace {

template <class Window>
Program program(const frame::ProjectDescription<Window>& project) {
    // Both closures and the window member refer to the project without copying it, so it must
    // outlive the static map.
    return {[&project] { return frame::descriptionProblems(project); },
            [&project] { return std::make_unique<frame::testing::FormDriver<Window>>(project); },
            project.window};
}

}  // namespace

const Program& byName(const std::string& name) {
    static const std::map<std::string, Program> programs = [] {
        std::map<std::string, Program> all;
        frame::programs::forEach([&all](std::string_view listed, const auto& project) {
            // A name listed twice would keep its first project, as emplace does not overwrite.
            all.emplace(listed, program(project));
        });
        return all;
    }();
    const auto found = programs.find(name);
    if (found == programs.end()) throw std::out_of_range("no program is named " + name);
    return found->second;
}

}  // namespace programs_test
