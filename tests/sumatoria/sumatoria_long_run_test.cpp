// sumatoria's long presses through the real window, beside the frame's own tests of long work
// (tests/forms/long_work*): the progress dialog is sumatoria's, and a press stopped by the
// user leaves EBsuma as it was, since the handler writes it only once the loop has ended.

#include <gtest/gtest.h>

#include <QTest>

#include "during_press.hpp"
#include "form_driver.hpp"
#include "sumatoria/form1.hpp"

namespace {

using frame::testing::cancelButton;
using frame::testing::dialogShown;
using frame::testing::DuringPress;
using frame::testing::progressDialog;
using Driver = frame::testing::FormDriver<sumatoria::Form1>;

TEST(SumatoriaLongRun, CancelarLeavesEBsumaAsItWasUnderTheProgramsDialog) {
    Driver driver(sumatoria::project);
    driver.type({{"EBa", "1"}, {"EBb", "3"}, {"EBx", "1"}});
    driver.click("Csuma");
    ASSERT_EQ(driver.text("EBsuma"), "14");
    // Far longer than any test waits: 10^10 passes of square roots.
    driver.type({{"EBa", "1"}, {"EBb", "1E+10"}, {"EBx", "0.25"}});
    QString title;
    DuringPress press(driver, "Csuma",
                      {{"the dialog shows", [&] { return dialogShown(driver); },
                        [&] {
                            title = progressDialog(driver)->windowTitle();
                            QTest::mouseClick(&cancelButton(driver), Qt::LeftButton);
                        }}});
    press.press();

    ASSERT_TRUE(press.allDone()) << press.stuckAt();
    EXPECT_EQ(title, "sumatoria");
    EXPECT_EQ(driver.text("EBsuma"), "14");
    EXPECT_TRUE(driver.errors().empty());
}

}  // namespace
