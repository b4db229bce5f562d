// What every program's window does alike, in one table over the programs: its description
// passes the checks, the start-up benchmark's bare twin of its window matches it, Tab and
// Backtab walk the controls in the order of their tab positions, Enter and Escape press
// nothing, and pressing the button again on the same texts.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "bare_windows.hpp"
#include "contador/expected_printout.hpp"
#include "frame/qt/fonts.hpp"
#include "programs.hpp"

namespace {

using frame::testing::FormDriverBase;
using programs_test::byName;
using programs_test::Entries;
using programs_test::programName;

// The same texts pressed twice, then one box changed and pressed a third time, and what the
// result control shows after each press.
struct Presses {
    std::string program;
    Entries entries;
    std::string_view button, result;
    QString first, second;
    Entries changed;
    QString third;
};

void PrintTo(const Presses& presses, std::ostream* out) { *out << presses.program; }

const std::vector<Presses>& pressTable() {
    static const std::vector<Presses> table{
        // The same text counts again: the prompt moves on to the next value every time.
        {"cincoval",
         {{"EBvalor", "120"}},
         "Bsumador",
         "LValor",
         "Valor 2: ",
         "Valor 3: ",
         {{"EBvalor", "5"}},
         "Valor 4: "},
        {"cimaval",
         {{"EBvalor1", "2.5"}, {"EBvalor2", "-1"}, {"EBvalor3", "2.5"}, {"EBvalor4", "0"}},
         "Command1",
         "EBmayor",
         "2.5",
         "2.5",
         {{"EBvalor3", "30"}},
         "30"},
        // The sum restarts at 0 at every press.
        {"sumatoria",
         {{"EBa", "1"}, {"EBb", "2"}, {"EBx", "-1"}},
         "Csuma",
         "EBsuma",
         "-1.25",
         "-1.25",
         {{"EBb", "3"}},
         "-1.3611111111111112"},
        {"contador",
         {},
         "Bcorre",
         "PicResultados",
         contador_test::printedText(1),
         contador_test::printedText(2),
         {},
         contador_test::printedText(3)},
        // 2.5 pressed twice is added twice: the 0 shows 5.
        {"acopio",
         {{"EBvalor", "2.5"}},
         "Bsuma",
         "Lresultado",
         "Label2",
         "Label2",
         {{"EBvalor", "0"}},
         "Suma = 5"},
    };
    return table;
}

class EveryProgram : public ::testing::TestWithParam<Presses> {
protected:
    const programs_test::Program& program() const { return byName(GetParam().program); }
};

TEST_P(EveryProgram, DescriptionIsWellFormed) {
    EXPECT_EQ(program().problems(), std::vector<std::string>{});
}

// The bare window is plain data that the build writes from the description, so that the bare
// program stays free of the frame; a twin that differed from its window (a control left out, a
// caption cut at a quote, a font taken from the wrong owner) would skew the start-up comparison.
TEST_P(EveryProgram, BareTwinOfTheWindowIsItsDescriptionInPixels) {
    const auto found = std::ranges::find(bare::windows, GetParam().program, &bare::Window::name);
    ASSERT_NE(found, std::end(bare::windows));
    const frame::WindowDescription& window = program().window;
    const auto px = frame::twipsToPixels;
    EXPECT_EQ(std::string_view(found->title), window.caption);
    EXPECT_EQ(found->width, px(window.width));
    EXPECT_EQ(found->height, px(window.height));
    EXPECT_EQ(found->points, window.font.stored() ? window.font.points : frame::defaultFontPoints);
    ASSERT_EQ(found->controls.size(), window.controls.size());
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const frame::ControlDescription& described = window.controls[i];
        const bare::Control& bare = found->controls[i];
        using enum frame::ControlKind;
        const bare::Kind kind = described.kind == CommandButton ? bare::Kind::Button
                                : described.kind == TextBox     ? bare::Kind::Edit
                                : described.kind == Label       ? bare::Kind::Label
                                                                : bare::Kind::Plain;
        EXPECT_EQ(bare.kind, kind) << described.name;
        EXPECT_EQ(std::string_view(bare.text), described.caption) << described.name;
        EXPECT_EQ(
            QRect(bare.x, bare.y, bare.width, bare.height),
            QRect(px(described.left), px(described.top), px(described.width), px(described.height)))
            << described.name;
        EXPECT_EQ(bare.points, described.font.points) << described.name;
    }
}

