// Each program's command line where what it is given goes wrong: an answer to --help or
// --version that cannot be written fails with status 1 and one line saying why, never status
// 0; and Qt's own start-up options name the platform and the display as Qt reads them, over
// the environment, so that the program opens its window where they say, or says why not.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fault_arrangements.hpp"
#include "program_executables.hpp"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using faults::Program;

constexpr const auto& programs = frame::programs::built;

// Where the program's standard output goes.
enum class Output { FullDisk, Closed, ClosedPipe };

struct Lost {
    const char* name;
    Output output;
    const char* why;  // the end of the program's one line
};

const Lost lostOutputs[] = {
    {"FullDisk", Output::FullDisk, "no queda espacio en el dispositivo"},
    {"Closed", Output::Closed, "la salida estándar está cerrada"},
    {"ClosedPipe", Output::ClosedPipe, "nadie lee la salida (la tubería está cerrada)"},
};

struct Ran {
    int status = -1;  // the exit status, or -1 when a signal ended it
    std::string errors;
};

// Runs the program with one option, its standard output as the case says and its standard
// error in a file; SIGPIPE at its default, as a shell leaves it.
Ran runWithOutput(const std::string& executable, const char* option, Output output,
                  const std::string& errorFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output == Output::FullDisk)
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    if (output == Output::Closed) posix_spawn_file_actions_addclose(&actions, 1);
    if (output == Output::ClosedPipe) {
        EXPECT_EQ(pipe(pipeEnds), 0);
        close(pipeEnds[0]);  // no one reads
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    }
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv{const_cast<char*>(executable.c_str()), const_cast<char*>(option),
                            nullptr};
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, executable.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    Ran ran;
    if (spawned != 0) return ran;
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) ran.status = WEXITSTATUS(status);
    std::ifstream file(errorFile);
    std::ostringstream text;
    text << file.rdbuf();
    ran.errors = text.str();
    return ran;
}

using LostCase = std::tuple<Lost, const char*, Program>;
class LostOutput : public testing::TestWithParam<LostCase> {};

TEST_P(LostOutput, IsStatusOneAndOneLine) {
    const auto& [lost, option, program] = GetParam();
    const e2e::ScratchFolder folder("cinco-output");
    const Ran ran =
        runWithOutput(program.executable, option, lost.output, (folder.path() / "err").string());
    EXPECT_EQ(ran.status, 1) << ran.errors;
    EXPECT_EQ(ran.errors, std::string(program.name) +
                              ": no se puede escribir la respuesta: " + lost.why + "\n");
}

std::vector<LostCase> lostCases() {
    std::vector<LostCase> cases;
    for (const Lost& lost : lostOutputs)
        for (const char* option : {"--help", "--version"})
            for (const Program& program : programs) cases.emplace_back(lost, option, program);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, LostOutput, testing::ValuesIn(lostCases()),
                         [](const testing::TestParamInfo<LostCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    (std::get<1>(info.param) + 2) + "_" +
                                    std::get<2>(info.param).name;
                         });

// Where a start is to end: its window on the display of the test's own, or status 1.
enum class Opens { Window, NoWindow };

struct Start {
    const char* name;
    // "{own}" stands for the display of the test's own, "{gone}" for one with no server,
    // "{folder}" for the run's folder.
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    Opens opens;
    const char* says = "";  // for NoWindow: what its one line on standard error says
};

const char* const gone = ":1987";

const Start starts[] = {
    {"NoDisplayAnywhere",
     {"DISPLAY=", "WAYLAND_DISPLAY="},
     {},
     Opens::NoWindow,
     "no hay pantalla en la que abrir la ventana (DISPLAY y WAYLAND_DISPLAY están vacías)"},
    {"DisplayOptionAlone", {"DISPLAY=", "WAYLAND_DISPLAY="}, {"-display", "{own}"}, Opens::Window},
    {"DisplayOptionWithTwoDashes",
     {"DISPLAY=", "WAYLAND_DISPLAY="},
     {"--display", "{own}"},
     Opens::Window},
    {"DisplayOptionOverTheVariable", {"DISPLAY={gone}"}, {"-display", "{own}"}, Opens::Window},
    {"DisplayOptionNamingNoServer",
     {"DISPLAY={own}"},
     {"-display", "{gone}"},
     Opens::NoWindow,
     "no se puede abrir la ventana: no hay conexión con la pantalla «:1987»"},
    {"LastDisplayOptionCounts",
     {"DISPLAY="},
     {"-display", "{gone}", "-display", "{own}"},
     Opens::Window},
    {"PlatformOptionOverTheVariable",
     {"DISPLAY={own}", "QT_QPA_PLATFORM=nowhere"},
     {"-platform", "xcb"},
     Opens::Window},
    {"PlatformOptionAndDisplayOption",
     {"DISPLAY=", "QT_QPA_PLATFORM=wayland"},
     {"-platform", "xcb", "-display", "{own}"},
     Opens::Window},
    {"PlatformOptionNotInstalled",
     {"DISPLAY={own}"},
     {"-platform", "nowhere"},
     Opens::NoWindow,
     "no se puede abrir la ventana: la plataforma gráfica «nowhere» que pide la opción -platform "
     "no está instalada"},
    {"WaylandOptionWithoutItsDisplay",
     {"DISPLAY={own}", "WAYLAND_DISPLAY={folder}/wayland-0"},
     {"-platform", "wayland"},
     Opens::NoWindow,
     "no se puede abrir la ventana: no hay pantalla Wayland en la que abrirla"},
};

// How long a start may take to show its window or end: it takes a fraction of a second; the
// margin is for a loaded machine and the sanitizers.
constexpr auto startBound = 30s;

std::string filledIn(std::string text, const faults::Setting& setting) {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{own}", setting.display},
                                      {"{gone}", gone},
                                      {"{folder}", setting.folder.path().string()}})
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    return text;
}

std::vector<std::string> filledIn(const std::vector<std::string>& texts,
                                  const faults::Setting& setting) {
    std::vector<std::string> filled;
    for (const std::string& text : texts) filled.push_back(filledIn(text, setting));
    return filled;
}

using StartCase = std::tuple<Start, Program>;
class StartOptions : public testing::TestWithParam<StartCase> {};

TEST_P(StartOptions, OpenTheWindowWhereTheySayOrSayWhyNot) {
    const auto& [start, program] = GetParam();
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X1987")) << "a server runs on " << gone;
    faults::Setting setting(program);
    setting.xServer.emplace(std::vector<std::string>{"-noreset"});
    setting.display = setting.xServer->display();
    faults::FaultyRun run(setting.folder.path(), setting.executable, {},
                          filledIn(start.environment, setting), filledIn(start.arguments, setting));
    if (start.opens == Opens::Window) {
        EXPECT_TRUE(faults::waitForWindow(setting.display, run.process(), startBound))
            << "no window on " << setting.display << "; said:\n"
            << run.errors();
        return;
    }
    const auto status = run.process().waitForExit(startBound);
    ASSERT_TRUE(status) << "neither a window nor an end; said:\n" << run.errors();
    EXPECT_EQ(processes::describe(*status), "exit status 1");
    const std::string errors = run.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(errors.rfind(std::string(program.name) + ": " + start.says, 0), 0u) << errors;
}

std::vector<StartCase> startCases() {
    std::vector<StartCase> cases;
    for (const Start& start : starts)
        for (const Program& program : programs) cases.emplace_back(start, program);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Programs, StartOptions, testing::ValuesIn(startCases()),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
