#pragma once
// Checks of a project description that the frame relies on: unique control names of known
// kinds, unique tab positions, sizes that are not negative, captions and picture options only
// where the kind has them (control_kinds.hpp), every binding naming an existing object with
// that event and a handler, one thread, the window as the start-up object. The checks are
// constexpr: each program's description is checked as it compiles (checkDescription, which
// frame_add_program applies), and descriptionProblems gives one line per problem to the
// tests that hold the checks themselves.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/description.hpp"

namespace frame {

enum class Problem {
    NoClientArea,
    ControlWithoutName,
    UnknownKind,
    NameUsedTwice,
    TabPositionUsedTwice,
    NegativeSize,
    CaptionOfNoCaptionedKind,
    PictureOptionsOfNoPictureBox,
    EventBoundTwice,
    BindingWithoutHandler,
    WindowEventOtherThanLoad,
    ClickOfNoButton,
    BindingOfNoObject,
    NotOneThread,
    StartUpObjectNotTheWindow,
    ProgramWithoutName,
};

// A problem found, with the name (a control's, a binding's object) or the tab position it
// concerns.
struct FoundProblem {
    Problem problem;
    std::string_view name = "";
    int number = 0;
};

namespace detail {

template <class Report>
constexpr void checkControl(std::span<const ControlDescription> controls, std::size_t index,
                            Report& report) {
    const ControlDescription& control = controls[index];
    const ControlKindRow row = controlKindRow(control.kind);
    if (control.name.empty()) report({Problem::ControlWithoutName});
    if (row.name.empty()) report({Problem::UnknownKind, control.name});
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        if (controls[earlier].name == control.name) report({Problem::NameUsedTwice, control.name});
        if (controls[earlier].tabIndex == control.tabIndex)
            report({Problem::TabPositionUsedTwice, control.name, control.tabIndex});
    }
    if (control.width < 0 || control.height < 0) report({Problem::NegativeSize, control.name});
    if (!row.hasCaption && !control.caption.empty())
        report({Problem::CaptionOfNoCaptionedKind, control.name});
    if (!row.keepsAPicture && (control.autoRedraw || control.autoSize))
        report({Problem::PictureOptionsOfNoPictureBox, control.name});
}

template <class Binding, class Report>
constexpr void checkBinding(const WindowDescription& window, const Binding& binding,
                            Report& report) {
    if (binding.handler == nullptr) report({Problem::BindingWithoutHandler, binding.object});
    if (binding.object == windowObjectName) {
        if (binding.event != Event::Load)
            report({Problem::WindowEventOtherThanLoad, binding.object});
        return;
    }
    for (const ControlDescription& control : window.controls) {
        if (control.name != binding.object) continue;
        if (binding.event != Event::Click || !controlKindRow(control.kind).clicks)
            report({Problem::ClickOfNoButton, binding.object});
        return;
    }
    report({Problem::BindingOfNoObject, binding.object});
}

}  // namespace detail

// Calls report(FoundProblem) for each problem of the project, in the order of the
// description.
template <class Window, class Report>
constexpr void forEachProblem(const ProjectDescription<Window>& project, Report&& report) {
    const WindowDescription& window = project.window;
    if (window.width <= 0 || window.height <= 0) report({Problem::NoClientArea});
    for (std::size_t index = 0; index < window.controls.size(); ++index)
        detail::checkControl(window.controls, index, report);
    const auto bindings = project.bindings;
    for (std::size_t index = 0; index < bindings.size(); ++index) {
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (bindings[earlier].object == bindings[index].object &&
                bindings[earlier].event == bindings[index].event)
                report({Problem::EventBoundTwice, bindings[index].object});
        }
        detail::checkBinding(window, bindings[index], report);
    }
    if (project.threads != 1) report({Problem::NotOneThread});
    if (project.startUpObject != window.name) report({Problem::StartUpObjectNotTheWindow});
    if (project.name.empty()) report({Problem::ProgramWithoutName});
}

// The line that names a problem found.
std::string problemText(const FoundProblem& found);

template <class Window>
std::vector<std::string> descriptionProblems(const ProjectDescription<Window>& project) {
    std::vector<std::string> problems;
    forEachProblem(project,
                   [&](const FoundProblem& found) { problems.push_back(problemText(found)); });
    return problems;
}

// What a description's check at compile time calls for a problem: functions that no
// constant expression may call, so that the compiler stops, naming the problem.
namespace description_problem {
void theWindowHasNoClientArea();
void aControlHasNoName();
void aControlIsOfNoKnownKind();
void aControlNameIsUsedTwice();
void aTabPositionIsUsedTwice();
void aControlHasANegativeSize();
void aControlOfAKindWithoutCaptionHasACaption();
void onlyPictureBoxesHaveAutoRedrawAndAutoSize();
void anEventIsBoundTwice();
void aBindingHasNoHandler();
void theWindowOnlyHasTheLoadEvent();
void onlyButtonsHaveTheClickEvent();
void aBindingNamesAnObjectTheWindowLacks();
void aProgramRunsExactlyOneThread();
void theStartUpObjectIsNotTheWindow();
void theProgramHasNoName();
}  // namespace description_problem

namespace detail {

constexpr void stopAt(const FoundProblem& found) {
    namespace p = description_problem;
    switch (found.problem) {
    case Problem::NoClientArea: return p::theWindowHasNoClientArea();
    case Problem::ControlWithoutName: return p::aControlHasNoName();
    case Problem::UnknownKind: return p::aControlIsOfNoKnownKind();
    case Problem::NameUsedTwice: return p::aControlNameIsUsedTwice();
    case Problem::TabPositionUsedTwice: return p::aTabPositionIsUsedTwice();
    case Problem::NegativeSize: return p::aControlHasANegativeSize();
    case Problem::CaptionOfNoCaptionedKind: return p::aControlOfAKindWithoutCaptionHasACaption();
    case Problem::PictureOptionsOfNoPictureBox:
        return p::onlyPictureBoxesHaveAutoRedrawAndAutoSize();
    case Problem::EventBoundTwice: return p::anEventIsBoundTwice();
    case Problem::BindingWithoutHandler: return p::aBindingHasNoHandler();
    case Problem::WindowEventOtherThanLoad: return p::theWindowOnlyHasTheLoadEvent();
    case Problem::ClickOfNoButton: return p::onlyButtonsHaveTheClickEvent();
    case Problem::BindingOfNoObject: return p::aBindingNamesAnObjectTheWindowLacks();
    case Problem::NotOneThread: return p::aProgramRunsExactlyOneThread();
    case Problem::StartUpObjectNotTheWindow: return p::theStartUpObjectIsNotTheWindow();
    case Problem::ProgramWithoutName: return p::theProgramHasNoName();
    }
}

}  // namespace detail

// The check of a program's description as it compiles: true, or a compile error that names
// the first problem (descriptionProblems names them all, with the controls concerned).
template <class Window>
consteval bool checkDescription(const ProjectDescription<Window>& project) {
    forEachProblem(project, [](const FoundProblem& found) { detail::stopAt(found); });
    return true;
}

}  // namespace frame
