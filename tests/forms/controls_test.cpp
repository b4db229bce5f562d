// Controls as the handlers and the user see them: properties by name, failed control calls,
// geometry from twips, fonts, and the names screen readers speak.

#include <QAccessible>
#include <QFontInfo>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <climits>

#include "form_driver.hpp"
#include "frame/qt/fonts.hpp"
#include "test_window.hpp"

namespace {

using frame::testing::FormDriver;

TEST(Controls, HandlesReachTheControlsByName) {
    FormDriver driver(forms_test::withLoad);
    auto& form = driver.form();
    form.textBox("EBdato").setText("12,5 ñ");
    EXPECT_EQ(form.textBox("EBdato").text(), "12,5 ñ");
    EXPECT_EQ(driver.text("EBdato"), "12,5 ñ");
    form.label("Ldato").setCaption("<b>Nuevo</b>");
    EXPECT_EQ(driver.caption("Ldato"), "<b>Nuevo</b>");
    EXPECT_EQ(driver.control<QLabel>("Ldato").textFormat(), Qt::PlainText);
    form.label("Loculta").setVisible(true);
    EXPECT_TRUE(driver.visible("Loculta"));
    form.commandButton("Bcuenta").setEnabled(false);
    EXPECT_FALSE(driver.enabled("Bcuenta"));
}

// A caption cut by its box shows whole in a tooltip on hover, and a button's on focus too; a
// caption that fits shows none.
TEST(Controls, ACutCaptionShowsWholeInATooltipOnHoverAndOnFocus) {
    FormDriver driver(forms_test::withLoad);
    auto& form = driver.form();
    auto hover = [&](const char* name) {
        QWidget& widget = driver.control<QWidget>(name);
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A tooltip once shown hides only after a while, so the captions that fit come first.
    EXPECT_EQ(hover("Ldato"), QString());
    EXPECT_EQ(hover("Bcuenta"), QString());
    const QString total = QStringLiteral("Suma = -3.4028235E+38 y más, mucho más");
    form.commandButton("Bcuenta").setCaption(total.toStdString());
    QFocusEvent tabbedTo(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&driver.control<QPushButton>("Bcuenta"), &tabbedTo);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), total);
    EXPECT_EQ(hover("Bcuenta"), total);
    form.label("Ldato").setCaption("Dato: " + total.toStdString());
    EXPECT_EQ(hover("Ldato"), QStringLiteral("Dato: ") + total);
}

struct FailedCall {
    const char* what;
    std::function<void(forms_test::TestWindow&)> call;
    const char* control;
    const char* property;
};

TEST(Controls, AnUnknownNameOrAWrongKindIsAFailedControlCall) {
    const std::vector<FailedCall> calls{
        {"unknown text box", [](auto& f) { f.textBox("EBnada").text(); }, "EBnada", "Text"},
        {"label as text box", [](auto& f) { f.textBox("Ldato").setText("x"); }, "Ldato", "Text"},
        {"box as label", [](auto& f) { f.label("EBdato").setCaption("x"); }, "EBdato", "Caption"},
        {"unknown visible", [](auto& f) { f.label("Lnada").setVisible(true); }, "Lnada", "Visible"},
        {"unknown enabled", [](auto& f) { f.commandButton("B").setEnabled(true); }, "B", "Enabled"},
        {"print on a button", [](auto& f) { f.pictureBox("Bcuenta").print({}, {}); }, "Bcuenta",
         "Print"},
    };
    for (const auto& call : calls) {
        FormDriver driver(forms_test::withLoad);
        driver.form().onFail = call.call;
        driver.click("Bfalla");
        ASSERT_EQ(driver.errors().size(), 1u) << call.what;
        const auto& error = driver.errors()[0].error;
        ASSERT_TRUE(error.has_value()) << call.what;
        EXPECT_EQ(error->kind(), frame::ErrorKind::ControlCall) << call.what;
        EXPECT_EQ(driver.errors()[0].message,
                  frame::RuntimeError::controlCall(call.control, call.property).what())
            << call.what;
        EXPECT_EQ(driver.form().trace.back(), "before") << call.what;
    }
}

// A fuzz run clicks millions of times; QTest stamps each click with an int that grows by the
// double-click interval, which the driver starts afresh before it can overflow.
TEST(Controls, TheDriversClicksOutlastTheTestToolsMouseClock) {
    FormDriver driver(forms_test::withLoad);
    QTest::lastMouseTimestamp = INT_MAX - 100;
    for (int click = 0; click < 3; ++click) driver.click("Bcuenta");
    EXPECT_EQ(driver.form().clicks, 3);
    EXPECT_GT(QTest::lastMouseTimestamp, 0);
}

TEST(Controls, GeometryComesFromTwipsAtFifteenAPixel) {
    FormDriver driver(forms_test::withLoad);
    EXPECT_EQ(driver.control("Bcuenta").geometry(), QRect(40, 88, 241, 49));
    EXPECT_EQ(driver.control("EBdato").geometry(), QRect(176, 32, 113, 37));
    EXPECT_EQ(driver.window().size(), QSize(426, 331));
}

TEST(Controls, StoredFontsAreSansSerif24AndTheRestTheDefault8) {
    FormDriver driver(forms_test::withLoad);
    const QFont stored = driver.control("Bcuenta").font();
    EXPECT_EQ(stored.pointSize(), 24);
    EXPECT_EQ(stored.weight(), QFont::Normal);
    EXPECT_FALSE(stored.italic() || stored.underline() || stored.strikeOut());
    EXPECT_EQ(QFontInfo(stored).styleHint(), QFont::SansSerif);
    EXPECT_EQ(driver.control("Ldato").font().pointSize(), 24);
    // The window stores no font: it and the controls without one use the default.
    EXPECT_EQ(driver.window().font().pointSize(), frame::defaultFontPoints);
    EXPECT_EQ(driver.control("EBdato").font().pointSize(), frame::defaultFontPoints);
    EXPECT_EQ(QFontInfo(stored).family(), QFontInfo(driver.window().font()).family());
    // The project installs the narrow sans-serif face the frame prefers.
    EXPECT_EQ(QFontInfo(stored).family(), "Liberation Sans");
}

TEST(Controls, WidgetsAreNamedAfterTheirControlsAndBoxesAfterTheirLabels) {
    FormDriver driver(forms_test::withLoad);
    for (const auto& entry : driver.form().widgets().controls)
        EXPECT_EQ(entry.widget->objectName().toStdString(), entry.name);
    EXPECT_EQ(driver.control<QLabel>("Ldato").buddy(), &driver.control("EBdato"));
    EXPECT_EQ(driver.control<QLabel>("Loculta").buddy(), nullptr);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&driver.control("EBdato"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), "Dato");
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(&driver.control("Bcuenta"));
    EXPECT_EQ(button->text(QAccessible::Name), "Cuenta");
}

TEST(Controls, NoButtonIsTheDefaultOrCancelButton) {
    FormDriver driver(forms_test::withLoad);
    for (auto name : {"Bcuenta", "Bfalla"}) {
        auto& button = driver.control<QPushButton>(name);
        EXPECT_FALSE(button.isDefault()) << name;
        EXPECT_FALSE(button.autoDefault()) << name;
    }
}

}  // namespace
