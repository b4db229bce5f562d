// Each program's resource script compiles with the resource compiler for the platform whose
// executables carry a version record natively, and the compiled record holds the entries, the
// fixed part and the translation, with the icon as group 1.

#include "build_facts.hpp"
#include "elf_sections.hpp"
#include "ico_reader.hpp"
#include "child_process.hpp"
#include "res_file.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace packaging_test {
namespace {

const QString kWindres = "x86_64-w64-mingw32-windres";

// Compiles the script into a .res file in dir and reads it back.
std::vector<Resource> compile(const BuiltProgram& program, const QTemporaryDir& dir) {
    QStringList arguments = {"-i", program.resourceScript, "-o", dir.filePath("out.res"), "-O",
                             "res"};
    // Without the cross compiler's own preprocessor, the host's serves: the script needs only
    // comments removed.
    if (processes::findTool("x86_64-w64-mingw32-gcc").isEmpty())
        arguments.prepend("--preprocessor=cpp");
    const processes::Outcome outcome = processes::run(kWindres, arguments);
    // ASSERT cannot be used in a function that returns a value, so a failed compilation is
    // recorded here and the function goes on to read the output.
    EXPECT_EQ(outcome.status, 0) << describe(outcome);
    return readResFile(readFile(dir.filePath("out.res").toStdString()));
}

class ResourceScript : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip or a fatal failure in SetUp keeps the test's body from running, so compile is
        // reached only with the compiler found and a usable folder. GoogleTest makes a new fixture
        // for each test, and with it a new folder.
        if (processes::findTool(kWindres).isEmpty())
            GTEST_SKIP() << kWindres.toStdString() << " is not installed";
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

TEST_F(ResourceScript, FixedPartIsVersionOneOfAnApplication) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const std::vector<Resource> resources = compile(program, dir);
        // version points into resources, so the vector has to outlive it and stay unchanged.
        const Resource* version = findResource(resources, kResourceVersion, 1);
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->language, 0x0409);
        const VersionNode root = readVersionInfo(version->data);
        EXPECT_EQ(root.key, u"VS_VERSION_INFO");
        // The fixed part is 13 fields of 32 bits, 13 x 4 = 52 bytes. The size is asserted first
        // because the reads below take the fields strictly in order.
        ASSERT_EQ(root.value.size(), 52u);
        BinaryReader fixed(root.value);
        EXPECT_EQ(fixed.u32(), 0xFEEF04BDu);  // signature
        EXPECT_EQ(fixed.u32(), 0x00010000u);  // structure version
        // A version's four parts are packed two to a field, the higher one in the upper 16 bits:
        // 1.0 is 1 << 16 | 0 = 0x00010000, and the next field holds the last two parts.
        EXPECT_EQ(fixed.u32(), 0x00010000u);  // file version 1.0
        EXPECT_EQ(fixed.u32(), 0u);           //              .0.0
        EXPECT_EQ(fixed.u32(), 0x00010000u);  // product version 1.0
        EXPECT_EQ(fixed.u32(), 0u);           //                 .0.0
        // Read without a check, only to bring the reader to the next field.
        fixed.u32();                          // the mask of meaningful flags
        EXPECT_EQ(fixed.u32(), 0u);           // no flags
        EXPECT_EQ(fixed.u32(), 0x4u);         // VOS__WINDOWS32
        // Ten fields, 40 bytes, have now been read; the last 12 bytes, the subtype and the date,
        // are not checked.
        EXPECT_EQ(fixed.u32(), 0x1u);         // VFT_APP
    }
}

TEST_F(ResourceScript, StringBlockAndTranslationAreUsEnglishUnicode) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const std::vector<Resource> resources = compile(program, dir);
        const Resource* version = findResource(resources, kResourceVersion, 1);
        ASSERT_NE(version, nullptr);
        const VersionNode root = readVersionInfo(version->data);
        const VersionNode* strings = root.child(u"StringFileInfo");
        ASSERT_NE(strings, nullptr);
        // Exactly one block, so the strings exist in one language only and children[0] is there to
        // be read.
        ASSERT_EQ(strings->children.size(), 1u);
        const VersionNode& block = strings->children[0];
        // The key is the language and the code page in hexadecimal digits: 0409 is US English and
        // 04B0 is 1200, UTF-16.
        EXPECT_EQ(block.key, u"040904B0");

        // The strings are those of the program's own section, in the same order.
        std::vector<std::u16string> expected, found;
        for (const std::string& entry : expectedVersionStrings(program.name)) {
            expected.push_back(utf16(entry));
        }
        for (const VersionNode& value : block.children) {
            EXPECT_EQ(value.type, 1) << "a string value must be text";
            // Key and text are joined in the "key=value" form of the expected entries; text() has
            // already dropped the terminating NUL.
            found.push_back(value.key + u"=" + value.text());
        }
        // Comparing the whole vectors makes a missing, an extra and a misplaced entry fail alike.
        EXPECT_EQ(found, expected);

        const VersionNode* variables = root.child(u"VarFileInfo");
        ASSERT_NE(variables, nullptr);
        const VersionNode* translation = variables->child(u"Translation");
        ASSERT_NE(translation, nullptr);
        // The same pair as in the block's key, here as two 16-bit numbers with the low byte first:
        // 0x0409 is 09 04 and 0x04B0 is B0 04. Programs that read the record build the block's key
        // from it, so the two must agree.
        EXPECT_EQ(translation->value, (Bytes{0x09, 0x04, 0xB0, 0x04}));  // 0x0409, 1200
    }
}

TEST_F(ResourceScript, IconGroupOneHoldsTheThreeImagesOfTheIco) {
    const IcoFile ico = readIco(readFile(std::string(kIconDir) + "/" + kIconName + ".ico"));
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const std::vector<Resource> resources = compile(program, dir);
        const Resource* group = findResource(resources, kResourceGroupIcon, 1);
        ASSERT_NE(group, nullptr);
        BinaryReader reader(group->data);
        // The group opens like an .ico file: a reserved 0, the type 1 for icons, and the number of
        // images.
        EXPECT_EQ(reader.u16(), 0);
        EXPECT_EQ(reader.u16(), 1);
        ASSERT_EQ(reader.u16(), ico.entries.size());
        for (const IcoEntry& entry : ico.entries) {
            EXPECT_EQ(reader.u8(), entry.width);
            EXPECT_EQ(reader.u8(), entry.height);
            EXPECT_EQ(reader.u8(), entry.colourCount);
            // The reserved byte is passed over to keep the following reads in step.
            reader.u8();
            EXPECT_EQ(reader.u16(), entry.planes);
            EXPECT_EQ(reader.u16(), entry.bitCount);
            EXPECT_EQ(reader.u32(), entry.size);
            // Here the group departs from the .ico file: an entry ends with the number of an icon
            // resource, where the file has the offset of the image.
            const std::uint16_t id = reader.u16();
            const Resource* image = findResource(resources, kResourceIcon, id);
            ASSERT_NE(image, nullptr) << "icon image " << id;
            // entry is a reference into ico.entries, so the difference of the addresses is its
            // index, and with it that of its image. A loop over copies would break this.
            EXPECT_EQ(image->data, ico.images[&entry - ico.entries.data()]);
        }
    }
}

}  // namespace
}  // namespace packaging_test
