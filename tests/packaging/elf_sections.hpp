#pragma once
// Reads an executable's sections through readelf, the standard tool a user would run.

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace packaging_test {

// The strings of a section as `readelf -p` prints them, one entry a line; nullopt when
// readelf fails or the executable has no such section.
std::optional<std::vector<std::string>> sectionStrings(const QString& executable,
                                                       const std::string& section);

// The flags column of the section in `readelf -S -W` ("A" allocated, "W" writable, ...);
// nullopt when there is no such section.
std::optional<std::string> sectionFlags(const QString& executable, const std::string& section);

// The string entries of every program's version record, "Key=value", in their order.
std::vector<std::string> expectedVersionStrings(const std::string& program);

// All entries of the record as its section holds them: the strings, then the fixed part and
// the language and code page.
std::vector<std::string> expectedVersionEntries(const std::string& program);

}  // namespace packaging_test
