#include "frame/forms/validate.hpp"

#include <set>

namespace frame {
namespace {

std::string quoted(std::string_view name) {
    std::string text = "'";
    text.append(name).append("'");
    return text;
}

bool hasCaption(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::Label;
}

void checkControls(const WindowDescription& window, std::vector<std::string>& problems) {
    std::set<std::string_view> names;
    std::set<int> tabs;
    for (const ControlDescription& control : window.controls) {
        if (control.name.empty()) problems.push_back("a control has no name");
        if (!names.insert(control.name).second)
            problems.push_back("control name " + quoted(control.name) + " is used twice");
        if (!tabs.insert(control.tabIndex).second)
            problems.push_back("tab position " + std::to_string(control.tabIndex) +
                               " is used twice");
        if (control.width < 0 || control.height < 0)
            problems.push_back("control " + quoted(control.name) + " has a negative size");
        if (!hasCaption(control.kind) && !control.caption.empty())
            problems.push_back("control " + quoted(control.name) + " cannot have a caption");
        if (control.kind != ControlKind::PictureBox && (control.autoRedraw || control.autoSize))
            problems.push_back("only picture boxes have AutoRedraw and AutoSize");
    }
}

void checkBinding(const WindowDescription& window, const BindingSummary& binding,
                  std::vector<std::string>& problems) {
    if (!binding.hasHandler)
        problems.push_back("a binding of " + quoted(binding.object) + " has no handler");
    if (binding.object == windowObjectName) {
        if (binding.event != Event::Load) problems.push_back("the window only has the Load event");
        return;
    }
    for (const ControlDescription& control : window.controls) {
        if (control.name != binding.object) continue;
        if (binding.event != Event::Click || control.kind != ControlKind::CommandButton)
            problems.push_back("only buttons have the Click event, not " + quoted(control.name));
        return;
    }
    problems.push_back("a binding names " + quoted(binding.object) + ", which the window lacks");
}

}  // namespace

std::vector<std::string> descriptionProblems(const WindowDescription& window,
                                             const std::vector<BindingSummary>& bindings) {
    std::vector<std::string> problems;
    if (window.width <= 0 || window.height <= 0)
        problems.push_back("the window has no client area");
    checkControls(window, problems);
    std::set<std::pair<std::string_view, Event>> seen;
    for (const BindingSummary& binding : bindings) {
        if (!seen.insert({binding.object, binding.event}).second)
            problems.push_back("the event of " + quoted(binding.object) + " is bound twice");
        checkBinding(window, binding, problems);
    }
    return problems;
}

}  // namespace frame
