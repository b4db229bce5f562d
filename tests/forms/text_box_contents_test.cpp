// What a text box holds, whichever way a text comes in: pasted with Ctrl+V, set by the
// program, set by an accessibility client. Line breaks and byte-order marks are taken out,
// and a text longer than the box's limit is refused whole, the box keeping what it held; the
// pages hold the same rule (tests/scenarios).

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "form_driver.hpp"
#include "frame/forms/text_box_contents.hpp"
#include "frame/runtime/number_text.hpp"
#include "test_window.hpp"

namespace {

using forms_test::TestWindow;
using frame::testing::FormDriver;

const QString full(frame::textBoxLimit, u'0');

struct Entry {
    const char* how;
    std::function<void(FormDriver<TestWindow>&, const QString&)> enter;
};

const Entry entries[] = {
    {"pasted",
     [](FormDriver<TestWindow>& driver, const QString& text) {
         auto& box = driver.control<QLineEdit>("EBdato");
         box.setFocus();
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
     }},
    {"set by the program",
     [](FormDriver<TestWindow>& driver, const QString& text) {
         driver.form().textBox("EBdato").setText(text.toStdString());
     }},
    {"set by a client",
     [](FormDriver<TestWindow>& driver, const QString& text) {
         QAccessible::queryAccessibleInterface(&driver.control("EBdato"))
             ->setText(QAccessible::Value, text);
     }},
};

struct Held {
    const char* what;
    QString entered;
    QString held;  // what the box holds after it, having held "3" before
};

const Held helds[] = {
    {"a line break before the number", "\n5", "5"},
    {"a line break inside it", "1\n2", "12"},
    {"line ends of both kinds", "\r\n7\r\n", "7"},
    {"a byte-order mark", QString::fromUtf8("\uFEFF5"), "5"},
    {"a full box", full, full},
    {"a full box and line breaks", "\n" + full + "\r\n", full},
    {"one past the limit", full + "5", "3"},
};

TEST(TextBoxContents, ABoxHoldsOneLineWithinItsLimitHoweverTheTextComes) {
    for (const Entry& entry : entries) {
        for (const Held& held : helds) {
            FormDriver<TestWindow> driver(forms_test::withLoad);
            driver.form().textBox("EBdato").setText("3");
            entry.enter(driver, held.entered);
            EXPECT_EQ(driver.text("EBdato"), held.held) << held.what << ", " << entry.how;
            EXPECT_EQ(frame::numericValue(driver.form().textBox("EBdato").text()),
                      frame::numericValue(held.held.toStdString()))
                << held.what << ", " << entry.how;
        }
    }
}

TEST(TextBoxContents, TypingIntoAFullBoxIsRefused) {
    FormDriver<TestWindow> driver(forms_test::withLoad);
    auto& box = driver.control<QLineEdit>("EBdato");
    driver.form().textBox("EBdato").setText(full.toStdString());
    box.setFocus();
    box.end(false);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), full);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), full.left(full.size() - 1) + "5");
}

// Text is counted in the UTF-16 units that the page's strings count, where the edits of a
// picture box's kept text fall, and told ASCII or not, which decides how the page decodes it:
// runs of ASCII of every length around the eight bytes read at once, before and after
// characters of two, three and four bytes.
TEST(TextBoxContents, TextIsCountedInTheUnitsOfTheToolkitsStrings) {
    for (const char* other : {"", "ñ", "€", "😀", "ñ€😀 5"}) {
        for (std::size_t ascii = 0; ascii <= 17; ++ascii) {
            const std::string text = std::string(ascii, '7') + other + std::string(ascii, ' ');
            EXPECT_EQ(frame::utf16Length(text), std::size_t(QString::fromStdString(text).size()))
                << ascii << " bytes of ASCII around \"" << other << '"';
            EXPECT_EQ(frame::isAscii(text), *other == '\0')
                << ascii << " bytes of ASCII around \"" << other << '"';
        }
    }
}

}  // namespace
