// What accessibility clients may do to the controls, through the interfaces a client reaches:
// edits at any offset stay within the text and the box's limit, a text comes in as the box
// holds it, and every press of a button is one click over the window as it was then.

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "form_driver.hpp"
#include "frame/forms/text_box_contents.hpp"
#include "test_window.hpp"

namespace {

using forms_test::TestWindow;
using frame::testing::FormDriver;

QAccessibleInterface& accessibleOf(QWidget& widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
    if (found == nullptr) throw std::logic_error("no accessible interface");
    return *found;
}

QAccessibleEditableTextInterface& editable(QAccessibleInterface& box) {
    return *box.editableTextInterface();
}

// The offsets a client may send that lie outside "12345": before it, just past it, and far
// past it (where padding up to the offset would take gigabytes).
constexpr int offsets[] = {-1, 6, INT_MAX - 1};

struct OffsetCall {
    const char* call;
    std::function<void(QAccessibleInterface&, int)> make;
    const char* expected[3];  // the box's text after the call at each of the offsets
};

// clang-format off
const OffsetCall offsetCalls[] = {
    {"insertText", [](QAccessibleInterface& a, int o) { editable(a).insertText(o, "9"); },
     {"912345", "123459", "123459"}},
    {"deleteText from the offset", [](QAccessibleInterface& a, int o) { editable(a).deleteText(o, 2); },
     {"345", "12", "12"}},
    {"deleteText to the offset", [](QAccessibleInterface& a, int o) { editable(a).deleteText(3, o); },
     {"45", "123", "123"}},
    {"replaceText", [](QAccessibleInterface& a, int o) { editable(a).replaceText(o, o, "9"); },
     {"912345", "123459", "123459"}},
    {"setSelection, then a typed key", [](QAccessibleInterface& a, int o) {
         a.textInterface()->setSelection(0, 4, o);
         QTest::keyClick(a.object()->property("frameTestBox").value<QWidget*>(), Qt::Key_7); },
     {"75", "12347", "12347"}},
    {"setCursorPosition, then a typed key", [](QAccessibleInterface& a, int o) {
         a.textInterface()->setCursorPosition(o);
         QTest::keyClick(a.object()->property("frameTestBox").value<QWidget*>(), Qt::Key_7); },
     {"712345", "123457", "123457"}},
};
// clang-format on

TEST(AccessibleEditing, OffsetsOutsideTheTextAreHeldWithinIt) {
    for (const OffsetCall& call : offsetCalls) {
        for (std::size_t i = 0; i < std::size(offsets); ++i) {
            FormDriver<TestWindow> driver(forms_test::withLoad);
            auto& box = driver.control<QLineEdit>("EBdato");
            box.setProperty("frameTestBox", QVariant::fromValue<QWidget*>(&box));
            box.setFocus();
            driver.form().textBox("EBdato").setText("12345");
            QAccessibleInterface& accessible = accessibleOf(box);
            call.make(accessible, offsets[i]);
            EXPECT_EQ(box.text(), call.expected[i]) << call.call << " at " << offsets[i];
            EXPECT_EQ(accessible.textInterface()->text(0, offsets[i]),
                      offsets[i] < 0 ? QString() : box.text())
                << call.call << " at " << offsets[i];
        }
    }
}

TEST(AccessibleEditing, AnEditThatWouldNotFitIsRefusedWhole) {
    FormDriver<TestWindow> driver(forms_test::withLoad);
    auto& box = driver.control<QLineEdit>("EBdato");
    const QString nearlyFull(frame::textBoxLimit - 2, u'1');
    QAccessibleInterface& accessible = accessibleOf(box);
    accessible.setText(QAccessible::Value, nearlyFull);
    ASSERT_EQ(box.text(), nearlyFull);
    editable(accessible).insertText(0, "234");
    editable(accessible).replaceText(0, 1, "2345");
    accessible.setText(QAccessible::Value, QString(frame::textBoxLimit + 1, u'2'));
    EXPECT_EQ(box.text(), nearlyFull);
    editable(accessible).insertText(INT_MAX - 1, "23");
    EXPECT_EQ(box.text(), nearlyFull + "23");
}

// Ten presses in a row, the box changed between them, as a client that speaks fast does:
// ten clicks, each reading the text the box held when it came.
TEST(AccessibleEditing, EachPressIsOneClickOverTheTextOfItsMoment) {
    FormDriver<TestWindow> driver(forms_test::withLoad);
    std::vector<std::string> read;
    driver.form().onFail = [&](TestWindow& form) { read.push_back(form.textBox("EBdato").text()); };
    QAccessibleInterface& box = accessibleOf(driver.control("EBdato"));
    QAccessibleInterface& button = accessibleOf(driver.control("Bfalla"));
    ASSERT_EQ(button.role(), QAccessible::Button);
    EXPECT_EQ(button.text(QAccessible::Name), "Falla");
    ASSERT_TRUE(button.actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    std::vector<std::string> typed;
    for (int press = 0; press < 10; ++press) {
        typed.push_back(std::to_string(press));
        box.setText(QAccessible::Value, QString::fromStdString(typed.back()));
        button.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    box.setText(QAccessible::Value, "after");
    QTest::qWait(300);  // longer than any timer a click could wait on
    EXPECT_EQ(read, typed);

    // Presses alone, as fast as they come, each a click of its own once the client is answered.
    read.clear();
    for (int press = 0; press < 10; ++press)
        button.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return read.size() >= 10; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(read, std::vector<std::string>(10, "after"));
}

TEST(AccessibleEditing, ADisabledButtonOrBoxTakesNoPressOrEdit) {
    FormDriver<TestWindow> driver(forms_test::withLoad);
    driver.form().commandButton("Bcuenta").setEnabled(false);
    driver.form().textBox("EBdato").setEnabled(false);
    QAccessibleInterface& button = accessibleOf(driver.control("Bcuenta"));
    button.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    accessibleOf(driver.control("EBdato")).setText(QAccessible::Value, "5");
    EXPECT_EQ(driver.form().clicks, 0);
    EXPECT_EQ(driver.text("EBdato"), "");
}

}  // namespace
