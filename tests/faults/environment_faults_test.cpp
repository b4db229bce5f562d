// Each program started into a fault of its environment, on the private desktop of the
// end-to-end tests: a session or accessibility bus or a display that never answers, a limit on
// address space, open files or stack too small, no thread to be had, no font, a platform or a
// scale factor that cannot show a window, the X server killed while idle, in a long run or
// under an error's message box, the window asked to close under that box. Whatever the fault,
// the program shows its window or ends within its bound, saying in one line what happened.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "fault_arrangements.hpp"
#include "program_executables.hpp"
#include "x_display.hpp"

namespace {

using namespace std::chrono_literals;
using namespace faults;

constexpr const auto& programs = frame::programs::built;

// Start-up's bound: by then the window is shown or the program has ended. Start-up's longest
// deadline is the display's greeting (display_probe.hpp), three seconds; the rest is margin
// for a loaded machine and the sanitizers, while a program that waits for ever still fails.
constexpr auto startBound = 15s;
// How soon the program ends once its X server has gone: at once, as the connection breaks,
// with the same margin.
constexpr auto lostDisplayBound = 10s;
// How soon it ends once the dialog that held its close request back is dismissed.
constexpr auto closeBound = 10s;

enum class Ends {
    ShowingTheWindow,
    WithStatusOne,
    WithStatusOneOnceTheDisplayIsGone,
    // Asked to close while busy, it ends once the dialog is dismissed, with no second request.
    ClosedOnceTheDialogIsDismissed
};

struct Fault {
    const char* name;
    void (*arrange)(Setting&);
    Ends ends;
    // The one line the program writes on standard error, after its name and ": " when
    // `named`, with "{display}" and "{folder}" standing for the display's name and the
    // setting's folder, and "{any}" for any text; empty for none.
    const char* line;
    bool named = true;
    // What the program is doing when its display goes or it is asked to close; nothing for
    // idle.
    void (*busy)(processes::ChildProcess&) = nullptr;
    // The one program the fault concerns; every program when none.
    const char* onlyFor = nullptr;
};

const Fault environmentFaults[] = {
    {"HungSessionBus", hungSessionBus, Ends::ShowingTheWindow,
     "el bus de sesión no responde; la ventana se abre sin accesibilidad"},
    {"HungAccessibilityBus", hungAccessibilityBus, Ends::ShowingTheWindow,
     "el bus de accesibilidad no responde; la ventana se abre sin accesibilidad"},
    {"HungAccessibilityLauncher", hungAccessibilityLauncher, Ends::ShowingTheWindow,
     "el bus de accesibilidad no responde; la ventana se abre sin accesibilidad"},
    {"HungAccessibilityBusFromTheVariable", hungAccessibilityBusFromTheVariable,
     Ends::ShowingTheWindow,
     "el bus de accesibilidad no responde; la ventana se abre sin accesibilidad"},
    {"SilentDisplay", silentDisplay, Ends::WithStatusOne,
     "no se puede abrir la ventana: la pantalla «{display}» acepta la conexión pero no "
     "responde"},
    {"AddressSpaceBelowTheMinimum", addressSpaceBelowTheMinimum, Ends::WithStatusOne,
     "no se puede abrir la ventana: el límite de memoria virtual (96 MiB) es menor que los "
     "192 MiB que necesita el programa"},
    {"AddressSpaceAtTheMinimum", addressSpaceAtTheMinimum, Ends::ShowingTheWindow, ""},
    {"OpenFilesBelowTheMinimum", openFilesBelowTheMinimum, Ends::WithStatusOne,
     "no se puede abrir la ventana: el límite de ficheros abiertos (5) es menor que los 64 que "
     "necesita el programa"},
    {"OpenFilesRaisable", openFilesRaisable, Ends::ShowingTheWindow, ""},
    {"StackBelowTheMinimum", stackBelowTheMinimum, Ends::WithStatusOne,
     "no se puede abrir la ventana: el límite de la pila (64 KiB) es menor que los 256 KiB que "
     "necesita el programa"},
    {"NoThreadToBeHad", noThreadToBeHad, Ends::WithStatusOne,
     "no se puede abrir la ventana: el sistema no deja crear otro hilo de ejecución (se ha "
     "alcanzado un límite de procesos o de memoria)"},
    {"NoFonts", noFonts, Ends::ShowingTheWindow,
     "no hay ninguna fuente utilizable (la configuración de fuentes no da ninguna); los textos "
     "de la ventana se verán como cuadros vacíos"},
    {"PlatformNotInstalled", platformNotInstalled, Ends::WithStatusOne,
     "no se puede abrir la ventana: la plataforma gráfica «nowhere» que pide QT_QPA_PLATFORM no "
     "está instalada (las instaladas son {any}xcb{any})"},
    {"WaylandWithoutItsDisplay", waylandWithoutItsDisplay, Ends::WithStatusOne,
     "no se puede abrir la ventana: no hay pantalla Wayland en la que abrirla (no hay ninguna en "
     "«{folder}/wayland-0»)"},
    {"EglfsWithoutAGraphicsDevice", eglfsWithoutAGraphicsDevice, Ends::WithStatusOne,
     "no se puede abrir la ventana: la plataforma gráfica «eglfs» no ha podido arrancar en este "
     "sistema"},
    {"LinuxfbWithoutAFrameBuffer", linuxfbWithoutAFrameBuffer, Ends::WithStatusOne,
     "no se puede abrir la ventana: la plataforma gráfica «linuxfb» no encuentra ninguna "
     "pantalla"},
    {"ScaleFactorBelowZero", scaleFactorBelowZero, Ends::WithStatusOne,
     "no se puede abrir la ventana: el factor de escala de QT_SCALE_FACTOR («-1») no está entre "
     "0,25 y 8"},
    {"ScaleFactorZero", scaleFactorZero, Ends::WithStatusOne,
     "no se puede abrir la ventana: el factor de escala de QT_SCALE_FACTOR («0») no está entre "
     "0,25 y 8"},
    {"ScaleFactorOutOfSight", scaleFactorOutOfSight, Ends::WithStatusOne,
     "no se puede abrir la ventana: el factor de escala de QT_SCALE_FACTOR («1e9») no está "
     "entre 0,25 y 8"},
    {"XServerKilledWhileIdle", displayOfItsOwn, Ends::WithStatusOneOnceTheDisplayIsGone,
     "The X11 connection broke (error 1). Did the X11 server die?", false},
    {"XServerKilledDuringALongRun", displayOfItsOwn, Ends::WithStatusOneOnceTheDisplayIsGone,
     "The X11 connection broke (error 1). Did the X11 server die?", false, startALongRun,
     "sumatoria"},
    {"XServerKilledUnderAnErrorBox", displayOfItsOwn, Ends::WithStatusOneOnceTheDisplayIsGone,
     "The X11 connection broke (error 1). Did the X11 server die?", false, openAnErrorBox,
     "sumatoria"},
    {"ClosedUnderAnErrorBox", accessibilityOn, Ends::ClosedOnceTheDialogIsDismissed, "", true,
     openAnErrorBox, "sumatoria"},
};

std::string escaped(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// The line the row expects, as a pattern of the whole text; empty for none.
std::regex expectedLine(const Fault& fault, const Program& program, const Setting& setting) {
    if (*fault.line == '\0') return std::regex("");
    std::string pattern =
        escaped((fault.named ? std::string(program.name) + ": " : "") + fault.line + "\n");
    for (const auto& [name, text] : {std::pair{"{display}", escaped(setting.display)},
                                     {"{folder}", escaped(setting.folder.path().string())},
                                     {"{any}", std::string(".*")}})
        for (auto at = pattern.find(escaped(name)); at != std::string::npos;
             at = pattern.find(escaped(name)))
            pattern.replace(at, escaped(name).size(), text);
    return std::regex(pattern);
}

std::string lastLine(const std::string& text) {
    const auto end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
    const auto start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1);
}

// The window is asked to close as a window manager asks, while the program is busy; the
// dialog stays until it is dismissed, and then the program ends by itself.
void closedOnceTheDialogIsDismissed(const Fault& fault, const Setting& setting,
                                    faults::FaultyRun& run, const std::regex& line) {
    processes::ChildProcess& process = run.process();
    const std::vector<Window> windows =
        e2e::XDisplay(setting.display.c_str()).windowsOf(process.pid());
    ASSERT_EQ(windows.size(), 1u) << "not one window before the dialog";
    fault.busy(process);
    if (testing::Test::HasFatalFailure()) return;
    e2e::XDisplay(setting.display.c_str()).requestClose(windows.front());
    EXPECT_FALSE(process.waitForExit(500ms)) << "ended with its dialog on show";
    ASSERT_TRUE(dialogShowing(process)) << "the dialog went with the window's close request";
    dismissTheDialog(process);
    const auto status = process.waitForExit(closeBound);
    ASSERT_TRUE(status) << "still running after the dialog: the close request was lost";
    EXPECT_EQ(processes::describe(*status), "exit status 0");
    EXPECT_TRUE(std::regex_match(run.errors(), line)) << run.errors();
}

using Case = std::tuple<Fault, Program>;

class EnvironmentFault : public testing::TestWithParam<Case> {};

TEST_P(EnvironmentFault, EndsInTheWindowOrAClearExitWithinItsBound) {
    const auto& [fault, program] = GetParam();
    Setting setting(program);
    fault.arrange(setting);
    if (!setting.skipped.empty()) GTEST_SKIP() << setting.skipped;
    faults::FaultyRun run(setting.folder.path(), setting.executable, setting.prefix,
                          setting.environment);
    const std::regex line = expectedLine(fault, program, setting);

    if (fault.ends == Ends::WithStatusOne) {
        const auto status = run.process().waitForExit(startBound);
        ASSERT_TRUE(status) << "neither a window nor an end within the bound of the start; said:\n"
                            << run.errors();
        EXPECT_EQ(processes::describe(*status), "exit status 1");
        // What Qt or the system said before is kept; the last line is the program's.
        EXPECT_TRUE(std::regex_match(lastLine(run.errors()), line)) << run.errors();
        return;
    }
    ASSERT_TRUE(faults::waitForWindow(setting.display, run.process(), startBound))
        << "no window within the bound of the start; said:\n"
        << run.errors();
    if (fault.ends == Ends::ShowingTheWindow) {
        // What is checked once the window is mapped (the fonts) is said before its first
        // drawing.
        ASSERT_TRUE(faults::waitUntilDrawn(setting.display, run.process().pid()))
            << "the window was never drawn; said:\n"
            << run.errors();
        EXPECT_TRUE(std::regex_match(run.errors(), line)) << run.errors();
        EXPECT_TRUE(run.process().running());
        return;
    }
    if (fault.ends == Ends::ClosedOnceTheDialogIsDismissed)
        return closedOnceTheDialogIsDismissed(fault, setting, run, line);
    // Whatever the program does when its server goes, it does from idle: its first drawing
    // done.
    ASSERT_TRUE(faults::waitUntilDrawn(setting.display, run.process().pid()))
        << "the window was never drawn; said:\n"
        << run.errors();
    if (fault.busy) {
        fault.busy(run.process());
        if (HasFatalFailure()) return;
    }
    setting.xServer->kill();
    const auto status = run.process().waitForExit(lostDisplayBound);
    ASSERT_TRUE(status) << "still running ten seconds after its X server went away";
    EXPECT_EQ(processes::describe(*status), "exit status 1");
    EXPECT_TRUE(std::regex_match(run.errors(), line)) << run.errors();
}

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (const Fault& fault : environmentFaults)
        for (const Program& program : programs)
            if (fault.onlyFor == nullptr || std::string(fault.onlyFor) == program.name)
                cases.emplace_back(fault, program);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, EnvironmentFault, testing::ValuesIn(everyCase()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
