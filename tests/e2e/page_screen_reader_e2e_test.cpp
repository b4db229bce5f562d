// Each program's page as a blind user meets it, in Chromium and in Firefox: Orca runs on the
// private desktop, the browser shows the page there, not headless, and the screen-reader table
// of the desktop is played on it. The page is to say what the window says: every result once,
// when it appears, in the window's order; an error box by its title, message and button, the
// progress dialog by its title, line and Cancelar; and nothing said before is said again when a
// dialog closes.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "page_driver.hpp"
#include "screen_reader.hpp"
#include "screen_reader_scenarios.hpp"
#include "x_display.hpp"

namespace {

using e2e::PageDriver;
using e2e::ScreenReader;
using screen_reader::DialogScene;
using screen_reader::Press;
using screen_reader::Scenario;

const char* const browsers[] = {"chromium", "firefox"};

std::string keyName(unsigned long keysym) {
    switch (keysym) {
    case XK_Return: return "Enter";
    case XK_space: return "Space";
    case XK_Escape: return "Escape";
    }
    return "unknown";
}

// Orca says where the page puts the focus first: its window, the main landmark, named by the
// window's caption.
std::string spokenWindow(const std::string& title) { return "main content " + title; }

// What was said that is one of the notices: a stale one read again, one said twice or in
// another order shows here.
std::vector<std::string> noticesAmong(const std::vector<std::string>& said,
                                      const std::vector<std::string>& notices) {
    std::vector<std::string> result;
    for (const std::string& words : said)
        if (std::find(notices.begin(), notices.end(), words) != notices.end())
            result.push_back(words);
    return result;
}

// A key Orca echoes as soon as it takes it: once the echo is heard, everything the page caused
// before has been spoken.
testing::AssertionResult quietUntilNow(ScreenReader& reader) {
    constexpr int tries = 10;
    e2e::XDisplay x;
    testing::AssertionResult heard = testing::AssertionFailure();
    for (int attempt = 0; attempt < tries && !heard; ++attempt) {
        x.pressKey(XK_Shift_L);
        heard = reader.says("left shift ", ScreenReader::defaultTimeout / tries);
    }
    return heard;
}

// The page of one program, open in one browser, with Orca listening.
class SpokenPage {
public:
    SpokenPage(const std::string& browser, const char* program, const char* title)
        : page_(browser, program) {
        const testing::AssertionResult shown = reader.says(spokenWindow(title));
        if (!shown) throw std::runtime_error(shown.message());
        // Orca goes on to read the page it found: a first result shown meanwhile would be
        // heard in that reading and pass for the press's own notice, which could then be
        // dropped unseen. Pressing once Orca has taken a key keeps the two apart.
        const testing::AssertionResult read = quietUntilNow(reader);
        if (!read) throw std::runtime_error(read.message());
    }

    void enter(const std::vector<std::pair<std::string, std::string>>& typed) {
        for (const auto& [name, text] : typed) ASSERT_TRUE(page_.enter(name, text));
    }

    // The press as the table gives it: a click, or the key on the button, which Orca is heard
    // to reach first; the button keeps the focus after either.
    void press(const char* button, unsigned long key) {
        if (key == 0) {
            ASSERT_TRUE(page_.click(button));
        } else {
            if (!buttonFocused_) {
                ASSERT_TRUE(page_.focus(button));
                ASSERT_TRUE(reader.says(std::string(button) + " push button."));
            }
            ASSERT_TRUE(page_.press(keyName(key)));
        }
        buttonFocused_ = true;
    }

    void answer(unsigned long key) { ASSERT_TRUE(page_.press(keyName(key))); }

    // A press typed and made, and heard as its notice, which joins those heard so far.
    void pressHeard(const char* button, const Press& made, std::vector<std::string>& heard) {
        ASSERT_NO_FATAL_FAILURE(enter(made.typed));
        ASSERT_NO_FATAL_FAILURE(press(button, made.key));
        heard.push_back(made.notice);
        ASSERT_TRUE(reader.says(heard.back()));
    }

