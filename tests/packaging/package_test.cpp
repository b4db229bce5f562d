// The Debian package: made by CPack from this build, it holds the programs, their desktop
// entries and the icons under /usr, declares the Qt 6 libraries it needs, and a program
// unpacked from it starts and keeps running on the offscreen platform.

#include "build_facts.hpp"
#include "installed_tree.hpp"
#include "process.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace packaging_test {
namespace {

class Package : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        if (findTool("dpkg-deb").isEmpty()) GTEST_SKIP() << "dpkg-deb is not installed";
        const Outcome made = run(kCPack, {"--config", QString(kBuildDir) + "/CPackConfig.cmake",
                                          "-G", "DEB", "-B", work.filePath("out")});
        ASSERT_EQ(made.status, 0) << describe(made);
        const QStringList debs = QDir(work.filePath("out")).entryList({"*.deb"}, QDir::Files);
        ASSERT_EQ(debs.size(), 1) << debs.join(" ").toStdString();
        deb = work.filePath("out/" + debs.front());
    }

    // Unpacks the package into root, as dpkg would install it on /.
    QString unpack() {
        const QString root = work.filePath("root");
        const Outcome unpacked = run("dpkg-deb", {"-x", deb, root});
        EXPECT_EQ(unpacked.status, 0) << describe(unpacked);
        return root;
    }

    QTemporaryDir work;
    QString deb;
};

TEST_F(Package, DeclaresTheQtLibrariesItNeeds) {
    const Outcome fields = run("dpkg-deb", {"-f", deb, "Package", "Depends"});
    ASSERT_EQ(fields.status, 0) << describe(fields);
    EXPECT_NE(fields.out.find("Package: cinco"), std::string::npos) << fields.out;
    for (const char* library : {"libqt6widgets6", "libqt6gui6", "libqt6core6"}) {
        EXPECT_NE(fields.out.find(library), std::string::npos) << library << " in " << fields.out;
    }
}

TEST_F(Package, HoldsProgramsDesktopEntriesAndIconsUnderUsr) {
    const QString root = unpack();
    expectInstalledTree(root + "/usr");
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        EXPECT_TRUE(relative.startsWith("usr/bin/") || relative.startsWith("usr/share/"))
            << relative.toStdString();
    }
}

TEST_F(Package, UnpackedProgramStartsAndKeepsRunning) {
    if (kPrograms.empty()) GTEST_SKIP() << "no program is built";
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
        // The program has no way to end by itself; still running when timeout stops it (124), it
        // has started and not crashed.
        const Outcome ran =
            run("timeout", {"3", root + "/usr/bin/" + program.name}, 20000, environment);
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
