// The life of a window: what it shows when it opens, Load before the first show, the focus,
// the keyboard, errors stopping a handler without losing the window.

#include <QFontInfo>
#include <QIcon>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include "form_driver.hpp"
#include "test_window.hpp"

namespace {

using forms_test::TestWindow;
using frame::testing::FormDriver;

// The description without Load drops only that binding, so Loculta, which Load would hide, is
// still visible here and the trace stays empty.
TEST(Lifecycle, WithoutLoadTheWindowShowsExactlyItsDescription) {
    FormDriver driver(forms_test::withoutLoad);
    EXPECT_EQ(driver.window().windowTitle(), "Ventana de prueba");
    EXPECT_EQ(driver.window().objectName(), "Form1");
    EXPECT_EQ(driver.caption("Ldato"), "Dato");
    EXPECT_EQ(driver.caption("Loculta"), "oculta");
    EXPECT_EQ(driver.text("EBdato"), "");
    for (auto name : {"Bcuenta", "EBdato", "Bfalla", "Loculta", "Ldato"}) {
        EXPECT_TRUE(driver.visible(name)) << name;
        EXPECT_TRUE(driver.enabled(name)) << name;
    }
    EXPECT_TRUE(driver.form().trace.empty());
}

TEST(Lifecycle, TheWindowShowsTheProgramsIconAtBothSizes) {
    FormDriver driver(forms_test::withLoad);
    const QIcon icon = driver.window().windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

// Comparing the whole trace shows that Load ran exactly once. The flag starts as true, so finding
// it false proves that the handler ran and saw the window not yet visible.
TEST(Lifecycle, LoadRunsOnceBeforeTheWindowIsShown) {
    FormDriver driver(forms_test::withLoad);
    EXPECT_EQ(driver.form().trace, std::vector<std::string>{"Load"});
    EXPECT_FALSE(driver.form().windowVisibleAtLoad);
    EXPECT_FALSE(driver.visible("Loculta"));
    // A widget also counts as not visible while its parent is unshown; isHidden tells that this
    // label itself was hidden.
    EXPECT_TRUE(driver.control("Loculta").isHidden());
}

// Ldato holds tab position 0 but takes no focus, so the focus opens in EBdato, at position 2.
TEST(Lifecycle, FocusOpensInTheFirstFocusableControlNotInTheLabel) {
    FormDriver driver(forms_test::withLoad);
    EXPECT_EQ(driver.focused(), &driver.control("EBdato"));
    EXPECT_EQ(driver.control("Ldato").focusPolicy(), Qt::NoFocus);
}

// The focusable controls are EBdato at 2, Bcuenta at 3 and Bfalla at 5. From EBdato, four Tabs
// reach Bcuenta and Bfalla, wrap round to EBdato and end in Bcuenta. The labels at 0 and 4 are
// passed over.
TEST(Lifecycle, TabFollowsTheTabPositionsBothWays) {
    FormDriver driver(forms_test::withLoad);
    EXPECT_EQ(driver.focusWalk(Qt::Key_Tab, 4),
              (std::vector<std::string>{"Bcuenta", "Bfalla", "EBdato", "Bcuenta"}));
    // This walk starts where the last one ended, in Bcuenta, so the first step back is EBdato and
    // the next wraps round to Bfalla.
    EXPECT_EQ(driver.focusWalk(Qt::Key_Backtab, 3),
              (std::vector<std::string>{"EBdato", "Bfalla", "Bcuenta"}));
}

TEST(Lifecycle, TypingAfterOpeningLandsInTheFirstBox) {
    FormDriver driver(forms_test::withLoad);
    // The keys go to whichever widget has the focus, not to the box by name, so this also fails if
    // the window opens with the focus elsewhere.
    QTest::keyClicks(driver.focused(), "42");
    EXPECT_EQ(driver.text("EBdato"), "42");
}

TEST(Lifecycle, EnterAndEscapeInATextBoxPressNothing) {
    FormDriver driver(forms_test::withLoad);
    driver.type("EBdato", "7");
    for (auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(&driver.control("EBdato"), key);
    EXPECT_EQ(driver.form().clicks, 0);
    EXPECT_EQ(driver.text("EBdato"), "7");
}

TEST(Lifecycle, AButtonIsPressedByTheMouseOrByTheKeyboardWithTheFocus) {
    FormDriver driver(forms_test::withLoad);
    driver.click("Bcuenta");
    driver.control("Bcuenta").setFocus();
    // Space, Enter and the keypad's Enter, as on every desktop.
    QTest::keyClick(&driver.control("Bcuenta"), Qt::Key_Space);
    QTest::keyClick(&driver.control("Bcuenta"), Qt::Key_Return);
    QTest::keyClick(&driver.control("Bcuenta"), Qt::Key_Enter, Qt::KeypadModifier);
    // One mouse click and three keys make four.
    EXPECT_EQ(driver.form().clicks, 4);
    // Enter with Control or Alt is some other command, not a press.
    QTest::keyClick(&driver.control("Bcuenta"), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&driver.control("Bcuenta"), Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(driver.form().clicks, 4);
}

// The box had the focus when the window opened, and the keys are sent straight to it, so it is its
// disabled state that has to refuse them.
TEST(Lifecycle, ADisabledButtonDeliversNoClickAndADisabledBoxTakesNoInput) {
    FormDriver driver(forms_test::withLoad);
    driver.form().commandButton("Bcuenta").setEnabled(false);
    driver.form().textBox("EBdato").setEnabled(false);
    driver.click("Bcuenta");
    QTest::keyClicks(&driver.control("EBdato"), "5");
    EXPECT_EQ(driver.form().clicks, 0);
    EXPECT_EQ(driver.text("EBdato"), "");
}

// The window opens at 426 by 331 pixels, so the test first grows it and then shrinks it until most
// controls lie outside. The size is polled because the window system may apply a resize only after
// events have run.
TEST(Lifecycle, ResizingTheWindowMovesAndResizesNoControl) {
    FormDriver driver(forms_test::withLoad);
    std::vector<QRect> before;
    for (const auto& entry : driver.form().widgets().controls)
        before.push_back(entry.widget->geometry());
    driver.window().resize(900, 700);
    QTRY_COMPARE(driver.window().size(), QSize(900, 700));
    driver.window().resize(100, 80);
    QTRY_COMPARE(driver.window().size(), QSize(100, 80));
    // The geometries were saved in the order of the controls list, so the same index means the
    // same control.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(driver.form().widgets().controls[i].widget->geometry(), before[i]);
}

// The exception leaves through Bfalla_Click between its two trace entries, so the trace ends in
// "before" and "after" is never added. Nothing is rolled back: the text set before the error
// remains.
TEST(Lifecycle, AnErrorStopsTheHandlerWhereRaisedAndTheWindowGoesOn) {
    FormDriver driver(forms_test::withLoad);
    driver.form().onFail = [](TestWindow& form) {
        form.textBox("EBdato").setText("cambiado");
        frame::raiseFloatingPoint(frame::FloatCause::DivisionByZero);
    };
    driver.click("Bfalla");
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_EQ(driver.errors()[0].message, "División por cero.");
    EXPECT_EQ(driver.errors()[0].program, "prueba");
    EXPECT_EQ(driver.form().trace.back(), "before");
    EXPECT_EQ(driver.text("EBdato"), "cambiado");  // what it changed before stays

    // The same window still delivers events after the error: the count goes from 0 to 1.
    driver.click("Bcuenta");
    EXPECT_EQ(driver.form().clicks, 1);
}

// A standard exception is not one of the frame's runtime errors, so the report carries a message
// but no error value. Only the presence of the exception's own text is checked, not the wording
// around it.
TEST(Lifecycle, AFailureOutsideTheRuntimeIsReportedTooNotACrash) {
    FormDriver driver(forms_test::withLoad);
    driver.form().onFail = [](TestWindow&) { throw std::length_error("demasiado"); };
    driver.click("Bfalla");
    ASSERT_EQ(driver.errors().size(), 1u);
    EXPECT_FALSE(driver.errors()[0].error.has_value());
    EXPECT_NE(driver.errors()[0].message.find("demasiado"), std::string::npos);
}

TEST(Lifecycle, WithoutAReporterTheErrorIsAMessageBoxTitledWithTheProgram) {
    FormDriver driver(forms_test::withLoad);
    driver.form().onFail = [](TestWindow&) { frame::raiseOverflow(); };
    // The box is modal and would hold up the click until answered, so the driver has to press its
    // button and note what it showed within the same call.
    const frame::testing::MessageBoxShown shown = driver.clickIntoMessageBox("Bfalla");
    EXPECT_EQ(shown.title, "prueba");
    EXPECT_EQ(shown.button, "Aceptar");
    EXPECT_EQ(shown.text, "Desbordamiento: el resultado no cabe en la variable.");
    EXPECT_TRUE(shown.overTheWindow);
    // The box must be gone afterwards, since a modal widget left open would block input to the
    // window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Qt's Spanish translation is a recommended package only: without it the box says the same.
TEST(Lifecycle, WithoutQtsTranslationTheBoxStillSaysAceptar) {
    // Only translators that are children of the application are found. The assertion comes before
    // any is removed, so a failure there leaves the application as it was.
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    ASSERT_FALSE(translators.isEmpty()) << "the tests' main loads Qt's translation";
    // Removing a translator does not delete it, so the pointers stay good for installing them
    // again. They go before the window opens, so nothing in it is built with the translation.
    for (QTranslator* translator : translators) QCoreApplication::removeTranslator(translator);
    FormDriver driver(forms_test::withLoad);
    driver.form().onFail = [](TestWindow&) { frame::raiseOverflow(); };
    const frame::testing::MessageBoxShown shown = driver.clickIntoMessageBox("Bfalla");
    // Translators belong to the whole application: without this, later tests in the same process
    // would run untranslated.
    for (QTranslator* translator : translators) QCoreApplication::installTranslator(translator);
    EXPECT_EQ(shown.button, "Aceptar");
}

}  // namespace
