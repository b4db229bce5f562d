#pragma once
// Checks of a project description that the frame relies on: unique control names, unique tab
// positions, sizes that are not negative, captions only where the kind has one, and every
// binding naming an existing object with that event. Returns one line per problem found.

#include <string>
#include <vector>

#include "frame/forms/description.hpp"

namespace frame {

struct BindingSummary {
    std::string_view object;
    Event event;
    bool hasHandler;
};

std::vector<std::string> descriptionProblems(const WindowDescription& window,
                                             const std::vector<BindingSummary>& bindings);

template <class Window>
std::vector<std::string> descriptionProblems(const ProjectDescription<Window>& project) {
    std::vector<BindingSummary> bindings;
    for (const auto& binding : project.bindings)
        bindings.push_back({binding.object, binding.event, binding.handler != nullptr});
    auto problems = descriptionProblems(project.window, bindings);
    if (project.threads != 1) problems.push_back("a program runs exactly one thread");
    if (project.startUpObject != project.window.name)
        problems.push_back("the start-up object is not the window");
    if (project.name.empty()) problems.push_back("the program has no name");
    return problems;
}

}  // namespace frame
