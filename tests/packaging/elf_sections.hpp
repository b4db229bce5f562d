#pragma once
// Reads an executable's sections with libelf: a section's bytes and its header's flags.

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace packaging_test {

// The NUL-ended strings a section holds, in their order (what `readelf -p` prints one a
// line); nullopt when the file is no ELF file or has no such section.
std::optional<std::vector<std::string>> sectionStrings(const QString& executable,
                                                       const std::string& section);

// The section's flags as readelf shows them: "W" writable, "A" allocated, "X" executable;
// nullopt when there is no such section.
std::optional<std::string> sectionFlags(const QString& executable, const std::string& section);

// The string entries of every program's version record, "Key=value", in their order.
std::vector<std::string> expectedVersionStrings(const std::string& program);

// All entries of the record as its section holds them: the strings, then the fixed part and
// the language and code page.
std::vector<std::string> expectedVersionEntries(const std::string& program);

}  // namespace packaging_test
