// Each program as a blind user meets it: Orca runs on the private desktop, the values are
// entered and the button pressed with the keyboard or the mouse, and what Orca says is read
// from its log. Every result is spoken once, when it appears, as a notification that leaves
// the focus where it was; an error is spoken by its message box, and long work by its
// progress dialog.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>

#include "program.hpp"
#include "program_executables.hpp"
#include "screen_reader.hpp"
#include "screen_reader_scenarios.hpp"

namespace {

using e2e::Program;
using e2e::ScreenReader;
using frame::programs::executableOf;
using screen_reader::cincovalTitle;
using screen_reader::DialogScene;
using screen_reader::Press;
using screen_reader::Scenario;

constexpr const char* noticeRole = "notification ";

// A notice as Orca says it: its role first, and a pause (a full stop) after a last letter or
// digit.
std::string spokenNotice(const std::string& notice) {
    const bool pause = !notice.empty() && std::isalnum(static_cast<unsigned char>(notice.back()));
    return noticeRole + notice + (pause ? "." : "");
}

std::vector<std::string> notices(const std::vector<std::string>& said) {
    std::vector<std::string> result;
    for (const std::string& words : said)
        if (words.rfind(noticeRole, 0) == 0) result.push_back(words);
    return result;
}

// A key Orca echoes as soon as it takes it: once the echo is heard, everything the program
// caused before has been spoken. Right after a message box closes, the window may not have
// the keyboard yet (this desktop has no window manager to hand it back at once), and a key
// pressed then reaches no program; so the key, which changes nothing, is pressed again until
// its echo is heard.
testing::AssertionResult quietUntilNow(Program& program, ScreenReader& reader) {
    constexpr int tries = 10;
    testing::AssertionResult heard = testing::AssertionFailure();
    for (int attempt = 0; attempt < tries && !heard; ++attempt) {
        program.x().pressKey(XK_Shift_L);
        heard = reader.says("left shift ", ScreenReader::defaultTimeout / tries);
    }
    return heard;
}

// Qt hands every key to the screen reader and waits a tenth of a second for its answer before
// going on without it; a screen reader slower than that (Orca on a busy machine) sees keys
// pile up and reach the program late or twice. The tests therefore give the program its
// values and the button its focus through the accessibility interfaces, as assistive
// technologies do, and send one key at a time, each waited for: only the presses themselves,
// with the mouse, Enter or Space, as the user makes them.
void enterText(Program& program, const e2e::Node& box, const std::string& text) {
    ASSERT_TRUE(box.setTextContents(text)) << "the box refused the text\n" << program.tree();
    ASSERT_TRUE(program.eventually(e2e::textIs(box, text)));
}

void focusButton(Program& program, ScreenReader& reader, const e2e::Node& button) {
    if (button.focused()) return;
    ASSERT_TRUE(button.grabFocus()) << "the button refused the focus\n" << program.tree();
    ASSERT_TRUE(program.eventually(e2e::hasFocus(button)));
    // Orca says where the focus went: it is in step with the program before the key.
    ASSERT_TRUE(reader.says(button.name() + " push button."));
}

class Spoken : public testing::TestWithParam<Scenario> {};

TEST_P(Spoken, EveryResultIsSaidOnceWhenItAppearsAndTheFocusStays) {
    const Scenario& scenario = GetParam();
    ScreenReader reader;
    Program program(executableOf(scenario.name), scenario.title);
    ASSERT_TRUE(reader.says(std::string(scenario.title) + " frame."));
    const e2e::Node button = program.button(scenario.button);

    std::map<std::string, e2e::Node> boxes;  // found once: a box's name follows its label
    const std::size_t start = reader.mark();
    std::vector<std::string> expected;
    for (const Press& press : scenario.presses) {
        for (const auto& [name, text] : press.typed) {
            if (!boxes.contains(name)) boxes.emplace(name, program.textBox(name));
            ASSERT_NO_FATAL_FAILURE(enterText(program, boxes.at(name), text));
        }
        if (press.key == 0) {
            program.click(button);
        } else {
            ASSERT_NO_FATAL_FAILURE(focusButton(program, reader, button));
            program.x().pressKey(press.key);
        }
        expected.push_back(spokenNotice(press.notice));
        ASSERT_TRUE(reader.says(expected.back()));
    }
    ASSERT_TRUE(quietUntilNow(program, reader));
    EXPECT_EQ(notices(reader.saidSince(start)), expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, Spoken, testing::ValuesIn(screen_reader::scenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

// cincoval's window as Orca first says it, its one box and its button.
class SpokenCincoval : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(reader.says(std::string(cincovalTitle) + " frame."));
        button = program.button("Suma Valor 1");
    }
    void enterValue(const std::string& text) {
        ASSERT_NO_FATAL_FAILURE(enterText(program, program.textBox("valor 1:"), text));
    }

    ScreenReader reader;
    Program program{executableOf("cincoval"), cincovalTitle};
    e2e::Node button;
};

TEST_F(SpokenCincoval, TheFifthPressLeavesTheFocusInTheWindow) {
    ASSERT_NO_FATAL_FAILURE(enterValue("1"));
    ASSERT_NO_FATAL_FAILURE(focusButton(program, reader, button));
    for (int press = 1; press <= 4; ++press) {
        program.x().pressKey(XK_Return);
        ASSERT_TRUE(reader.says(spokenNotice("Valor " + std::to_string(press + 1) + ":")));
        EXPECT_TRUE(program.eventually(e2e::hasFocus(button)));
    }
    program.x().pressKey(XK_Return);
    // The button and the box are disabled; the window itself holds the focus, and Orca says
    // where the user is before the results.
    EXPECT_TRUE(program.eventually(e2e::hasFocus(program.window())));
    EXPECT_TRUE(reader.says(std::string(cincovalTitle) + " frame."));
    EXPECT_TRUE(reader.says(spokenNotice("Suma = 5. Promedio = 1. Mayores que 100 = 0. Valor 6:")));
}

TEST(SpokenContador, ThePrintoutIsReadLineByLineWithTheArrows) {
    ScreenReader reader;
    Program program(executableOf("contador"), "Form1");
    ASSERT_TRUE(reader.says("Form1 frame."));
    const e2e::Node picture = program.find(ATSPI_ROLE_IMAGE, "Resultados");
    program.click(program.button("Genera Valores"));
    ASSERT_TRUE(reader.says(spokenNotice("suma = 401000")));
    ASSERT_TRUE(picture.grabFocus());
    ASSERT_TRUE(program.eventually(e2e::hasFocus(picture)));
    ASSERT_TRUE(reader.says("Resultados image."));
    // Each key is waited for by what Orca says of it: the line the reading position moved to,
    // read whole, as the printout shows it (Orca leaves out the blanks at its end).
    const auto line = [](int first) {
        std::string text;
        for (int value = first; value < first + 100; value += 5)
            text += " " + std::to_string(value) + " ";
        return text.substr(0, text.size() - 1);
    };
    program.x().pressKey(XK_Down);
    EXPECT_TRUE(reader.says(line(100)));
    program.x().pressKey(XK_Down);
    EXPECT_TRUE(reader.says(line(200)));
    program.x().pressKey(XK_Up);
    EXPECT_TRUE(reader.says(line(100)));
}

// A dialog a press opens, after presses that each showed a result: Orca says an error box as
// an alert with its title, then its message and its button; the progress dialog of long work
// with its line when it opens, then its Cancelar, which has the keyboard, while the bar moves
// on. Once the dialog is answered nothing said before is said again: the next press is heard
// with its own result alone.
class SpokenDialog : public testing::TestWithParam<DialogScene> {};

TEST_P(SpokenDialog, IsSaidWithItsTitleLineAndButtonOnceAndNothingAgainOnceItCloses) {
    const DialogScene& scene = GetParam();
    ScreenReader reader;
    Program program(executableOf(scene.name), scene.title);
    ASSERT_TRUE(reader.says(std::string(scene.title) + " frame."));
    const e2e::Node button = program.button(scene.button);
    std::map<std::string, e2e::Node> boxes;
    const auto enter = [&](const auto& typed) {
        for (const auto& [name, text] : typed) {
            if (!boxes.contains(name)) boxes.emplace(name, program.textBox(name));
            enterText(program, boxes.at(name), text);
        }
    };
    const std::size_t start = reader.mark();
    std::vector<std::string> expected;
    for (const Press& press : scene.before) {
        ASSERT_NO_FATAL_FAILURE(enter(press.typed));
        program.click(button);
        expected.push_back(spokenNotice(press.notice));
        ASSERT_TRUE(reader.says(expected.back()));
    }
    ASSERT_NO_FATAL_FAILURE(enter(scene.typed));
    program.click(button);
    const e2e::Node dialog = program.waitForDialog();
    if (scene.kind == DialogScene::Error) {
        EXPECT_TRUE(reader.says("alert " + std::string(scene.dialogTitle) + "."));
        EXPECT_TRUE(reader.says(scene.dialogLine));
    } else {
        EXPECT_TRUE(reader.says(std::string(scene.dialogTitle) + " dialog " + scene.dialogLine));
    }
    EXPECT_TRUE(reader.says(std::string(scene.dialogButton) + " push button."));
    program.x().pressKey(scene.answer);
    ASSERT_TRUE(program.eventually(e2e::isHidden(dialog)));
    ASSERT_NO_FATAL_FAILURE(enter(scene.after.typed));
    program.click(button);
    expected.push_back(spokenNotice(scene.after.notice));
    ASSERT_TRUE(reader.says(expected.back()));
    ASSERT_TRUE(quietUntilNow(program, reader));
    EXPECT_EQ(notices(reader.saidSince(start)), expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SpokenDialog, testing::ValuesIn(screen_reader::dialogScenes()),
                         [](const auto& info) { return std::string(info.param.test); });

}  // namespace
