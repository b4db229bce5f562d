// Long work's progress dialog on the frame's own test window (long_work.hpp): after a second
// it shows how far the work has come, titled with the program's name and in Spanish; Cancelar,
// Enter, Escape or closing the dialog stop the work, leave Loculta as it was and give the
// keyboard back to the window.

#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>

#include "long_work.hpp"

namespace {

using namespace forms_test;

TEST_F(LongWork, TheDialogShowsAfterASecondWithTheShareDoneAndCancelarStopsTheWork) {
    computeFourteen();
    typeLongRange();
    qint64 shownAfter = 0;
    int firstValue = -1;
    DuringPress press = during({
        {"the dialog shows", [&] { return dialogShown(driver); },
         [&] {
             shownAfter = press.sincePress();
             firstValue = progressDialog(driver)->value();
         }},
        {"the progress grows", [&] { return progressDialog(driver)->value() > firstValue; }, {}},
        {"Cancelar is clicked", [] { return true; },
         [&] { QTest::mouseClick(&cancelButton(driver), Qt::LeftButton); }},
    });
    press.press();

    ASSERT_TRUE(press.allDone()) << press.stuckAt();
    // A quick run shows nothing: the dialog waits for about a second of work.
    EXPECT_GE(shownAfter, 500);
    EXPECT_EQ(driver.caption("Loculta"), "14");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(progressDialog(driver), nullptr);
    expectTheWindowWorks();
}

TEST_F(LongWork, TheDialogIsTheProgramsAndSpeaksSpanish) {
    typeLongRange();
    QString title, line, button;
    int maximum = 0, value = -1;
    DuringPress press = during({
        {"the dialog shows", [&] { return dialogShown(driver); },
         [&] {
             QProgressDialog& dialog = *progressDialog(driver);
             title = dialog.windowTitle();
             line = dialog.labelText();
             button = cancelButton(driver).text();
             maximum = dialog.maximum();
             value = dialog.value();
             if (const char* dir = std::getenv("CINCO_PICTURES"))
                 dialog.grab().save(QString::fromLocal8Bit(dir) + "/progress.png");
             dialog.close();
         }},
    });
    press.press();

    ASSERT_TRUE(press.allDone()) << press.stuckAt();
    EXPECT_EQ(title, "prueba");
    EXPECT_EQ(line, "Calculando el resultado…");
    EXPECT_EQ(button, "Cancelar");
    // The share of 10^10 passes done after a second is above 0 and far below the whole.
    EXPECT_GT(maximum, 0);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, maximum / 2);
}

// Each way of stopping the work that the dialog offers.
struct CancelWay {
    const char* name;
    std::function<void(QProgressDialog&)> stop;
};

void PrintTo(const CancelWay& way, std::ostream* out) { *out << way.name; }

class LongWorkCancel : public LongWork, public ::testing::WithParamInterface<CancelWay> {};

TEST_P(LongWorkCancel, StopsTheWorkAndLeavesTheResultAsItWas) {
    computeFourteen();
    typeLongRange();
    DuringPress press = during({
        {"the dialog shows with the keyboard", [&] { return dialogHasTheKeyboard(driver); },
         [&] { GetParam().stop(*progressDialog(driver)); }},
    });
    press.press();

    ASSERT_TRUE(press.allDone()) << press.stuckAt();
    EXPECT_EQ(driver.caption("Loculta"), "14");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(progressDialog(driver), nullptr);
    EXPECT_TRUE(driver.window().isVisible());
    // The dialog had the keyboard, so the window takes it back, on the button pressed.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&driver.window()));
    EXPECT_EQ(driver.focused(), &driver.control("Bfalla"));
    expectTheWindowWorks();
}

void clickCancelar(QProgressDialog& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
}

// The dialog takes the keyboard when it shows; its one button answers Enter.
void pressEnter(QProgressDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
void pressEscape(QProgressDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }

INSTANTIATE_TEST_SUITE_P(
    Ways, LongWorkCancel,
    ::testing::Values(CancelWay{"clickCancelar", clickCancelar}, CancelWay{"enter", pressEnter},
                      CancelWay{"escape", pressEscape},
                      CancelWay{"closeTheDialog", [](QProgressDialog& dialog) { dialog.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
