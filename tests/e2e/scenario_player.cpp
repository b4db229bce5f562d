#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "scenario_player.hpp"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "e2e_support.hpp"

namespace e2e {
namespace {

AtspiRole roleOf(const std::string& role) {
    static const std::map<std::string, AtspiRole> roles = {{"text", ATSPI_ROLE_TEXT},
                                                           {"button", ATSPI_ROLE_PUSH_BUTTON},
                                                           {"label", ATSPI_ROLE_LABEL},
                                                           {"image", ATSPI_ROLE_IMAGE}};
    return roles.at(role);
}

std::string text(const QJsonValue& value) { return value.toString().toStdString(); }

// The table's controls as nodes of the window, found by role and accessible name as the
// window opens; controls that share both are told apart by their creation order, which is
// the order of the tree.
std::map<std::string, Node> findControls(Program& program, const ProgramScenarios& table) {
    std::map<std::string, Node> nodes;
    std::map<std::pair<std::string, std::string>, std::size_t> seen;
    for (const ScenarioControl& control : table.controls) {
        const std::size_t index = seen[{control.role, control.name}]++;
        const NodeTest test = hasRoleAndName(roleOf(control.role), control.name);
        const Condition found{
            control.role + " " + control.name + " #" + std::to_string(index + 1),
            [&] { return findAll(program.window(), test).size() > index; },
            [&] { return std::to_string(findAll(program.window(), test).size()) + " found"; }};
        if (!program.eventually(found))
            throw std::runtime_error("no control " + control.id + "\n" + program.tree());
        nodes[control.id] = findAll(program.window(), test)[index];
    }
    return nodes;
}

unsigned long keysym(const std::string& key) {
    static const std::map<std::string, unsigned long> keys = {{"Enter", XK_Return},
                                                              {"KP_Enter", XK_KP_Enter},
                                                              {"Escape", XK_Escape},
                                                              {"Tab", XK_Tab},
                                                              {"Space", XK_space}};
    if (key.size() == 1) return static_cast<unsigned char>(key[0]);  // Latin-1 as its keysym
    return keys.at(key);
}

void pressKey(Program& program, std::string key) {
    unsigned modifiers = NoModifier;
    if (key.rfind("Shift+", 0) == 0) {
        modifiers = Shift;
        key.erase(0, 6);
    }
    program.x().pressKey(keysym(key), modifiers);
}

std::string expectedText(const ProgramScenarios& table, const QJsonValue& value) {
    if (!value.isArray()) return text(value);
    std::string joined;
    for (const QJsonValue name : value.toArray()) joined += table.texts.at(text(name));
    return joined;
}

Condition notFocused(const Node& node) {
    return {"\"" + node.name() + "\" not focused", [=] { return !node.focused(); },
            [] { return std::string("focused"); }};
}

// On the desktop what a press announces is one notification, its texts in order with the
// blanks that only align them dropped, read as sentences; screen readers speak it as it
// appears (tests/e2e/screen_reader_e2e_test.cpp hears Orca say it).
std::string spokenNotice(const QJsonArray& texts) {
    QString joined;
    for (const QJsonValue value : texts) {
        const QString part = value.toString().simplified();
        if (part.isEmpty()) continue;
        if (!joined.isEmpty())
            joined += joined.back() == u'.' || joined.back() == u':' || joined.back() == u';'
                          ? " "
                          : ". ";
        joined += part;
    }
    return joined.toStdString();
}

void expectAnnounced(Program& program, const QJsonArray& texts) {
    const auto notice = findFirst(
        program.window(), [](const Node& node) { return node.role() == ATSPI_ROLE_NOTIFICATION; });
    ASSERT_TRUE(notice) << "the window has no notification\n" << program.tree();
    EXPECT_TRUE(program.eventually(nameIs(*notice, spokenNotice(texts))));
    EXPECT_TRUE(program.eventually(isShowing(*notice)));
}

// Long work left to end by itself: however slow the machine, it is waited for as long as its
// bar keeps moving, and given up on only when the bar has stood still for a whole minute (the
// bar moves a hundredth at a time, at most four times a second).
testing::AssertionResult workEnds(Program& program, const Node& dialog, const Node& bar) {
    constexpr auto stillFor = std::chrono::minutes(1);
    const Condition closed = isHidden(dialog);
    std::optional<double> last = bar.value();
    auto movedAt = std::chrono::steady_clock::now();
    for (;;) {
        pumpEvents();
        if (closed.holds()) return testing::AssertionSuccess();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::optional<double> now = bar.value();
        if (now != last) {
            last = now;
            movedAt = std::chrono::steady_clock::now();
            stillMoving();
        } else if (std::chrono::steady_clock::now() - movedAt > stillFor) {
            return testing::AssertionFailure()
                   << "the progress dialog stayed, its bar still at "
                   << (last ? std::to_string(*last) : std::string("no value")) << " for a minute\n"
                   << program.tree();
        }
    }
}

// The progress dialog of long work: the program's, saying what goes on, with a progress bar.
// With a key to answer it, it is answered once it has the keyboard; without, the work is left
// to end and close it.
void answerProgress(Program& program, const ProgramScenarios& table, const QJsonObject& step) {
    const Node dialog = program.waitForDialog();
    ASSERT_TRUE(program.eventually(nameIs(dialog, table.program)));
    const std::string line = text(step["progress"]);
    const auto barOf = [&] {
        return findFirst(dialog,
                         [](const Node& node) { return node.role() == ATSPI_ROLE_PROGRESS_BAR; });
    };
    const Condition shown{"the progress dialog saying \"" + line + "\" over a progress bar",
                          [&] {
                              const auto label =
                                  findFirst(dialog, hasRoleAndName(ATSPI_ROLE_LABEL, line));
                              const auto bar = barOf();
                              return label && label->showing() && bar && bar->showing();
                          },
                          [] { return std::string("no such label and bar showing"); }};
    ASSERT_TRUE(program.eventually(shown));
    if (step.contains("answer")) {
        program.x().pressKey(keysym(text(step["answer"])));
        EXPECT_TRUE(program.eventually(isHidden(dialog)));
    } else if (const auto bar = barOf()) {
        EXPECT_TRUE(workEnds(program, dialog, *bar));
    } else {
        EXPECT_TRUE(program.eventually(isHidden(dialog)));  // it closed as the bar was looked for
    }
}

void expect(Program& program, const ProgramScenarios& table, const Node& node,
            const QJsonObject& step) {
    const std::string what = QJsonDocument(step).toJson(QJsonDocument::Compact).toStdString();
    const auto check = [&](const Condition& condition) {
        EXPECT_TRUE(program.eventually(condition)) << what;
    };
    if (step.contains("showing"))
        check(step["showing"].toBool() ? isShowing(node) : isHidden(node));
    if (step.contains("text")) check(textIs(node, expectedText(table, step["text"])));
    if (step.contains("enabled"))
        check(step["enabled"].toBool() ? isEnabled(node) : isDisabled(node));
    if (step.contains("focused"))
        check(step["focused"].toBool() ? hasFocus(node) : notFocused(node));
    if (step.contains("name")) check(nameIs(node, text(step["name"])));
}

// The text of an enter step: its parts after the control, each a text or [text, times].
std::string enteredText(const QJsonArray& entry) {
    std::string joined;
    for (qsizetype i = 1; i < entry.size(); ++i) {
        if (!entry[i].isArray()) {
            joined += text(entry[i]);
            continue;
        }
        const QJsonArray repeated = entry[i].toArray();
        for (int time = 0; time < repeated[1].toInt(); ++time) joined += text(repeated[0]);
    }
    return joined;
}

// A key held down on a control: given the focus as a client gives it, then the key held
// through X. With repeats, the control's text must hold the key's character more than once.
void holdKey(Program& program, const Node& control, const QJsonObject& step) {
    ASSERT_TRUE(control.grabFocus());
    ASSERT_TRUE(program.eventually(hasFocus(control)));
    const std::string key = text(step["hold"]);
    program.x().holdKey(keysym(key), std::chrono::milliseconds(step["heldFor"].toInt()));
    if (!step["repeats"].toBool()) return;
    const Condition repeated{
        "the text with " + key + " more than once",
        [&] { return std::ranges::count(control.text().value_or(""), key[0]) > 1; },
        [&] { return "it holds \"" + control.text().value_or("") + "\""; }};
    EXPECT_TRUE(program.eventually(repeated));
}

void playStep(Program& program, const ProgramScenarios& table, std::map<std::string, Node>& nodes,
              const QJsonObject& step) {
    if (step.contains("type")) {
        const QJsonArray entry = step["type"].toArray();
        program.typeInto(nodes.at(text(entry[0])), text(entry[1]));
    } else if (step.contains("enter")) {
        // Whether the box took it is for the steps after to read.
        const QJsonArray entry = step["enter"].toArray();
        nodes.at(text(entry[0])).setTextContents(enteredText(entry));
    } else if (step.contains("click")) {
        program.click(nodes.at(text(step["click"])));
    } else if (step.contains("press")) {
        pressKey(program, text(step["press"]));
    } else if (step.contains("hold")) {
        holdKey(program, nodes.at(text(step["on"])), step);
    } else if (step.contains("keys")) {
        program.x().typeText(text(step["keys"]));
    } else if (step.contains("expect")) {
        expect(program, table, nodes.at(text(step["expect"])), step);
    } else if (step.contains("error")) {
        ASSERT_TRUE(program.answerMessage(table.program, text(step["error"]),
                                          keysym(text(step["answer"]))));
    } else if (step.contains("progress")) {
        answerProgress(program, table, step);
    } else if (step.contains("announced")) {
        expectAnnounced(program, step["announced"].toArray());
    } else {
        FAIL() << "unknown step " << QJsonDocument(step).toJson().toStdString();
    }
}

}  // namespace

void play(Program& program, const ProgramScenarios& table, const Scenario& scenario) {
    std::map<std::string, Node> nodes = findControls(program, table);
    for (const QJsonValue step : scenario.steps) {
        if (step["only"].isString() && step["only"].toString() != QLatin1String("desktop"))
            continue;
        ASSERT_NO_FATAL_FAILURE(playStep(program, table, nodes, step.toObject()));
        if (testing::Test::HasFailure()) return;
    }
    if (const auto dir = screenshotDir(); dir && scenario.screenshot) {
        EXPECT_TRUE(program.savePicture(*dir + "/" + table.program + ".png"));
    }
}

}  // namespace e2e
