// What only the desktop has, beside sumatoria's scenarios from the shared table: closing the
// window at any point of a long press ends the program at once; an accessibility client's
// presses while the error's message box is open run no handler.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "program.hpp"

namespace {

// The processor time the process has used, in clock ticks (user and system, from /proc).
long processorTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14) user = std::stol(field);
        if (index == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

class SumatoriaLongRun : public testing::Test {
protected:
    e2e::Program program{CINCO_E2E_PROGRAM, "Form1"};
    e2e::Node result = program.textBox("Sumatoria = ");
    e2e::Node button = program.button("Calcula Sumatoria");

    void compute(const char* a, const char* b, const char* x) {
        program.typeInto(program.textBox("a"), a);
        program.typeInto(program.textBox("b"), b);
        program.typeInto(program.textBox("x"), x);
        program.click(button);
    }
    // 10^10 passes: minutes of work.
    void startALongRun() {
        compute("1", "3", "1");
        ASSERT_TRUE(program.eventually(e2e::textIs(result, "14")));
        compute("1", "1E+10", "0.25");
    }
    void expectEndsWithStatusZero() {
        const auto status = program.process().waitForExit(e2e::exitAfterClose);
        ASSERT_TRUE(status.has_value()) << "still running ten seconds after the close request\n"
                                        << program.tree();
        EXPECT_TRUE(status->exited) << processes::describe(*status);
        EXPECT_EQ(status->code, 0) << processes::describe(*status);
    }
};

TEST_F(SumatoriaLongRun, ClosingTheWindowBeforeTheDialogEndsTheProgram) {
    const long before = processorTicks(program.process().pid());
    startALongRun();
    // The press is computing once the program has spent a tenth of a second more.
    const long tenth = sysconf(_SC_CLK_TCK) / 10;
    const pid_t pid = program.process().pid();
    const e2e::Condition computing{
        "the press computing", [&] { return processorTicks(pid) - before > tenth; },
        [&] { return std::to_string(processorTicks(pid) - before) + " ticks more"; }};
    ASSERT_TRUE(program.eventually(computing));
    program.requestClose();
    expectEndsWithStatusZero();
}

TEST_F(SumatoriaLongRun, ClosingTheWindowUnderTheDialogEndsTheProgram) {
    startALongRun();
    program.waitForDialog();
    program.requestClose();
    expectEndsWithStatusZero();
}

// The message boxes the program has open, as the accessibility tree shows them.
std::vector<e2e::Node> openMessageBoxes(e2e::Program& program) {
    return e2e::showingDialogsOf(program.process().pid());
}

TEST(Sumatoria, AccessibilityPressesWhileTheErrorBoxIsOpenRunNoHandler) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Form1");
    const e2e::Node result = program.textBox("Sumatoria = ");
    const e2e::Node button = program.button("Calcula Sumatoria");
    program.typeInto(program.textBox("a"), "1");
    program.typeInto(program.textBox("b"), "3");
    program.typeInto(program.textBox("x"), "0");
    program.click(button);
    program.waitForDialog();

    // The box blocks the mouse and the keys, and a client's press is refused as they are. Each
    // press is over once the button is up (it never shows pressed).
    const e2e::Condition released{"the button up", [&] { return !button.has(ATSPI_STATE_PRESSED); },
                                  [] { return std::string("still pressed"); }};
    for (int press = 0; press < 20; ++press) {
        ASSERT_TRUE(button.doAction("Press"));
        ASSERT_TRUE(program.eventually(released));
    }
    EXPECT_EQ(openMessageBoxes(program).size(), 1U) << program.tree();

    ASSERT_TRUE(program.answerMessage("sumatoria", "División por cero.", XK_Return));
    EXPECT_TRUE(openMessageBoxes(program).empty()) << program.tree();
    // Once the box is closed, a client's press runs the handler as a click does.
    program.typeInto(program.textBox("x"), "1");
    ASSERT_TRUE(button.doAction("Press"));
    EXPECT_TRUE(program.eventually(e2e::textIs(result, "14")));
}

}  // namespace
