// What every program's window says of itself alike, in tables over the programs: the names
// screen readers speak for its text boxes, and an error shown by the real message box over
// the window.

#include <gtest/gtest.h>

#include <QAccessible>

#include "programs.hpp"

namespace {

using programs_test::byName;
using programs_test::Entries;
using programs_test::programName;

// Each text box is named after the label beside it, not by a name of its own.
struct BoxNames {
    std::string program;
    Entries names;  // a box and the name screen readers speak for it
};

void PrintTo(const BoxNames& boxes, std::ostream* out) { *out << boxes.program; }

// A row for every program that has a text box.
const std::vector<BoxNames>& boxNamesTable() {
    static const std::vector<BoxNames> table{
        {"cincoval", {{"EBvalor", "valor 1:"}}},
        {"cimaval",
         {{"EBvalor1", "Valor1"},
          {"EBvalor2", "Valor2"},
          {"EBvalor3", "Valor3"},
          {"EBvalor4", "Valor4"},
          {"EBmayor", "Mayor"}}},
        {"sumatoria", {{"EBa", "a"}, {"EBb", "b"}, {"EBx", "x"}, {"EBsuma", "Sumatoria = "}}},
        {"acopio", {{"EBvalor", "Entre un valor"}}},
    };
    return table;
}

class TextBoxNames : public ::testing::TestWithParam<BoxNames> {};

TEST_P(TextBoxNames, AreTheCaptionsOfTheLabelsBesideThem) {
    const auto driver = byName(GetParam().program).open();
    for (const auto& [box, name] : GetParam().names) {
        EXPECT_EQ(driver->control(box).accessibleName(), "") << box;
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(&driver->control(box));
        ASSERT_NE(accessible, nullptr) << box;
        EXPECT_EQ(accessible->text(QAccessible::Name), name) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, TextBoxNames, ::testing::ValuesIn(boxNamesTable()),
                         [](const auto& info) { return programName(info); });

// An entry that raises an error, with the real message box in place, and an ordinary entry
// after it.
struct Failure {
    std::string program;
    Entries entries;
    std::string_view button, result;
    QString message;
    Entries ordinary;
    QString resultAfterwards;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.program; }

// A row for every program that can raise an error; programs_test::programsWithNoError()
// names the others.
const std::vector<Failure>& failureTable() {
    static const std::vector<Failure> table{
        // The stopped press counted the value, so the prompt after the next one names the third.
        {"cincoval",
         {{"EBvalor", "40000"}},
         "Bsumador",
         "LValor",
         "Desbordamiento: el resultado no cabe en la variable.",
         {{"EBvalor", "10"}},
         "Valor 3: "},
        {"sumatoria",
         {{"EBa", "1"}, {"EBb", "3"}, {"EBx", "0"}},
         "Csuma",
         "EBsuma",
         "División por cero.",
         {{"EBx", "1"}},
         "14"},
        {"acopio",
         {{"EBvalor", "1E+39"}},
         "Bsuma",
         "Lresultado",
         "Desbordamiento de coma flotante: el resultado es demasiado grande.",
         {{"EBvalor", "0"}},
         "Suma = Infinito"}};
    return table;
}

class ErrorMessage : public ::testing::TestWithParam<Failure> {};

// The box is titled with the program's name, over its window; once closed the window is
// still open, the result as it was, and the next ordinary entry gives its ordinary result.
TEST_P(ErrorMessage, ShowsTheMessageBoxOverTheWindowAndTheWindowGoesOn) {
    const Failure& failure = GetParam();
    const auto driver = byName(failure.program).open();
    driver->type(failure.entries);
    const QString resultBefore = driver->shown(failure.result);
    const frame::testing::MessageBoxShown shown = driver->clickIntoMessageBox(failure.button);
    EXPECT_EQ(shown.title.toStdString(), failure.program);
    EXPECT_EQ(shown.text, failure.message);
    EXPECT_TRUE(shown.overTheWindow);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(driver->window().isVisible());
    EXPECT_EQ(driver->shown(failure.result), resultBefore);

    driver->type(failure.ordinary);
    driver->click(failure.button);
    EXPECT_EQ(driver->shown(failure.result), failure.resultAfterwards);
    EXPECT_TRUE(driver->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, ErrorMessage, ::testing::ValuesIn(failureTable()),
                         [](const auto& info) { return programName(info); });

}  // namespace

namespace programs_test {

std::vector<std::string> boxNamesPrograms() { return programsOf(boxNamesTable()); }

std::vector<std::string> errorMessagePrograms() { return programsOf(failureTable()); }

const std::map<std::string, std::string>& programsWithNoError() {
    static const std::map<std::string, std::string> programs{
        {"cimaval", "every text has a numeric value, and the largest of four singles fits"},
        {"contador", "it reads no input, and its printout and sum always fit"},
    };
    return programs;
}

}  // namespace programs_test
