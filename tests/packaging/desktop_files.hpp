#pragma once
// Reads what a desktop and a software centre read of each program: the desktop entry, with
// GLib's key-file parser, the one desktops use, and the AppStream metainfo with an XML reader.

#include <QString>

#include <map>
#include <string>

namespace packaging_test {

// The keys of a desktop entry file's [Desktop Entry] group with their values, translations
// as "Key[lang]"; throws when the file cannot be parsed or has no such group.
std::map<std::string, std::string> readDesktopEntry(const QString& path);

// The texts of the metainfo's single-text elements (id, name, summary, licences, launchable,
// icon, binary, screenshot image...), each under its element's name, "name[lang]" for a
// translation, and with the element's type attribute as "name(type)" too; throws when the file
// is not well-formed XML. Where an element comes more than once, the first counts.
std::map<std::string, std::string> readMetainfo(const QString& path);

}  // namespace packaging_test
