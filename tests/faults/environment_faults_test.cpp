// Each program started into a fault of its environment, on the private desktop of the
// end-to-end tests: a session or accessibility bus or a display that never answers, an
// address space too small, no thread to be had, no font, the X server killed while idle, in a long
// run or under an error's message box. Whatever the fault, the program shows its window or ends
// with status 1 within its bound, saying in one line what happened.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accessible.hpp"
#include "fault_setting.hpp"
#include "program_executables.hpp"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using Program = frame::programs::Built;
constexpr const auto& programs = frame::programs::built;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer maps terabytes of shadow memory at start: no address-space limit suits it.
constexpr bool addressSpaceLimitsApply = false;
#else
constexpr bool addressSpaceLimitsApply = true;
#endif

// Start-up's bound: by then the window is shown or the program has ended.
constexpr auto startBound = 5s;
// How soon the program ends once its X server has gone.
constexpr auto lostDisplayBound = 1s;

// Everything one run sets up around the program, released after it.
struct Setting {
    explicit Setting(const Program& program) : program(program), executable(program.executable) {}
    const Program& program;
    std::string executable;
    std::string display = std::getenv("DISPLAY");
    std::vector<std::string> prefix;
    std::vector<std::string> environment;
    e2e::ScratchFolder folder{"cinco-faults", fs::perms(0755)};  // for nobody to enter too
    std::optional<faults::SilentBus> silentBus;
    std::optional<faults::SilentLauncher> silentLauncher;
    std::optional<faults::SilentDisplay> silentDisplay;
    std::optional<e2e::XServer> xServer;
    std::string skipped;  // why this fault cannot be set up here, if it cannot
};

std::string limitAddressSpace(std::uint64_t bytes) { return "--as=" + std::to_string(bytes); }

void hungSessionBus(Setting& s) {
    s.silentBus.emplace(s.folder.path() / "bus");
    s.environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + s.silentBus->address());
}

// The session bus answers; the accessibility bus the display announces does not.
void hungAccessibilityBus(Setting& s) {
    s.silentBus.emplace(s.folder.path() / "accessibility-bus");
    faults::announceAccessibilityBus(s.display, s.silentBus->address());
    s.environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
}

// The bus named by AT_SPI_BUS_ADDRESS, which a program takes for its accessibility bus before
// any other, never answers.
void hungAccessibilityBusFromTheVariable(Setting& s) {
    s.silentBus.emplace(s.folder.path() / "accessibility-bus");
    s.environment.push_back("AT_SPI_BUS_ADDRESS=" + s.silentBus->address());
}

// The session bus answers, but the launcher that names the accessibility bus on it does not;
// a program asks it whether accessibility is on before it connects.
void hungAccessibilityLauncher(Setting& s) {
    s.silentLauncher.emplace();
    s.environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + s.silentLauncher->sessionBusAddress());
}

// The display named accepts the connection and never answers.
void silentDisplay(Setting& s) {
    s.silentDisplay.emplace();
    s.display = s.silentDisplay->name();
    s.environment.push_back("DISPLAY=" + s.display);
}

void addressSpaceBelowTheMinimum(Setting& s) {
    if (!addressSpaceLimitsApply) s.skipped = "built with AddressSanitizer";
    s.prefix = {"prlimit", limitAddressSpace(96 << 20), "--"};
}

// The minimum the programs ask for is enough to show the window, accessibility on.
void addressSpaceAtTheMinimum(Setting& s) {
    if (!addressSpaceLimitsApply) s.skipped = "built with AddressSanitizer";
    s.prefix = {"prlimit", limitAddressSpace(std::uint64_t{192} << 20), "--"};
    s.environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
}

