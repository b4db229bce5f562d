// The project's version and release date are written once, in CMakeLists.txt; the Debian
// changelog repeats them for the package and must agree: its latest entry is that upstream
// version with a Debian revision, dated on the day of the release.

#include "build_facts.hpp"
#include "child_process.hpp"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace packaging_test {
namespace {

std::string changelogField(const char* field) {
    const processes::Outcome parsed = processes::run(
        "dpkg-parsechangelog", {"-l", QString(kSourceDir) + "/debian/changelog", "-S", field});
    EXPECT_TRUE(parsed.started) << "dpkg-parsechangelog is not installed (dpkg-dev)";
    EXPECT_EQ(parsed.status, 0) << describe(parsed);
    return parsed.out.substr(0, parsed.out.find('\n'));
}

TEST(Changelog, LatestEntryIsTheProjectsVersionWithADebianRevision) {
    const std::string version = changelogField("Version");
    EXPECT_EQ(version.substr(0, version.rfind('-')), kProjectVersion) << version;
    EXPECT_NE(version.rfind('-'), std::string::npos) << version << " has no Debian revision";
}

TEST(Changelog, LatestEntryIsDatedOnTheReleaseDay) {
    const QDateTime date =
        QDateTime::fromSecsSinceEpoch(std::stoll(changelogField("Timestamp")), QTimeZone::utc());
    EXPECT_EQ(date.toString("yyyy-MM-dd").toStdString(), kReleaseDate);
}

}  // namespace
}  // namespace packaging_test
