// Two builds of the same files give the same packages, byte for byte, the source package's
// tarballs and .dsc as well as the binary packages: the second is built in another folder, at
// another time, and must not differ from the one the other tests check. The first build ran the
// build-time tests; the second leaves them out (nocheck), which changes nothing it installs.

#include "build_facts.hpp"
#include "binary_reader.hpp"
#include "package.hpp"
#include "child_process.hpp"

#include <QDir>
#include <QThread>
#include <gtest/gtest.h>

namespace packaging_test {
namespace {

TEST(Reproducible, ASecondBuildElsewhereGivesTheSameBytes) {
    const QString again = QString(kBuildDir) + "/package-again";
    const QString options =
        "DEB_BUILD_OPTIONS=nocheck parallel=" + QString::number(QThread::idealThreadCount());
    const processes::Outcome built =
        processes::run("env",
                       {options, QString(kSourceDir) + "/scripts/package", "--clean",
                        "--uncommitted", again},
                       1700000);
    ASSERT_EQ(built.status, 0) << describe(built).substr(0, 20000);

    const QStringList made = {"*.deb", "*.dsc", "*.orig.tar.gz", "*.debian.tar.xz"};
    const QStringList first = QDir(packageDir()).entryList(made, QDir::Files);
    ASSERT_EQ(first.size(), 5) << first.join(' ').toStdString();
    EXPECT_EQ(QDir(again).entryList(made, QDir::Files), first);
    for (const QString& file : first) {
        SCOPED_TRACE(file.toStdString());
        const Bytes one = readFile(QDir(packageDir()).filePath(file).toStdString());
        const Bytes two = readFile(QDir(again).filePath(file).toStdString());
        EXPECT_FALSE(one.empty());
        EXPECT_TRUE(one == two) << "the two builds differ; compare them with diffoscope";
    }
}

}  // namespace
}  // namespace packaging_test
