// acopio through its real window: values typed into EBvalor one at a time, a press of Bsuma
// after each, and what Lresultado shows after every press.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

#include "acopio/form1.hpp"
#include "form_driver.hpp"
#include "frame/qt/fonts.hpp"

namespace {

using frame::testing::FormDriver;

// One press of Bsuma: the text typed first (none: press again on the text as it stands), and
// the label as it must be after the press.
struct Press {
    std::optional<QString> typed;
    bool shown;
    QString caption;
};

constexpr const char* storedCaption = "Label2";

Press hidden(const char* typed) { return {typed, false, storedCaption}; }
Press shows(const char* typed, const char* caption) { return {typed, true, caption}; }
Press again(bool shown, const char* caption) { return {std::nullopt, shown, caption}; }

void pressAll(FormDriver<acopio::Form1>& driver, const std::vector<Press>& presses) {
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const Press& press = presses[i];
        if (press.typed) driver.type("EBvalor", *press.typed);
        driver.click("Bsuma");
        EXPECT_EQ(driver.visible("Lresultado"), press.shown) << "press " << i + 1;
        EXPECT_EQ(driver.caption("Lresultado"), press.caption) << "press " << i + 1;
        // The box is neither cleared nor changed.
        if (press.typed) {
            EXPECT_EQ(driver.text("EBvalor"), *press.typed) << "press " << i + 1;
        }
    }
}

