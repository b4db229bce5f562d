// Every built program carries its version record in a read-only section of its own, and
// readelf prints it one entry a line.

#include "build_facts.hpp"
#include "elf_sections.hpp"

#include <gtest/gtest.h>

namespace packaging_test {
namespace {

TEST(VersionSection, ReadelfPrintsEveryEntryOfEachProgram) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const auto entries = sectionStrings(program.executable, kVersionSection);
        ASSERT_TRUE(entries.has_value()) << "no section " << kVersionSection;
        EXPECT_EQ(*entries, expectedVersionEntries(program.name));
    }
}

TEST(VersionSection, IsLoadedButNotWritable) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const auto flags = sectionFlags(program.executable, kVersionSection);
        ASSERT_TRUE(flags.has_value()) << "no section " << kVersionSection;
        EXPECT_NE(flags->find('A'), std::string::npos) << "flags " << *flags;
        EXPECT_EQ(flags->find('W'), std::string::npos) << "flags " << *flags;
        EXPECT_EQ(flags->find('X'), std::string::npos) << "flags " << *flags;
    }
}

// The reader itself must tell a missing section from an empty one, or the tests above could
// pass on an executable that carries nothing.
TEST(VersionSection, ReaderFindsNoRecordWhereThereIsNone) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        EXPECT_FALSE(sectionStrings(program.executable, ".no_such_section").has_value());
        EXPECT_FALSE(sectionFlags(program.executable, ".no_such_section").has_value());
        const auto text = sectionFlags(program.executable, ".text");
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find('X'), std::string::npos);
    }
}

}  // namespace
}  // namespace packaging_test
