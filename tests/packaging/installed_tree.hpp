#pragma once
// Checks of an installed tree (a --prefix of cmake --install, or the usr folder of the
// unpacked package): the programs, their desktop entries, metainfo, manual pages and icons.

#include <QString>

#include <map>
#include <string>

namespace packaging_test {

// Expects, under prefix, every built program in bin with its version record, and for each a
// valid desktop entry, metainfo and manual pages in English and Spanish, and the icon at every
// size of the theme. Reports through GoogleTest.
void expectInstalledTree(const QString& prefix);

}  // namespace packaging_test
