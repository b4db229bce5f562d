/*
 * Checks a tree of installed files against what the build and the program list say of each
 * program. expectInstalledTree takes the programs in turn: the executable and its version record,
 * then the desktop entry, the metainfo and the manual pages, and after the loop the icons they
 * share. The same name and Spanish comment are expected in several of these files, so files that
 * disagree with one another fail. An ASSERT leaves only the function it stands in: after a fatal
 * failure in a helper, the caller goes on with the next check.
 */
#include "installed_tree.hpp"

#include "build_facts.hpp"
#include "desktop_files.hpp"
#include "elf_sections.hpp"
#include "child_process.hpp"
#include "program_list.hpp"
#include "frame_icon_image.hpp"
#include "svg_icon.hpp"

#include "frame/resources/identity.hpp"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

namespace packaging_test {

namespace {

// What each program's desktop entry says of it, in Spanish: the comment its folder gives.
std::string commentOf(const std::string& program) {
    for (const frame::programs::Listed& listed : frame::programs::listed) {
        if (listed.name == program) return std::string(listed.comment);
    }
    // An unknown name throws, which ends the check; an empty text returned here would be compared
    // as if it were the expected comment.
    throw std::out_of_range("no program is named " + program);
}

// The name the program's window, desktop entry and metainfo share.
std::string desktopIdOf(const std::string& program) { return frame::desktopId(program); }

void expectDesktopEntry(const QString& path, const std::string& program) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo(path).isFile());
    const processes::Outcome validation = processes::run("desktop-file-validate", {path});
    // started is asserted before the status is looked at, so a missing tool is reported as that
    // and not as a bad desktop entry.
    ASSERT_TRUE(validation.started) << "desktop-file-validate is not installed";
    EXPECT_EQ(validation.status, 0) << describe(validation);
    // The status is not enough: the validator can print hints and warnings and still exit with 0.
    EXPECT_EQ(validation.out, "") << "hints or errors";

    const auto entry = readDesktopEntry(path);
    std::string name = program;
    // Only the first letter is raised: a program "abc" must be shown as "Abc". toupper is
    // undefined for negative values, which a plain char can hold, hence the cast to unsigned char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const std::map<std::string, std::string> expected = {
        {"Type", "Application"},
        {"Name", name},
        {"Comment[es]", commentOf(program)},
        {"Exec", program},
        {"TryExec", program},
        {"Icon", kIconName},
        {"Categories", "Education;Math;"},
        {"StartupWMClass", program},
    };
    for (const auto& [key, value] : expected) {
        // at() would throw for a missing key; the assertion names the key instead.
        ASSERT_TRUE(entry.count(key)) << "no " << key;
        EXPECT_EQ(entry.at(key), value) << key;
    }
    // English by default, each with its Spanish translation beside it.
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
        const std::string spanish = std::string(key) + "[es]";
        ASSERT_TRUE(entry.count(key) && entry.count(spanish)) << key;
        EXPECT_FALSE(entry.at(key).empty()) << key;
        EXPECT_NE(entry.at(key), entry.at(spanish)) << key << " is not in English";
    }
}

// The scalable icon draws the 32-pixel image exactly, one unit a pixel.
void expectScalableIcon(const QString& path) {
    SCOPED_TRACE(path.toStdString());
    QString problem;
    const QImage drawn = drawSvgIcon(path, problem);
    ASSERT_FALSE(drawn.isNull()) << problem.toStdString();
    const QImage original = frameIconImage(32);
    // The loops below use the size of drawn for both images, so a different size must stop the
    // check before pixels are read outside one of them.
    ASSERT_EQ(drawn.size(), original.size());
    const QImage expected = original.convertToFormat(QImage::Format_ARGB32);
    int mismatches = 0;
    // A fully transparent pixel still carries red, green and blue values that are not seen, so
    // there only the alpha has to agree: 0x00FFFFFF matches 0x00000000. Elsewhere all four
    // channels must be equal. Mismatches are counted, so a wrong image gives one failure and not
    // up to 1024.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(expected.pixel(x, y)) == 0 ? qAlpha(drawn.pixel(x, y)) != 0
                                                  : drawn.pixel(x, y) != expected.pixel(x, y))
                ++mismatches;
    EXPECT_EQ(mismatches, 0) << "pixels that differ from the 32-pixel image";
}

// Every size of the theme, each the 16 or 32 pixel image enlarged by a whole factor, and the
// scalable one.
void expectIcons(const QString& prefix) {
    // A fatal failure at one size leaves the function, so the later sizes and the scalable icon
    // then go unchecked.
    for (const int size : kIconSizes) {
        const QString path = QString("%1/share/icons/hicolor/%2x%2/apps/%3.png")
                                 .arg(prefix)
                                 .arg(size)
                                 .arg(kIconName);
        SCOPED_TRACE(path.toStdString());
        const QImage icon(path, "PNG");
        // A missing or unreadable file gives a null image, whose size is 0 by 0, so this
        // comparison catches that case too.
        ASSERT_EQ(icon.size(), QSize(size, size));
        // Multiples of 32 come from the 32-pixel image, other sizes from the 16-pixel one: 64 has
        // base 32 and factor 2, 48 has base 16 and factor 3.
        const int base = size % 32 == 0 ? 32 : 16;
        const QImage original = frameIconImage(base);
        ASSERT_FALSE(original.isNull());
        const int factor = size / base;
        // A size such as 24 would leave a remainder of 8 and stop here, as no whole factor leads
        // to it.
        ASSERT_EQ(size % base, 0);
        int mismatches = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Whole division maps each block of factor by factor pixels to one original pixel:
                // with factor 3, columns 0 to 2 read column 0 and columns 3 to 5 read column 1.
                // Smooth scaling would blend colours at the block edges and be counted.
                if (icon.pixel(x, y) != original.pixel(x / factor, y / factor)) ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << "not a sharp enlargement by " << factor;
    }
    expectScalableIcon(
        QString("%1/share/icons/hicolor/scalable/apps/%2.svg").arg(prefix, kIconName));
}

