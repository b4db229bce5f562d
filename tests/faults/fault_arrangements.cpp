#include "fault_arrangements.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "accessible.hpp"

namespace faults {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer maps terabytes of shadow memory at start: no address-space limit suits it.
constexpr bool addressSpaceLimitsApply = false;
#else
constexpr bool addressSpaceLimitsApply = true;
#endif

std::string limitAddressSpace(std::uint64_t bytes) { return "--as=" + std::to_string(bytes); }

std::optional<e2e::Node> find(const e2e::Node& root, AtspiRole role, const std::string& name) {
    return e2e::findFirst(root, e2e::hasRoleAndName(role, name));
}

// The dialog of the program on show: the progress dialog of a long run, or an error's box.
std::optional<e2e::Node> showingDialog(processes::ChildProcess& process) {
    const auto program = e2e::applicationOf(process.pid());
    if (!program) return std::nullopt;
    for (const e2e::Node& child : program->children())
        if ((child.role() == ATSPI_ROLE_DIALOG || child.role() == ATSPI_ROLE_ALERT) &&
            child.showing())
            return child;
    return std::nullopt;
}

// A press of sumatoria's button with a, b and x typed in, made as an accessibility client makes
// it (the program may be on an X server of the test's own, where the test sends no keys); over
// once a dialog of the program shows.
void pressSumatoria(processes::ChildProcess& process, const char* a, const char* b, const char* x) {
    std::optional<e2e::Node> window;
    ASSERT_TRUE(waitUntil(10s, [&] {
        if (const auto program = e2e::applicationOf(process.pid()))
            window = find(*program, ATSPI_ROLE_FRAME, "Form1");
        return window.has_value();
    })) << "sumatoria's window never reached the accessibility bus";
    for (const auto& [box, text] : {std::pair{"a", a}, {"b", b}, {"x", x}}) {
        const auto node = find(*window, ATSPI_ROLE_TEXT, box);
        ASSERT_TRUE(node && node->setTextContents(text)) << "no box " << box;
    }
    const auto button = find(*window, ATSPI_ROLE_PUSH_BUTTON, "Calcula Sumatoria");
    ASSERT_TRUE(button && button->doAction("Press"));
    ASSERT_TRUE(waitUntil(10s, [&] { return showingDialog(process).has_value(); }))
        << "the press showed no dialog";
}

}  // namespace

void hungSessionBus(Setting& s) {
    s.silentBus.emplace(s.folder.path() / "bus");
    s.environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + s.silentBus->address());
}

// The session bus answers; the accessibility bus the display announces does not.
void hungAccessibilityBus(Setting& s) {
    s.silentBus.emplace(s.folder.path() / "accessibility-bus");
    announceAccessibilityBus(s.display, s.silentBus->address());
    accessibilityOn(s);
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
    accessibilityOn(s);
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

// Five files open at most, as `ulimit -n 5` leaves a shell: the program's three standard
// streams and two more.
void openFilesBelowTheMinimum(Setting& s) { s.prefix = {"prlimit", "--nofile=5", "--"}; }

// The same soft limit, below a hard one that lets the program raise it.
void openFilesRaisable(Setting& s) {
    s.prefix = {"prlimit", "--nofile=5:1024", "--"};
    accessibilityOn(s);
}

// A 64 KiB stack, as `ulimit -s 64` leaves a shell.
void stackBelowTheMinimum(Setting& s) { s.prefix = {"prlimit", "--stack=65536", "--"}; }

void platformNotInstalled(Setting& s) { s.environment.push_back("QT_QPA_PLATFORM=nowhere"); }

// Wayland asked for, with no compositor at the socket named.
void waylandWithoutItsDisplay(Setting& s) {
    s.environment.push_back("QT_QPA_PLATFORM=wayland");
    s.environment.push_back("WAYLAND_DISPLAY=" + (s.folder.path() / "wayland-0").string());
}

// Platforms that draw on the machine's own graphics device, when it has none: the X display
// still works.
void eglfsWithoutAGraphicsDevice(Setting& s) {
    if (fs::exists("/dev/dri")) s.skipped = "this machine has a graphics device";
    s.environment.push_back("QT_QPA_PLATFORM=eglfs");
}

void linuxfbWithoutAFrameBuffer(Setting& s) {
    if (fs::exists("/dev/fb0")) s.skipped = "this machine has a frame buffer";
    s.environment.push_back("QT_QPA_PLATFORM=linuxfb");
}

void scaleFactorBelowZero(Setting& s) { s.environment.push_back("QT_SCALE_FACTOR=-1"); }
void scaleFactorZero(Setting& s) { s.environment.push_back("QT_SCALE_FACTOR=0"); }
void scaleFactorOutOfSight(Setting& s) { s.environment.push_back("QT_SCALE_FACTOR=1e9"); }

// The program on an X server of the test's own, so that killing it leaves the desktop's.
void displayOfItsOwn(Setting& s) {
    s.xServer.emplace(std::vector<std::string>{"-noreset"});
    s.display = s.xServer->display();
    s.environment.push_back("DISPLAY=" + s.display);
    // Reachable through the desktop's accessibility bus, which the session bus names.
    accessibilityOn(s);
}

void accessibilityOn(Setting& s) { s.environment.push_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"); }

// 10^10 passes, minutes of work, under the progress dialog that shows after a second.
void startALongRun(processes::ChildProcess& process) {
    pressSumatoria(process, "1", "1E+10", "0.25");
}
// A zero x: the division by zero's message box, with its event loop of its own.
void openAnErrorBox(processes::ChildProcess& process) { pressSumatoria(process, "1", "3", "0"); }

void dismissTheDialog(processes::ChildProcess& process) {
    const auto dialog = showingDialog(process);
    ASSERT_TRUE(dialog) << "no dialog on show";
    const auto button = e2e::findFirst(
        *dialog, [](const e2e::Node& node) { return node.role() == ATSPI_ROLE_PUSH_BUTTON; });
    ASSERT_TRUE(button && button->doAction("Press")) << "the dialog has no button to press";
}

bool dialogShowing(processes::ChildProcess& process) {
    e2e::pumpEvents();
    return showingDialog(process).has_value();
}

}  // namespace faults
