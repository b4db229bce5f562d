#pragma once
// Checks of an installed tree (a --prefix of cmake --install, or the usr folder of the
// unpacked package): the programs, their desktop entries and the icons.

#include <QString>

#include <map>
#include <string>

namespace packaging_test {

// The keys of a desktop entry file's [Desktop Entry] group; throws when it has none.
std::map<std::string, std::string> readDesktopEntry(const QString& path);

// Expects, under prefix, every built program in bin with its version record, a valid desktop
// entry for each and the icons at 16 and 32 pixels. Reports through GoogleTest.
void expectInstalledTree(const QString& prefix);

}  // namespace packaging_test
