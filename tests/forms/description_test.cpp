// The checks a program's description gets before it runs.

#include <gtest/gtest.h>

#include "frame/forms/validate.hpp"

namespace {

using frame::ControlKind;
using frame::Event;

// No window is ever made in these tests. The type only fills the template parameter that the
// bindings and the project share, and the handler only has to be a non-null pointer.
struct Window {};
void handler(Window&) {}

// The well-formed base: distinct names, distinct tab positions and a box without a caption. The
// binding cases below reuse it, so whatever is reported there comes from the binding alone.
constexpr frame::ControlDescription good[] = {
    {"Bok", ControlKind::CommandButton, "Ok", 0, 0, 100, 100, 1},
    {"EBx", ControlKind::TextBox, "", 0, 0, 100, 100, 2},
};

// The project only views its controls and bindings, so the vector taken by value has to live until
// the check returns. The problems come back as strings of their own.
std::vector<std::string> problems(std::span<const frame::ControlDescription> controls,
                                  std::vector<frame::EventBinding<Window>> bindings) {
    const frame::ProjectDescription<Window> project{
        "p",     "", 1, "Form1", {"Form1", "c", 0, 0, 100, 100, 3, frame::noFontStored, controls},
        bindings};
    return frame::descriptionProblems(project);
}

TEST(Description, AWellFormedDescriptionHasNoProblems) {
    EXPECT_EQ(problems(good, {{"Bok", Event::Click, handler}, {"Form", Event::Load, handler}}),
              std::vector<std::string>{});
}

TEST(Description, EachFaultIsNamed) {
    constexpr frame::ControlDescription twiceNamed[] = {
        {"X", ControlKind::Label, "a", 0, 0, 1, 1, 0},
        {"X", ControlKind::Label, "b", 0, 0, 1, 1, 1}};
    constexpr frame::ControlDescription twiceTabbed[] = {
        {"A", ControlKind::Label, "a", 0, 0, 1, 1, 4},
        {"B", ControlKind::Label, "b", 0, 0, 1, 1, 4}};
    constexpr frame::ControlDescription captionedBox[] = {
        {"EB", ControlKind::TextBox, "texto", 0, 0, 1, 1, 0}};
    const struct {
        std::vector<std::string> found;
        std::string expected;
    } cases[] = {
        {problems(twiceNamed, {}), "control name 'X' is used twice"},
        {problems(twiceTabbed, {}), "tab position 4 is used twice"},
        {problems(captionedBox, {}), "control 'EB' cannot have a caption"},
        {problems(good, {{"EBx", Event::Click, handler}}),
         "only buttons have the Click event, not 'EBx'"},
        {problems(good, {{"Bnada", Event::Click, handler}}),
         "a binding names 'Bnada', which the window lacks"},
        {problems(good, {{"Form", Event::Click, handler}}), "the window only has the Load event"},
        {problems(good, {{"Bok", Event::Click, nullptr}}), "a binding of 'Bok' has no handler"},
        {problems(good, {{"Bok", Event::Click, handler}, {"Bok", Event::Click, handler}}),
         "the event of 'Bok' is bound twice"},
    };
    // Comparing the whole list, not searching it, also fails a check that reports one fault twice
    // or adds a second complaint: 'Bok' bound twice has to give one line, not two.
    for (const auto& c : cases) EXPECT_EQ(c.found, std::vector<std::string>{c.expected});
}

}  // namespace
