// The text box's undo history under any amount of editing, through acopio's real box: pastes
// with Ctrl+A and Ctrl+V from the clipboard, Ctrl+Z to undo. A history past its budget starts
// afresh with the last edit in it, so it stays bounded and the last edit can still be undone;
// within the budget every edit can be undone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "acopio/form1.hpp"
#include "form_driver.hpp"
#include "frame/qt/text_box_widget.hpp"

namespace {

using frame::TextBoxWidget;
using frame::testing::FormDriver;

constexpr int fullBox = 32767;

class TextBoxUndo : public testing::Test {
protected:
    FormDriver<acopio::Form1> driver{acopio::project};
    TextBoxWidget& box = driver.control<TextBoxWidget>("EBvalor");

    void SetUp() override { box.setFocus(Qt::TabFocusReason); }

    // Selects everything in the box and pastes the text over it, as a person does, and lets
    // what the paste left to do run.
    void pasteOver(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    void undo() {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

// A full box of one digit, different for each paste.
QString full(int paste) { return QString(fullBox, QChar(u'0' + paste % 10)); }

// Texts of a full box are compared whole but told apart in a failure by length and start.
testing::AssertionResult holds(const TextBoxWidget& box, const QString& expected) {
    if (box.text() == expected) return testing::AssertionSuccess();
    const auto brief = [](const QString& text) {
        return std::to_string(text.size()) + " characters \"" + text.left(12).toStdString() + "\"";
    };
    return testing::AssertionFailure()
           << "the box holds " << brief(box.text()) << ", not " << brief(expected);
}

TEST_F(TextBoxUndo, FullPastesKeepTheHistoryWithinItsBudget) {
    // The history reaches its budget at the third full paste; the rest shows it stays there.
    constexpr int pastes = 24;
    for (int paste = 0; paste < pastes; ++paste) {
        pasteOver(full(paste));
        ASSERT_TRUE(holds(box, full(paste))) << "paste " << paste;
        // What is recorded never passes the budget by more than the edit that went over it.
        ASSERT_LE(box.recordedUndoSteps(), TextBoxWidget::undoBudget) << "paste " << paste;
    }
    EXPECT_EQ(box.cursorPosition(), fullBox);

    // The last paste can be undone; the history before the last pastes was let go, so no
    // amount of undoing brings the empty box back.
    undo();
    EXPECT_TRUE(holds(box, full(pastes - 2)));
    int undone = 1;
    for (; box.isUndoAvailable() && undone < pastes; ++undone) undo();
    EXPECT_LE(undone, 3);
    EXPECT_FALSE(box.text().isEmpty());
}

// Qt records every selected character as removed and every pasted one as inserted, even when
// the paste puts back the very text selected; so such pastes fill the history as fast as any.
TEST_F(TextBoxUndo, PastesOfTheTextOverItselfKeepTheHistoryWithinItsBudget) {
    constexpr int pastes = 12;
    for (int paste = 0; paste < pastes; ++paste) pasteOver(full(0));
    int undone = 0;
    for (; box.isUndoAvailable() && undone < pastes; ++undone) undo();
    EXPECT_LE(undone, 3);
    EXPECT_TRUE(holds(box, full(0)));
}

TEST_F(TextBoxUndo, EditsWithinTheBudgetCanAllBeUndone) {
    const QString values[] = {"100", "2.5", "-7", "1E+300", QString(10000, u'9'), "42"};
    for (const QString& value : values) pasteOver(value);
    for (int back = 4; back >= 0; --back) {
        undo();
        EXPECT_TRUE(holds(box, values[back])) << "undo back to value " << back;
    }
    undo();
    EXPECT_EQ(box.text(), "");
}

TEST_F(TextBoxUndo, TypingAfterTheHistoryStartedAfreshIsUndoneAsUsual) {
    for (int paste = 0; paste < 3; ++paste) pasteOver(full(paste));
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_TRUE(holds(box, full(2).left(fullBox - 2)));
    undo();
    EXPECT_TRUE(holds(box, full(2)));
    undo();
    EXPECT_TRUE(holds(box, full(1)));
    EXPECT_FALSE(box.isUndoAvailable());
}

TEST_F(TextBoxUndo, ATextSetByTheProgramStartsTheHistoryAfresh) {
    pasteOver(full(1));
    ASSERT_GT(box.recordedUndoSteps(), 0);
    box.setText("5");
    EXPECT_EQ(box.recordedUndoSteps(), 0);
    EXPECT_FALSE(box.isUndoAvailable());
}

}  // namespace
