#pragma once
// Where the package tests find what scripts/package built for them.

#include "build_facts.hpp"

#include <QDir>
#include <QString>

namespace packaging_test {

// The folder of the package build that the tests share (ctest's package_build).
inline QString packageDir() { return QString(kBuildDir) + "/package"; }

// The path of the cinco_*.deb in folder, or an empty string when there is none.
inline QString builtPackage(const QString& folder) {
    const QStringList debs = QDir(folder).entryList({"cinco_*.deb"}, QDir::Files);
    return debs.size() == 1 ? QDir(folder).filePath(debs.front()) : QString();
}

}  // namespace packaging_test
