// cmake --install puts the programs, their desktop entries, metainfo, manual pages and icons
// where a desktop finds them, under whatever prefix it is given.

#include "build_facts.hpp"
#include "installed_tree.hpp"
#include "child_process.hpp"

#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace packaging_test {
namespace {

TEST(Install, PutsProgramsDesktopEntriesAndIconsUnderThePrefix) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const processes::Outcome install =
        processes::run(kCMake, {"--install", kBuildDir, "--prefix", prefix.path()});
    ASSERT_EQ(install.status, 0) << describe(install);
    expectInstalledTree(prefix.path());
}

TEST(Install, InstallsNothingOutsideBinAndShare) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const processes::Outcome install =
        processes::run(kCMake, {"--install", kBuildDir, "--prefix", prefix.path()});
    ASSERT_EQ(install.status, 0) << describe(install);
    for (QDirIterator it(prefix.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString relative = QDir(prefix.path()).relativeFilePath(it.next());
        EXPECT_TRUE(relative.startsWith("bin/") || relative.startsWith("share/"))
            << relative.toStdString();
    }
}

}  // namespace
}  // namespace packaging_test