// A user allowed no process beyond the program's own: Qt cannot start any of its threads.
// Limits on processes bind only users other than root, so the program runs as nobody, from a
// copy that nobody may read, with a home of its own.
void noThreadToBeHad(Setting& s) {
    if (geteuid() != 0) {
        s.skipped = "needs root to run the program as another user";
        return;
    }
    const fs::path copy = s.folder.path() / s.program.name;
    fs::copy_file(s.executable, copy);
    s.executable = copy.string();
    const fs::path home = s.folder.path() / "home";
    fs::create_directory(home);
    if (chown(home.c_str(), 65534, 65534) != 0) s.skipped = "cannot give nobody a home";
    fs::permissions(home, fs::perms(0700));
    s.prefix = {
        "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "prlimit", "--nproc=1",
        "--"};
    s.environment = {"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + home.string()};
}

void noFonts(Setting& s) {
    const fs::path configuration = s.folder.path() / "fonts.conf";
    std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                                    "\"urn:fontconfig:fonts.dtd\">\n<fontconfig><cachedir>"
                                 << (s.folder.path() / "font-cache").string()
                                 << "</cachedir></fontconfig>\n";
    s.environment.push_back("FONTCONFIG_FILE=" + configuration.string());
}

// The program on an X server of the test's own, so that killing it leaves the desktop's.
void displayOfItsOwn(Setting& s) {
    s.xServer.emplace(std::vector<std::string>{"-noreset"});
    s.display = s.xServer->display();
    s.environment.push_back("DISPLAY=" + s.display);
    // Reachable through the desktop's accessibility bus, which the session bus names.
    s.environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1");
}

// A press of sumatoria's button with a, b and x typed in, made as an accessibility client makes
// it (the program is on an X server of the test's own, where the test sends no keys); over
// once a dialog of the program shows: the progress dialog of a long run, or an error's box.
void pressSumatoria(e2e::ChildProcess& process, const char* a, const char* b, const char* x) {
    const auto find = [](const e2e::Node& root, AtspiRole role, const std::string& name) {
        return e2e::findFirst(root, e2e::hasRoleAndName(role, name));
    };
    const auto application = [&]() -> std::optional<e2e::Node> {
        for (const e2e::Node& node : e2e::desktop().children())
            if (node.processId() == process.pid()) return node;
        return std::nullopt;
    };
    std::optional<e2e::Node> window;
    ASSERT_TRUE(faults::waitUntil(10s, [&] {
        if (const auto program = application()) window = find(*program, ATSPI_ROLE_FRAME, "Form1");
        return window.has_value();
    })) << "sumatoria's window never reached the accessibility bus";
    for (const auto& [box, text] : {std::pair{"a", a}, {"b", b}, {"x", x}}) {
        const auto node = find(*window, ATSPI_ROLE_TEXT, box);
        ASSERT_TRUE(node && node->setTextContents(text)) << "no box " << box;
    }
    const auto button = find(*window, ATSPI_ROLE_PUSH_BUTTON, "Calcula Sumatoria");
    ASSERT_TRUE(button && button->doAction("Press"));
    ASSERT_TRUE(faults::waitUntil(10s, [&] {
        const auto program = application();
        if (!program) return false;
        for (const e2e::Node& child : program->children())
            if ((child.role() == ATSPI_ROLE_DIALOG || child.role() == ATSPI_ROLE_ALERT) &&
                child.showing())
                return true;
        return false;
    })) << "the press showed no dialog";
}

// 10^10 passes, minutes of work, under the progress dialog that shows after a second.
void startALongRun(e2e::ChildProcess& process) { pressSumatoria(process, "1", "1E+10", "0.25"); }
// A zero x: the division by zero's message box, with its event loop of its own.
void openAnErrorBox(e2e::ChildProcess& process) { pressSumatoria(process, "1", "3", "0"); }

enum class Ends { ShowingTheWindow, WithStatusOne, WithStatusOneOnceTheDisplayIsGone };

struct Fault {
    const char* name;
    void (*arrange)(Setting&);
    Ends ends;
    // The one line the program writes on standard error, after its name and ": " when
    // `named`, with "{display}" standing for the display's name; empty for none.
    const char* line;
    bool named = true;
    // What the program is doing when its display goes; nothing for idle.
    void (*busy)(e2e::ChildProcess&) = nullptr;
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
    {"NoThreadToBeHad", noThreadToBeHad, Ends::WithStatusOne,
     "no se puede abrir la ventana: el sistema no deja crear otro hilo de ejecución (se ha "
     "alcanzado un límite de procesos o de memoria)"},
    {"NoFonts", noFonts, Ends::ShowingTheWindow,
     "no hay ninguna fuente utilizable (la configuración de fuentes no da ninguna); los textos "
     "de la ventana se verán como cuadros vacíos"},
    {"XServerKilledWhileIdle", displayOfItsOwn, Ends::WithStatusOneOnceTheDisplayIsGone,
     "The X11 connection broke (error 1). Did the X11 server die?", false},
    {"XServerKilledDuringALongRun", displayOfItsOwn, Ends::WithStatusOneOnceTheDisplayIsGone,
     "The X11 connection broke (error 1). Did the X11 server die?", false, startALongRun,
     "sumatoria"},
    {"XServerKilledUnderAnErrorBox", displayOfItsOwn, Ends::WithStatusOneOnceTheDisplayIsGone,
     "The X11 connection broke (error 1). Did the X11 server die?", false, openAnErrorBox,
     "sumatoria"},
};

std::string expectedLine(const Fault& fault, const Program& program, const Setting& setting) {
    if (*fault.line == '\0') return "";
    std::string line = fault.line;
    const std::string placeholder = "{display}";
    if (const auto at = line.find(placeholder); at != std::string::npos)
        line.replace(at, placeholder.size(), setting.display);
    return (fault.named ? std::string(program.name) + ": " : "") + line + "\n";
}

std::string lastLine(const std::string& text) {
    const auto end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
    const auto start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1);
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
    const std::string line = expectedLine(fault, program, setting);

    if (fault.ends == Ends::WithStatusOne) {
        const auto status = run.process().waitForExit(startBound);
        ASSERT_TRUE(status) << "neither a window nor an end 5 s after the start; said:\n"
                            << run.errors();
        EXPECT_EQ(e2e::describe(*status), "exit status 1");
        // What Qt or the system said before is kept; the last line is the program's.
        EXPECT_EQ(lastLine(run.errors()), line) << run.errors();
        return;
    }
    ASSERT_TRUE(faults::waitForWindow(setting.display, run.process(), startBound))
        << "no window 5 s after the start; said:\n"
        << run.errors();
    if (fault.ends == Ends::ShowingTheWindow) {
        EXPECT_EQ(run.errors(), line);
        EXPECT_TRUE(run.process().running());
        return;
    }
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
    ASSERT_TRUE(status) << "still running a second after its X server went away";
    EXPECT_EQ(e2e::describe(*status), "exit status 1");
    EXPECT_EQ(run.errors(), line);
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
