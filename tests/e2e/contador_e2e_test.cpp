// What only the desktop has, beside contador's scenarios from the shared table: the printout
// read line by line through the text interface, as screen readers read text.

#include <gtest/gtest.h>

#include <sstream>

#include "program.hpp"

namespace {

// The lines of one printout, each with its end of line.
std::vector<std::string> printoutLines() {
    std::vector<std::string> lines;
    std::ostringstream line;
    for (int value = 0; value <= 2000; value += 5) {
        line << ' ' << value << ' ';
        if ((value + 5) % 100 == 0) {
            lines.push_back(line.str() + "\n");
            line.str("");
        }
    }
    lines.push_back(line.str() + "\n");
    lines.push_back("suma =  401000 \n");
    return lines;
}

TEST(Contador, ThePrintoutReadsLineByLine) {
    e2e::Program program(CINCO_E2E_PROGRAM, "Form1");
    const e2e::Node picture = program.find(ATSPI_ROLE_IMAGE, "Resultados");
    program.click(program.button("Genera Valores"));
    program.click(program.button("Genera Valores"));
    std::vector<std::string> expected = printoutLines();
    const std::vector<std::string> once = expected;
    expected.insert(expected.end(), once.begin(), once.end());
    std::string whole;
    for (const std::string& line : expected) whole += line;
    ASSERT_TRUE(program.eventually(e2e::textIs(picture, whole)));

    int offset = 0;
    for (const std::string& line : expected) {
        EXPECT_EQ(picture.lineAt(offset), line) << "at offset " << offset;
        EXPECT_EQ(picture.lineAt(offset + static_cast<int>(line.size()) - 1), line);
        offset += static_cast<int>(line.size());
    }
    EXPECT_EQ(picture.description(), "");
}

}  // namespace
