#include "installed_tree.hpp"

#include "binary_reader.hpp"
#include "build_facts.hpp"
#include "elf_sections.hpp"
#include "process.hpp"

#include "frame/resources/icon.hpp"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace packaging_test {

namespace {

// What each program's desktop entry says of it, in Spanish.
const std::map<std::string, std::string> kComments = {
    {"cincoval", "Suma, promedio y mayores que 100 de cinco valores"},
    {"cimaval", "El mayor de cuatro valores"},
    {"sumatoria", "Sumatoria de i^(2x)/x"},
    {"contador", "Cuenta de 0 a 2000 de 5 en 5"},
    {"acopio", "Suma hasta un 0"},
};

void expectDesktopEntry(const QString& path, const std::string& program) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo(path).isFile());
    const Outcome validation = run("desktop-file-validate", {path});
    ASSERT_TRUE(validation.started) << "desktop-file-validate is not installed";
    EXPECT_EQ(validation.status, 0) << describe(validation);
    EXPECT_EQ(validation.out.find("error"), std::string::npos) << validation.out;

    const auto entry = readDesktopEntry(path);
    const std::map<std::string, std::string> expected = {
        {"Type", "Application"}, {"Name", program},   {"Comment", kComments.at(program)},
        {"Exec", program},       {"Icon", kIconName}, {"Categories", "Education;Math;"},
    };
    for (const auto& [key, value] : expected) {
        ASSERT_TRUE(entry.count(key)) << "no " << key;
        EXPECT_EQ(entry.at(key), value) << key;
    }
}

void expectIcon(const QString& prefix, int size) {
    const QString path =
        QString("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix).arg(size).arg(kIconName);
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo(path).isFile());
    const Bytes installed = readFile(path.toStdString());
    const auto png = frame::iconPng(size);
    EXPECT_TRUE(std::equal(installed.begin(), installed.end(), png.begin(), png.end()));
}

}  // namespace

std::map<std::string, std::string> readDesktopEntry(const QString& path) {
    std::ifstream file(path.toStdString());
    std::map<std::string, std::string> keys;
    bool inGroup = false, sawGroup = false;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inGroup = line == "[Desktop Entry]";
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const auto equals = line.find('=');
        if (inGroup && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (!sawGroup) throw std::runtime_error(path.toStdString() + " has no [Desktop Entry] group");
    return keys;
}

void expectInstalledTree(const QString& prefix) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const QFileInfo executable(prefix + "/bin/" + program.name);
        ASSERT_TRUE(executable.isFile() && executable.isExecutable())
            << executable.filePath().toStdString();
        EXPECT_EQ(sectionStrings(executable.filePath(), kVersionSection),
                  expectedVersionEntries(program.name))
            << "the installed program lost its version record";
        expectDesktopEntry(prefix + "/share/applications/" + program.name + ".desktop",
                           program.name);
    }
    expectIcon(prefix, 16);
    expectIcon(prefix, 32);
}

}  // namespace packaging_test