struct Sequence {
    const char* name;
    std::vector<Press> presses;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class SumUntilZero : public ::testing::TestWithParam<Sequence> {};

TEST_P(SumUntilZero, ShowsTheTotalAtEveryZero) {
    FormDriver driver(acopio::project);
    pressAll(driver, GetParam().presses);
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_TRUE(driver.enabled("EBvalor"));
    EXPECT_TRUE(driver.enabled("Bsuma"));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SumUntilZero,
    ::testing::Values(
        Sequence{"zeroFirst", {shows("0", "Suma = 0")}},
        Sequence{"negativeZeroFirst", {shows("-0", "Suma = 0")}},
        Sequence{"zeroSpellings",
                 {hidden("5"), shows("0.0", "Suma = 5"), shows("2", "Suma = 5"),
                  shows("-0", "Suma = 7"), shows("000", "Suma = 7"), shows(" 0E+5 ", "Suma = 7")}},
        Sequence{"fiveAndSevenAndAHalf", {hidden("5"), hidden("7.5"), shows("0", "Suma = 12.5")}},
        Sequence{"negativesAdd", {hidden("5"), hidden("-8"), shows("0", "Suma = -3")}},
        Sequence{
            "repeatedZeros",
            {hidden("3"), shows("0", "Suma = 3"), again(true, "Suma = 3"), shows("0", "Suma = 3")}},
        // After a total is shown the label keeps it until the next 0.
        Sequence{"goesOnAfterShown",
                 {hidden("6"), shows("0", "Suma = 6"), shows("4", "Suma = 6"),
                  shows("0", "Suma = 10"), shows("-2.5", "Suma = 10"), shows("0", "Suma = 7.5")}},
        Sequence{"sameTextTwiceAddsTwice",
                 {hidden("5"), again(false, storedCaption), shows("0", "Suma = 10")}},
        // The total is a single: the 1 is lost in the rounding of 100000001.
        Sequence{"singleRounding",
                 {hidden("100000000"), hidden("1"), shows("0", "Suma = 100000000")}},
        Sequence{
            "tenTenths",
            {hidden("0.1"), again(false, storedCaption), again(false, storedCaption),
             again(false, storedCaption), again(false, storedCaption), again(false, storedCaption),
             again(false, storedCaption), again(false, storedCaption), again(false, storedCaption),
             again(false, storedCaption), shows("0", "Suma = 1.0000001")}},
        // 1E-50 is not 0, so it shows nothing, and it is too small to change the total.
        Sequence{"tinyIsNotZero",
                 {hidden("2"), hidden("1E-50"), hidden("-1E-50"), shows("0", "Suma = 2")}},
        Sequence{"tinyFirst", {hidden("1E-50"), shows("0", "Suma = 0")}},
        // Letters and the empty text count as 0; only the leading number of a text counts.
        Sequence{"lettersAndEmpty",
                 {hidden("4"), shows("abc", "Suma = 4"), shows("", "Suma = 4"),
                  shows("12abc", "Suma = 4"), shows("x", "Suma = 16"), shows("7,5", "Suma = 16"),
                  shows("-", "Suma = 23")}}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry that overflows the total: the error stops the press with the infinity in suma and
// the label as it was; a later 0 shows the infinity and raises nothing.
struct Overflowing {
    const char* name;
    std::vector<Press> before;  // presses that raise nothing
    const char* failing;        // the entry whose press raises the error
    float sumaAfter;
    const char* shownAtZero;
};

void PrintTo(const Overflowing& overflowing, std::ostream* out) { *out << overflowing.name; }

constexpr float infinity = std::numeric_limits<float>::infinity();

class TotalOverflow : public ::testing::TestWithParam<Overflowing> {};

TEST_P(TotalOverflow, RaisesTheFloatingPointErrorAndLeavesTheTotal) {
    const Overflowing& overflowing = GetParam();
    FormDriver driver(acopio::project);
    pressAll(driver, overflowing.before);
    ASSERT_TRUE(driver.errors().empty());
    const bool shownBefore = driver.visible("Lresultado");
    const QString captionBefore = driver.caption("Lresultado");

    driver.type("EBvalor", overflowing.failing);
    driver.click("Bsuma");
    ASSERT_EQ(driver.errors().size(), 1u);
    const frame::ReportedError& reported = driver.errors()[0];
    EXPECT_EQ(reported.program, "acopio");
    EXPECT_EQ(reported.message,
              "Desbordamiento de coma flotante: el resultado es demasiado grande.");
    ASSERT_TRUE(reported.error.has_value());
    EXPECT_EQ(reported.error->kind(), frame::ErrorKind::FloatingPoint);
    EXPECT_EQ(reported.error->cause(), frame::FloatCause::Overflow);
    EXPECT_EQ(driver.form().suma, overflowing.sumaAfter);
    EXPECT_EQ(driver.visible("Lresultado"), shownBefore);
    EXPECT_EQ(driver.caption("Lresultado"), captionBefore);
    EXPECT_EQ(driver.text("EBvalor"), overflowing.failing);

    driver.type("EBvalor", "0");
    driver.click("Bsuma");
    EXPECT_EQ(driver.errors().size(), 1u);
    EXPECT_TRUE(driver.visible("Lresultado"));
    EXPECT_EQ(driver.caption("Lresultado"), overflowing.shownAtZero);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TotalOverflow,
    ::testing::Values(
        Overflowing{"secondLargeEntry", {hidden("3E+38")}, "3E+38", infinity, "Suma = Infinito"},
        Overflowing{"negativeTotal", {hidden("-3E+38")}, "-3E+38", -infinity, "Suma = -Infinito"},
        Overflowing{"entryBeyondSingleRange", {}, "1E+39", infinity, "Suma = Infinito"},
        Overflowing{"afterATotalWasShown",
                    {hidden("5"), shows("0", "Suma = 5")},
                    "1E+39",
                    infinity,
                    "Suma = Infinito"},
        // Beyond the double range the entry is refused by the check before it is added.
        Overflowing{"entryBeyondDoubleRange", {hidden("2.5")}, "1E+400", 2.5f, "Suma = 2.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Acopio, AnInfiniteTotalTakesFurtherEntriesWithoutAnotherError) {
    FormDriver driver(acopio::project);
    driver.type("EBvalor", "1E+39");
    driver.click("Bsuma");
    ASSERT_EQ(driver.errors().size(), 1u);
    for (auto entry : {"5", "-3E+38"}) {
        driver.type("EBvalor", entry);
        driver.click("Bsuma");
    }
    EXPECT_EQ(driver.errors().size(), 1u);
    EXPECT_TRUE(std::isinf(driver.form().suma) && driver.form().suma > 0);
}

// Records every Show event of the result label, from before the window is built.
class ShowWatcher : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == "Lresultado") ++shows;
        return false;
    }
};

TEST(Acopio, OpensWithTheResultNeverShownAndTheFocusInTheBox) {
    ShowWatcher watcher;
    QApplication::instance()->installEventFilter(&watcher);
    FormDriver driver(acopio::project);
    QApplication::instance()->removeEventFilter(&watcher);

    EXPECT_EQ(watcher.shows, 0);
    EXPECT_FALSE(driver.visible("Lresultado"));
    EXPECT_TRUE(driver.visible("Label1"));
    EXPECT_EQ(driver.form().suma, 0.0f);
    EXPECT_FALSE(std::signbit(driver.form().suma));
    EXPECT_EQ(driver.window().windowTitle(), "Suma todos los valores entrados antes de un 0");
    EXPECT_EQ(driver.caption("Label1"), "Entre un valor");
    EXPECT_EQ(driver.caption("Bsuma"), "Suma");
    EXPECT_EQ(driver.text("EBvalor"), "");
    EXPECT_EQ(driver.focused(), &driver.control("EBvalor"));
}

TEST(Acopio, EveryControlHasItsOwnLargeFontAndTheWindowTheDefault) {
    FormDriver driver(acopio::project);
    EXPECT_EQ(driver.window().font().pointSize(), frame::defaultFontPoints);
    for (const auto& entry : driver.form().widgets().controls)
        EXPECT_EQ(entry.widget->font().pointSize(), 24) << entry.name;
}

}  // namespace
