// The Debian package that scripts/package built from debian/: lintian finds nothing to report,
// it declares what the programs need, it holds the programs with their desktop files, manual
// pages and icons under /usr, and a program unpacked from it answers and starts.

#include "build_facts.hpp"
#include "installed_tree.hpp"
#include "package.hpp"
#include "child_process.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace packaging_test {
namespace {

class Package : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        deb = builtPackage(packageDir());
        ASSERT_FALSE(deb.isEmpty()) << "no cinco_*.deb in " << packageDir().toStdString();
    }

    // Unpacks the package into root, as dpkg would install it on /.
    QString unpack() {
        const QString root = work.filePath("root");
        const processes::Outcome unpacked = processes::run("dpkg-deb", {"-x", deb, root});
        EXPECT_EQ(unpacked.status, 0) << describe(unpacked);
        return root;
    }

    QTemporaryDir work;
    QString deb;
};

TEST_F(Package, LintianPedanticReportsNothing) {
    const QStringList changes = QDir(packageDir()).entryList({"*.changes"}, QDir::Files);
    ASSERT_EQ(changes.size(), 1);
    const processes::Outcome lintian =
        processes::run("lintian",
                       {"--pedantic", "--display-info", "--display-experimental",
                        QDir(packageDir()).filePath(changes.front())},
                       600000);
    ASSERT_TRUE(lintian.started) << "lintian is not installed";
    EXPECT_EQ(lintian.status, 0) << describe(lintian);
    // Every tag is a line "E: ", "W: ", "I: ", "P: " or "X: "; overridden ones are not shown.
    std::istringstream lines(lintian.out + lintian.err);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_FALSE(line.size() > 2 && line[1] == ':' &&
                     std::string("EWIPX").find(line[0]) != std::string::npos)
            << line;
    }
}

TEST_F(Package, DeclaresWhatTheProgramsNeed) {
    const processes::Outcome fields =
        processes::run("dpkg-deb", {"-f", deb, "Package", "Depends", "Recommends"});
    ASSERT_EQ(fields.status, 0) << describe(fields);
    EXPECT_NE(fields.out.find("Package: cinco\n"), std::string::npos) << fields.out;
    for (const char* what : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "fonts-liberation2",
                             "Recommends: qt6-translations-l10n, qt6-wayland"}) {
        EXPECT_NE(fields.out.find(what), std::string::npos) << what << " in " << fields.out;
    }
}

// Removing the package leaves nothing behind when dpkg alone puts its files in place: no
// maintainer script makes files of its own, and no configuration file stays after removal.
TEST_F(Package, HasOnlyTheFilesDpkgRemovesAgain) {
    const processes::Outcome control =
        processes::run("sh", {"-c", "dpkg-deb --ctrl-tarfile \"$0\" | tar -t", deb});
    ASSERT_EQ(control.status, 0) << describe(control);
    EXPECT_EQ(control.out, "./\n./control\n./md5sums\n");
}

TEST_F(Package, VersionIsTheProjectsWithTheFirstDebianRevision) {
    const processes::Outcome version = processes::run("dpkg-deb", {"-f", deb, "Version"});
    ASSERT_EQ(version.status, 0) << describe(version);
    EXPECT_EQ(version.out, std::string(kProjectVersion) + "-1\n")
        << "debian/changelog and the project's version in CMakeLists.txt disagree";
}

TEST_F(Package, HoldsEverythingUnderUsr) {
    const QString root = unpack();
    expectInstalledTree(root + "/usr");
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        EXPECT_TRUE(relative.startsWith("usr/bin/") || relative.startsWith("usr/share/"))
            << relative.toStdString();
    }
    for (const char* file :
         {"usr/share/doc/cinco/copyright", "usr/share/doc/cinco/changelog.Debian.gz"}) {
        EXPECT_TRUE(QFile::exists(root + "/" + file)) << file;
    }
}

// What dpkg-buildflags' hardening leaves in an executable: position independence, read-only
// relocations bound at start, and the stack protector's check.
TEST_F(Package, ProgramsAreHardened) {
    const QString root = unpack();
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const processes::Outcome elf = processes::run(
            "readelf", {"-W", "-h", "-l", "-d", "--dyn-syms", root + "/usr/bin/" + program.name});
        ASSERT_EQ(elf.status, 0) << describe(elf);
        for (const char* mark :
             {"DYN (Position-Independent Executable file)", "GNU_RELRO",
              "(FLAGS)              BIND_NOW", "Flags: NOW PIE", "UND __stack_chk_fail"}) {
            EXPECT_NE(elf.out.find(mark), std::string::npos) << mark;
        }
    }
}

TEST_F(Package, UnpackedProgramAnswersAndStarts) {
    const QString root = unpack();
    QDir(work.path()).mkdir("runtime");
    QFile::setPermissions(work.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", work.filePath("runtime"));
    environment.remove("LD_LIBRARY_PATH");

    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const QString executable = root + "/usr/bin/" + program.name;
        const processes::Outcome version =
            processes::run(executable, {"--version"}, 20000, environment);
        EXPECT_EQ(version.status, 0) << describe(version);
        EXPECT_EQ(version.out.rfind(std::string(program.name) + " ", 0), 0u) << version.out;
        // The program has no way to end by itself; still running when timeout stops it (124), it
        // has started and not crashed.
        const processes::Outcome ran =
            processes::run("timeout", {"3", executable}, 20000, environment);
        EXPECT_EQ(ran.status, 124) << describe(ran);
        std::string err = ran.err;
        std::transform(err.begin(), err.end(), err.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const char* word : {"fail", "error", "cannot", "could not", "abort"}) {
            EXPECT_EQ(err.find(word), std::string::npos) << word << " in: " << ran.err;
        }
    }
}

}  // namespace
}  // namespace packaging_test