void expectMetainfo(const QString& path, const std::string& program) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo(path).isFile());
    // Without --no-net the result would depend on a connection, as the validator would try the
    // links in the file.
    const processes::Outcome validation =
        processes::run("appstreamcli", {"validate", "--no-net", "--pedantic", path});
    ASSERT_TRUE(validation.started) << "appstreamcli is not installed";
    EXPECT_EQ(validation.status, 0) << describe(validation);
    // Remarks of the level "I:" do not change the exit status, so they are looked for in the
    // output.
    EXPECT_EQ(validation.out.find("I:"), std::string::npos) << validation.out;
    const auto texts = readMetainfo(path);
    const std::string id = desktopIdOf(program);
    const std::map<std::string, std::string> expected = {
        {"id", id},
        {"launchable(desktop-id)", id + ".desktop"},
        {"binary", program},
        {"project_license", "MIT"},
        {"icon(stock)", kIconName},
        {"summary[es]", commentOf(program)},
    };
    for (const auto& [element, text] : expected) {
        ASSERT_TRUE(texts.count(element)) << "no " << element;
        EXPECT_EQ(texts.at(element), text) << element;
    }
    ASSERT_TRUE(texts.count("image"));
    // Only the end of the image's address is fixed. The slash makes the file name match as a
    // whole: for a program "abc", "xabc.png" fails.
    EXPECT_TRUE(
        QString::fromStdString(texts.at("image")).endsWith("/" + QString(program.c_str()) + ".png"))
        << texts.at("image");
}

// The manual page in English (man1) and in Spanish (es/man1), as man shows it, without a
// warning from the formatter.
void expectManualPages(const QString& prefix, const std::string& program) {
    for (const QString& folder : {QString("man1"), QString("es/man1")}) {
        QString path = QString("%1/share/man/%2/%3.1").arg(prefix, folder, program.c_str());
        if (!QFileInfo::exists(path)) path += ".gz";  // as the package compresses it
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFileInfo(path).isFile());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The width and the locale are fixed so that the output does not follow the terminal or
        // the language of whoever runs the tests.
        environment.insert("MANWIDTH", "80");
        environment.insert("LC_ALL", "C.UTF-8");
        const processes::Outcome shown =
            processes::run("man", {"--warnings", "-E", "UTF-8", "-l", path}, 60000, environment);
        ASSERT_TRUE(shown.started) << "man is not installed";
        EXPECT_EQ(shown.status, 0) << describe(shown);
        // The formatter's warnings go to standard error and need not change the status, so this
        // stream must be empty.
        EXPECT_EQ(shown.err, "");
        const bool spanish = folder.startsWith("es");
        // man fills the paragraphs to its width: the texts are looked for with one space
        // wherever it broke a line.
        const std::string text = QString::fromStdString(shown.out).simplified().toStdString();
        // commentOf gives Spanish text only, so on the English page the first part ends after the
        // dash and the description itself is not compared.
        for (const std::string& part :
             {program + " - " + (spanish ? commentOf(program) : ""),
              std::string(spanish ? "OPCIONES" : "OPTIONS"), std::string("-h, --help"),
              std::string("-v, --version"), std::string("xvfb-run ") + program,
              std::string(spanish ? "La coma no separa decimales: termina el número"
                                  : "A comma is not a decimal separator: it ends the number")}) {
            EXPECT_NE(text.find(part), std::string::npos) << part << " in:\n" << shown.out;
        }
    }
}
}  // namespace

void expectInstalledTree(const QString& prefix) {
    for (const BuiltProgram& program : kPrograms) {
        SCOPED_TRACE(program.name);
        const QFileInfo executable(prefix + "/bin/" + program.name);
        ASSERT_TRUE(executable.isFile() && executable.isExecutable())
            << executable.filePath().toStdString();
        // Stripping during installation removes sections from an executable, so the record is read
        // from the installed file.
        EXPECT_EQ(sectionStrings(executable.filePath(), kVersionSection),
                  expectedVersionEntries(program.name))
            << "the installed program lost its version record";
        const QString id = QString::fromStdString(desktopIdOf(program.name));
        expectDesktopEntry(prefix + "/share/applications/" + id + ".desktop", program.name);
        expectMetainfo(prefix + "/share/metainfo/" + id + ".metainfo.xml", program.name);
        expectManualPages(prefix, program.name);
    }
    expectIcons(prefix);
}

}  // namespace packaging_test
