#include "elf_sections.hpp"

#include "process.hpp"

#include <regex>
#include <sstream>

namespace packaging_test {

std::optional<std::vector<std::string>> sectionStrings(const QString& executable,
                                                       const std::string& section) {
    const Outcome outcome =
        run("readelf", {"-W", "-p", QString::fromStdString(section), executable});
    if (outcome.status != 0 || outcome.out.find("String dump of section") == std::string::npos) {
        return std::nullopt;
    }
    // Each string is printed as "  [offset]  text".
    static const std::regex line(R"(^\s*\[\s*[0-9a-f]+\]  (.*)$)");
    std::vector<std::string> strings;
    std::istringstream lines(outcome.out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line)) strings.push_back(match[1]);
    }
    return strings;
}

std::optional<std::string> sectionFlags(const QString& executable, const std::string& section) {
    const Outcome outcome = run("readelf", {"-W", "-S", executable});
    if (outcome.status != 0) return std::nullopt;
    // "[Nr] Name Type Address Off Size ES Flg Lk Inf Al"; the flags follow the entry size.
    static const std::regex row(R"(^\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+[0-9a-f]+\s+)"
                                R"([0-9a-f]+\s+[0-9a-f]+\s+([A-Za-z]*)\s+\d+\s+\d+\s+\d+\s*$)");
    std::istringstream lines(outcome.out);
    for (std::string text; std::getline(lines, text);) {
        std::smatch match;
        if (std::regex_match(text, match, row) && match[1] == section) return match[2];
    }
    return std::nullopt;
}

std::vector<std::string> expectedVersionStrings(const std::string& program) {
    return {
        "ProductName=" + program,
        "FileVersion=1.00",
        "ProductVersion=1.00",
        "InternalName=" + program,
        "OriginalFilename=" + program + ".exe",
    };
}

std::vector<std::string> expectedVersionEntries(const std::string& program) {
    std::vector<std::string> entries = expectedVersionStrings(program);
    entries.insert(entries.end(), {
                                      "FixedFileVersion=1.0.0.0",
                                      "FixedProductVersion=1.0.0.0",
                                      "FileFlags=0x0",
                                      "FileOS=0x4 VOS__WINDOWS32",
                                      "FileType=0x1 VFT_APP",
                                      "StringBlock=040904B0",
                                      "Translation=0x0409 1200",
                                  });
    return entries;
}

}  // namespace packaging_test
