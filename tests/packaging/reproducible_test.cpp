// Two builds of the same files give the same package, byte for byte: the second is built in
// another folder, at another time, and must not differ from the one the other tests check.

#include "build_facts.hpp"
#include "binary_reader.hpp"
#include "package.hpp"
#include "process.hpp"

#include <QDir>
#include <gtest/gtest.h>

namespace packaging_test {
namespace {

TEST(Reproducible, ASecondBuildElsewhereGivesTheSameBytes) {
    const QString again = QString(kBuildDir) + "/package-again";
    const Outcome built = run(QString(kSourceDir) + "/scripts/package", {again}, 1700000);
    ASSERT_EQ(built.status, 0) << describe(built).substr(0, 20000);

    const QStringList first = QDir(packageDir()).entryList({"*.deb"}, QDir::Files);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(QDir(again).entryList({"*.deb"}, QDir::Files), first);
    for (const QString& deb : first) {
        SCOPED_TRACE(deb.toStdString());
        const Bytes one = readFile(QDir(packageDir()).filePath(deb).toStdString());
        const Bytes two = readFile(QDir(again).filePath(deb).toStdString());
        EXPECT_FALSE(one.empty());
        EXPECT_TRUE(one == two) << "the two builds differ; compare them with diffoscope";
    }
}

}  // namespace
}  // namespace packaging_test
