/*
 * Looks up one section of an ELF file by name through libelf and returns its strings or its flags,
 * and builds the lists that a version record is compared with. Each query opens the file anew and
 * closes it on return, so nothing is shared between calls. A file that cannot be opened, is not
 * ELF or lacks the section gives nullopt, not an exception.
 */
#include "elf_sections.hpp"

#include <gelf.h>
#include <libelf.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace packaging_test {
namespace {

// One open ELF file, closed with its descriptor.
class ElfFile {
public:
    explicit ElfFile(const QString& path)
        : fd_(open(QFile::encodeName(path).constData(), O_RDONLY)) {
        // libelf requires elf_version() before elf_begin(). On failure elf_ stays null, which
        // section() takes as "not found".
        if (elf_version(EV_CURRENT) == EV_NONE || fd_ < 0) return;
        elf_ = elf_begin(fd_, ELF_C_READ, nullptr);
    }
    // The ELF handle ends before the descriptor it reads from is closed.
    ~ElfFile() {
        if (elf_) elf_end(elf_);
        if (fd_ >= 0) close(fd_);
    }
    // A copy would end the same handle and close the same descriptor twice.
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    // The section of that name with its header, or nullptr.
    Elf_Scn* section(const std::string& name, GElf_Shdr& header) const {
        // Section headers hold only offsets of their names, so the index of the string table that
        // resolves them is needed first. The kind check turns away archives and plain data, which
        // elf_begin() also accepts.
        std::size_t names = 0;
        if (!elf_ || elf_kind(elf_) != ELF_K_ELF || elf_getshdrstrndx(elf_, &names) != 0)
            return nullptr;
        for (Elf_Scn* scn = elf_nextscn(elf_, nullptr); scn; scn = elf_nextscn(elf_, scn)) {
            if (!gelf_getshdr(scn, &header)) return nullptr;
            const char* found = elf_strptr(elf_, names, header.sh_name);
            if (found && name == found) return scn;
        }
        return nullptr;
    }

private:
    int fd_;
    Elf* elf_ = nullptr;
};

}  // namespace

std::optional<std::vector<std::string>> sectionStrings(const QString& executable,
                                                       const std::string& section) {
    const ElfFile file(executable);
    // Left unset when the lookup fails, so scn must be tested before any field is read.
    GElf_Shdr header;
    Elf_Scn* scn = file.section(section, header);
    // A NOBITS section, such as .bss, occupies no bytes in the file and so has no strings to give.
    if (!scn || header.sh_type == SHT_NOBITS) return std::nullopt;
    std::string bytes;
    // libelf may hand out a section in several blocks; they are joined before splitting so that no
    // string is cut at a block's edge.
    for (Elf_Data* data = elf_getdata(scn, nullptr); data; data = elf_getdata(scn, data))
        bytes.append(static_cast<const char*>(data->d_buf), data->d_size);
    // The entries follow one another, each ended by a NUL.
    std::vector<std::string> strings;
    // Empty strings are skipped and a last one without its NUL is kept: "A\0\0B" gives "A" and
    // "B".
    for (std::size_t start = 0, end; start < bytes.size(); start = end + 1) {
        end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        if (end > start) strings.push_back(bytes.substr(start, end - start));
    }
    return strings;
}

std::optional<std::string> sectionFlags(const QString& executable, const std::string& section) {
    const ElfFile file(executable);
    GElf_Shdr header;
    if (!file.section(section, header)) return std::nullopt;
    // Letters are added in the fixed order W, A, X. A section with none of these flags gives an
    // empty string, distinct from the nullopt of an absent one.
    std::string flags;
    if (header.sh_flags & SHF_WRITE) flags += 'W';
    if (header.sh_flags & SHF_ALLOC) flags += 'A';
    if (header.sh_flags & SHF_EXECINSTR) flags += 'X';
    return flags;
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
