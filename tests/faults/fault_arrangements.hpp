#pragma once
// What each row of the environment-fault table sets up around a program before it starts, and
// what the program is made to do before its display goes: a bus, a launcher or a display that
// never answers, a limit, a variable, a font configuration, an X server of the test's own; a
// long run or an error's box.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "fault_setting.hpp"
#include "program_executables.hpp"

namespace faults {

using Program = frame::programs::Built;

// Everything one run sets up around the program, released after it.
struct Setting {
    explicit Setting(const Program& program) : program(program), executable(program.executable) {}
    const Program& program;
    std::string executable;
    std::string display = std::getenv("DISPLAY");
    std::vector<std::string> prefix;
    std::vector<std::string> environment;
    e2e::ScratchFolder folder{"cinco-faults",
                              std::filesystem::perms(0755)};  // for nobody to enter too
    std::optional<SilentBus> silentBus;
    std::optional<SilentLauncher> silentLauncher;
    std::optional<SilentDisplay> silentDisplay;
    std::optional<e2e::XServer> xServer;
    std::string skipped;  // why this fault cannot be set up here, if it cannot
};

// The buses and the display.
void hungSessionBus(Setting& s);
void hungAccessibilityBus(Setting& s);
void hungAccessibilityBusFromTheVariable(Setting& s);
void hungAccessibilityLauncher(Setting& s);
void silentDisplay(Setting& s);
void displayOfItsOwn(Setting& s);

// The limits and what the system lacks.
void addressSpaceBelowTheMinimum(Setting& s);
void addressSpaceAtTheMinimum(Setting& s);
void openFilesBelowTheMinimum(Setting& s);
void openFilesRaisable(Setting& s);
void stackBelowTheMinimum(Setting& s);
void noThreadToBeHad(Setting& s);
void noFonts(Setting& s);

// Qt's settings in the environment.
void platformNotInstalled(Setting& s);
void waylandWithoutItsDisplay(Setting& s);
void eglfsWithoutAGraphicsDevice(Setting& s);
void linuxfbWithoutAFrameBuffer(Setting& s);
void scaleFactorBelowZero(Setting& s);
void scaleFactorZero(Setting& s);
void scaleFactorOutOfSight(Setting& s);

// A program on the desktop's display, reachable by accessibility clients.
void accessibilityOn(Setting& s);

// What sumatoria is doing when its display goes or its window is asked to close, pressed as an
// accessibility client presses: a long run under its progress dialog, an error's box.
void startALongRun(processes::ChildProcess& process);
void openAnErrorBox(processes::ChildProcess& process);
// Presses the button of the dialog on show, as an accessibility client presses it.
void dismissTheDialog(processes::ChildProcess& process);
bool dialogShowing(processes::ChildProcess& process);

}  // namespace faults