    ScreenReader reader;  // started first, so that it hears the page open

private:
    PageDriver page_;
    bool buttonFocused_ = false;
};

class PageScenario : public testing::TestWithParam<std::tuple<const char*, Scenario>> {};

TEST_P(PageScenario, EveryResultIsSaidOnceWhenItAppears) {
    const auto& [browser, scenario] = GetParam();
    SpokenPage page(browser, scenario.name, scenario.title);
    const std::size_t start = page.reader.mark();
    std::vector<std::string> expected;
    for (const Press& press : scenario.presses)
        ASSERT_NO_FATAL_FAILURE(page.pressHeard(scenario.button, press, expected));
    ASSERT_TRUE(quietUntilNow(page.reader));
    EXPECT_EQ(noticesAmong(page.reader.saidSince(start), expected), expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, PageScenario,
                         testing::Combine(testing::ValuesIn(browsers),
                                          testing::ValuesIn(screen_reader::scenarios())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

class PageDialog : public testing::TestWithParam<std::tuple<const char*, DialogScene>> {};

TEST_P(PageDialog, IsSaidWithItsTitleLineAndButtonOnceAndNothingAgainOnceItCloses) {
    const auto& [browser, scene] = GetParam();
    SpokenPage page(browser, scene.name, scene.title);
    const std::size_t start = page.reader.mark();
    std::vector<std::string> expected;
    for (const Press& press : scene.before)
        ASSERT_NO_FATAL_FAILURE(page.pressHeard(scene.button, press, expected));
    ASSERT_NO_FATAL_FAILURE(page.enter(scene.typed));
    ASSERT_NO_FATAL_FAILURE(page.press(scene.button, 0));
    // A dialog in a page is said as a dialog, named by its title and described by its line.
    const std::size_t opened = page.reader.mark();
    EXPECT_TRUE(page.reader.says(std::string(scene.dialogTitle) + " dialog " + scene.dialogLine));
    EXPECT_TRUE(page.reader.says(std::string(scene.dialogButton) + " push button."));
    const auto said = page.reader.saidSince(opened);
    EXPECT_EQ(std::count(said.begin(), said.end(), std::string(scene.dialogLine)), 0)
        << "the line is said once, with the dialog";
    ASSERT_NO_FATAL_FAILURE(page.answer(scene.answer));
    ASSERT_NO_FATAL_FAILURE(page.pressHeard(scene.button, scene.after, expected));
    ASSERT_TRUE(quietUntilNow(page.reader));
    EXPECT_EQ(noticesAmong(page.reader.saidSince(start), expected), expected);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PageDialog,
                         testing::Combine(testing::ValuesIn(browsers),
                                          testing::ValuesIn(screen_reader::dialogScenes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).test;
                         });

// cincoval's fifth press disables its box and its button: the focus goes to the window, which
// Orca says before the three results and the next prompt, as on the desktop.
class PageBrowser : public testing::TestWithParam<const char*> {};

TEST_P(PageBrowser, CincovalsFifthPressIsSaidAfterTheWindowTakesTheFocus) {
    const auto table = screen_reader::scenarios();
    const auto scenario = std::find_if(table.begin(), table.end(), [](const Scenario& entry) {
        return std::string(entry.name) == "cincoval";
    });
    ASSERT_NE(scenario, table.end());
    SpokenPage page(GetParam(), scenario->name, scenario->title);
    for (const Press& press : scenario->presses) {
        ASSERT_NO_FATAL_FAILURE(page.enter(press.typed));
        ASSERT_NO_FATAL_FAILURE(page.press(scenario->button, press.key));
        if (&press != &scenario->presses.back()) {
            ASSERT_TRUE(page.reader.says(press.notice));
        }
    }
    EXPECT_TRUE(page.reader.says(spokenWindow(scenario->title) + "."));
    EXPECT_TRUE(page.reader.says(scenario->presses.back().notice));
}

INSTANTIATE_TEST_SUITE_P(Browsers, PageBrowser, testing::ValuesIn(browsers),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
