// Each built program answers --help and --version before any window, refuses what it does not
// know in one line with status 2, and without a display says so in Spanish and ends with
// status 1 instead of aborting.

#include "build_facts.hpp"
#include "elf_sections.hpp"
#include "child_process.hpp"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>

namespace packaging_test {
namespace {

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The environment of a terminal with no graphical session at all.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(variable);
    }
    return environment;
}

std::string versionOfRecord(const BuiltProgram& program) {
    const auto entries = sectionStrings(program.executable, kVersionSection);
    if (!entries) return "";
    for (const std::string& entry : *entries) {
        if (entry.rfind("ProductVersion=", 0) == 0) return entry.substr(15);
    }
    return "";
}

TEST(CommandLine, VersionPrintsTheNameAndTheVersionOfTheRecord) {
    for (const BuiltProgram& program : kPrograms) {
        const std::string version = versionOfRecord(program);
        ASSERT_FALSE(version.empty()) << program.name << " has no ProductVersion";
        for (const char* option : {"--version", "-v"}) {
            SCOPED_TRACE(std::string(program.name) + " " + option);
            // Without a display too: the answer needs no window.
            const processes::Outcome ran =
                processes::run(program.executable, {option}, 20000, withoutDisplay());
            EXPECT_EQ(ran.status, 0) << describe(ran);
            EXPECT_EQ(ran.out, std::string(program.name) + " " + version + "\n");
            EXPECT_EQ(ran.err, "");
        }
    }
}

TEST(CommandLine, HelpIsAShortSpanishUsage) {
    for (const BuiltProgram& program : kPrograms) {
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(program.name) + " " + option);
            const processes::Outcome ran =
                processes::run(program.executable, {option}, 20000, withoutDisplay());
            EXPECT_EQ(ran.status, 0) << describe(ran);
            EXPECT_EQ(ran.out.rfind(std::string("Uso: ") + program.name + " [opción]\n", 0), 0u)
                << ran.out;
            for (const char* line : {"-h, --help", "-v, --version", "muestra esta ayuda",
                                     "punto decimal (1.5); una coma termina el número"}) {
                EXPECT_NE(ran.out.find(line), std::string::npos) << line;
            }
            EXPECT_LE(lineCount(ran.out), 12u);
            EXPECT_EQ(ran.err, "");
        }
    }
}

TEST(CommandLine, WhatItDoesNotKnowIsOneLineAndStatusTwo) {
    struct Case {
        QStringList arguments;
        const char* named;  // what the line must name
    };
    const Case cases[] = {
        {{"--colour"}, "opción desconocida: --colour"},
        {{"-x"}, "opción desconocida: -x"},
        {{"--version=2"}, "--version no lleva valor"},
        {{"-style"}, "falta el valor de -style"},
        {{"datos.txt"}, "no admite argumentos: datos.txt"},
        {{"-platform", "offscreen", "--nada"}, "opción desconocida: --nada"},
    };
    for (const BuiltProgram& program : kPrograms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(program.name) + " " + c.arguments.join(' ').toStdString());
            const processes::Outcome ran =
                processes::run(program.executable, c.arguments, 20000, withoutDisplay());
            EXPECT_EQ(ran.status, 2) << describe(ran);
            EXPECT_EQ(ran.out, "");
            EXPECT_EQ(lineCount(ran.err), 1u) << ran.err;
            EXPECT_EQ(ran.err.rfind(std::string(program.name) + ": ", 0), 0u) << ran.err;
            EXPECT_NE(ran.err.find(c.named), std::string::npos) << ran.err;
            EXPECT_NE(ran.err.find("--help"), std::string::npos) << ran.err;
        }
    }
}

// Each program started into `environment` ends with status 1 (-1 would be a crash or an
// abort), saying in one Spanish line `reason` and how to open it instead.
void expectNoWindow(const QProcessEnvironment& environment, const std::string& reason) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const processes::Outcome ran = processes::run(program.executable, {}, 20000, environment);
        EXPECT_EQ(ran.status, 1) << describe(ran);
        EXPECT_EQ(ran.out, "");
        EXPECT_EQ(ran.err, std::string(program.name) + ": " + reason +
                               "; ábralo desde una sesión gráfica o en una pantalla virtual: "
                               "xvfb-run " +
                               program.name + "\n");
    }
}

TEST(CommandLine, WithoutAnyDisplayOneSpanishLineAndStatusOne) {
    expectNoWindow(withoutDisplay(),
                   "no hay pantalla en la que abrir la ventana (DISPLAY y WAYLAND_DISPLAY están "
                   "vacías)");
}

TEST(CommandLine, ADisplayThatIsNotThereIsOneSpanishLineAndStatusOne) {
    // A display number with no server behind it: Qt's platform plugin fails to connect.
    const QString display = ":1987";
    ASSERT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X1987")) << "a server runs on "
                                                            << ":1987";
    QProcessEnvironment environment = withoutDisplay();
    environment.insert("DISPLAY", display);
    expectNoWindow(environment,
                   "no se puede abrir la ventana: no hay conexión con la pantalla «:1987»");
}

}  // namespace
}  // namespace packaging_test
