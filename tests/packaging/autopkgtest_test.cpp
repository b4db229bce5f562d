// The package's autopkgtests (debian/tests) pass on the package that scripts/package built:
// autopkgtest installs it with the tests' dependencies on a throwaway overlay of this
// machine's root and runs each test there, so that the machine stays as it was.

#include "build_facts.hpp"
#include "package.hpp"
#include "child_process.hpp"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

namespace packaging_test {
namespace {

TEST(Autopkgtest, EveryTestPassesOnTheInstalledPackage) {
    if (geteuid() != 0) GTEST_SKIP() << "the overlay and its mount namespace need root";
    ASSERT_FALSE(processes::findTool("autopkgtest").isEmpty())
        << "autopkgtest (scripts/deps --test)";
    const QStringList sources = QDir(packageDir()).entryList({"*.dsc"}, QDir::Files);
    ASSERT_EQ(sources.size(), 1);
    const QString deb = builtPackage(packageDir());
    ASSERT_FALSE(deb.isEmpty());
    const QString results = QString(kBuildDir) + "/autopkgtest";
    QDir(results).removeRecursively();

    const processes::Outcome ran =
        processes::run(QString(kSourceDir) + "/tests/packaging/autopkgtest_on_overlay",
                       {results, QDir(packageDir()).filePath(sources.front()), deb}, 1500000);
    EXPECT_EQ(ran.status, 0) << describe(ran).substr(0, 20000);

    QFile summary(results + "/summary");
    ASSERT_TRUE(summary.open(QIODevice::ReadOnly)) << "autopkgtest wrote no summary";
    const QString lines = QString::fromUtf8(summary.readAll()).simplified();
    EXPECT_EQ(lines, "command-line PASS (superficial) main-scenarios PASS");
}

}  // namespace
}  // namespace packaging_test