// The controls that take the focus (all but labels), by tab position.
std::vector<std::string> tabOrder(std::span<const frame::ControlDescription> controls) {
    std::vector<frame::ControlDescription> focusable;
    std::ranges::copy_if(controls, std::back_inserter(focusable), [](const auto& control) {
        return control.kind != frame::ControlKind::Label;
    });
    std::ranges::sort(focusable, {}, &frame::ControlDescription::tabIndex);
    std::vector<std::string> names;
    for (const auto& control : focusable) names.emplace_back(control.name);
    return names;
}

TEST_P(EveryProgram, FocusOpensOnTheFirstTabPositionAndTabWalksTheTabOrderBothWays) {
    const auto driver = program().open();
    const std::vector<std::string> order = tabOrder(program().window.controls);
    const int count = static_cast<int>(order.size());
    ASSERT_NE(driver->focused(), nullptr);
    EXPECT_EQ(driver->focused()->objectName().toStdString(), order.front());

    std::vector<std::string> forward(order.begin() + 1, order.end());
    forward.push_back(order.front());
    EXPECT_EQ(driver->focusWalk(Qt::Key_Tab, count), forward);
    const std::vector<std::string> backward(order.rbegin(), order.rend());
    EXPECT_EQ(driver->focusWalk(Qt::Key_Backtab, count), backward);
}

// Every control's name, what it shows, and whether it is visible and enabled.
std::vector<std::string> windowState(const FormDriverBase& driver) {
    std::vector<std::string> state;
    for (const frame::ControlEntry& entry : driver.controls()) {
        state.push_back(std::string(entry.name) + " " + driver.shown(entry.name).toStdString() +
                        (entry.widget->isVisible() ? " visible" : " hidden") +
                        (entry.widget->isEnabled() ? " enabled" : " disabled"));
    }
    return state;
}

// Neither key is a shortcut of a button: no button is the default or the cancel one.
TEST_P(EveryProgram, EnterAndEscapePressNoButtonFromAnyControlButTheButtons) {
    const auto driver = program().open();
    driver->type(GetParam().entries);
    const std::vector<std::string> before = windowState(*driver);
    for (const frame::ControlEntry& entry : driver->controls()) {
        using enum frame::ControlKind;
        if (entry.kind == Label || entry.kind == CommandButton) continue;
        entry.widget->setFocus(Qt::TabFocusReason);
        for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(entry.widget, key);
    }
    EXPECT_EQ(windowState(*driver), before);
    EXPECT_TRUE(driver->errors().empty());
}

TEST_P(EveryProgram, ASecondPressOnTheSameTextsAndAThirdAfterAChange) {
    const Presses& presses = GetParam();
    const auto driver = program().open();
    driver->type(presses.entries);
    driver->click(presses.button);
    EXPECT_EQ(driver->shown(presses.result), presses.first);
    driver->click(presses.button);
    EXPECT_EQ(driver->shown(presses.result), presses.second);
    // The boxes are read, never changed.
    for (const auto& [box, text] : presses.entries) EXPECT_EQ(driver->text(box), text) << box;

    driver->type(presses.changed);
    driver->click(presses.button);
    EXPECT_EQ(driver->shown(presses.result), presses.third);
    EXPECT_TRUE(driver->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(pressTable()),
                         [](const auto& info) { return programName(info); });

}  // namespace

std::vector<std::string> programs_test::pressPrograms() {
    return programs_test::programsOf(pressTable());
}
