// Long work on the frame's own test window (long_work.hpp), from its start to its end: while
// it runs the window repaints and takes no input, from the keyboard, the mouse or an
// accessibility client; closing the window stops it; a run that ends closes the dialog and
// writes its sum; one that meets an error late closes the dialog and shows its message, after
// which the window has the keyboard again.

#include <QAccessible>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "long_work.hpp"

namespace {

using namespace forms_test;

void editAndPressAccessibly(const Driver& driver) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&driver.control("EBdato"));
    box->setText(QAccessible::Value, "999");
    box->editableTextInterface()->insertText(0, "9");
    box->editableTextInterface()->replaceText(0, 1, "9");
    box->editableTextInterface()->deleteText(0, 1);
    QAccessibleInterface* button =
        QAccessible::queryAccessibleInterface(&driver.control("Bcuenta"));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(LongWork, TheWindowRepaintsAndTakesNoInputWhileItComputes) {
    computeFourteen();
    typeLongRange();
    int paints = 0;
    struct PaintCounter : QObject {
        int* paints;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++*paints;
            return false;
        }
    } counter;
    counter.paints = &paints;

    DuringPress press = during({
        {"the window repaints", [] { return true; },
         [&] {
             driver.control("Ldato").installEventFilter(&counter);
             driver.control("Ldato").update();
         }},
        {"the label is painted", [&] { return paints > 0; },
         [&] {
             // Typing and a press of the other button reach nothing while the work runs, nor
             // do the edits and presses of accessibility clients.
             QTest::keyClicks(&driver.control("EBdato"), "999");
             driver.click("Bcuenta");
             editAndPressAccessibly(driver);
         }},
        {"the dialog shows", [&] { return dialogShown(driver); },
         [&] { QTest::mouseClick(&cancelButton(driver), Qt::LeftButton); }},
    });
    press.press();

    ASSERT_TRUE(press.allDone()) << press.stuckAt();
    EXPECT_EQ(driver.text("EBdato"), "1E+10");
    EXPECT_EQ(driver.form().clicks, 0);
    EXPECT_EQ(driver.caption("Loculta"), "14");
    EXPECT_TRUE(driver.errors().empty());
    expectTheWindowWorks();
}

TEST_F(LongWork, ClosingTheWindowStopsTheWork) {
    computeFourteen();
    typeLongRange();
    DuringPress press = during({
        {"the dialog shows", [&] { return dialogShown(driver); }, [&] { driver.window().close(); }},
    });
    press.press();

    ASSERT_TRUE(press.allDone()) << press.stuckAt();
    EXPECT_FALSE(driver.window().isVisible());
    EXPECT_EQ(driver.caption("Loculta"), "14");
    EXPECT_TRUE(driver.errors().empty());
}

// Passes per second of the work here and now, the best of three short runs: long presses are
// sized with it to outlast the dialog's second whatever the machine.
double passesPerSecond(double power) {
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        sumOfPowers(frame::Value(1e6), power);
        best = std::max(best, 1e6 / std::max<qint64>(timer.nsecsElapsed(), 1) * 1e9);
    }
    return best;
}

TEST_F(LongWork, ARunThatEndsClosesTheDialogAndWritesItsSum) {
    computeFourteen();
    powers(0.5);
    // About two seconds of work at the best speed measured; a busier machine may make that
    // too little for the dialog to show, and then a run twice as long is tried.
    double last = std::round(2 * passesPerSecond(0.5));
    bool dialogShownBeforeTheEnd = false;
    for (int attempt = 0; attempt < 4 && !dialogShownBeforeTheEnd; ++attempt) {
        if (attempt > 0) last *= 2;
        driver.type("EBdato", QString::fromStdString(frame::textOf(last)));
        DuringPress press = during({{"the dialog shows", [&] { return dialogShown(driver); }, {}}});
        press.press();
        dialogShownBeforeTheEnd = press.allDone();
    }
    ASSERT_TRUE(dialogShownBeforeTheEnd);
    ASSERT_TRUE(driver.errors().empty());
    EXPECT_EQ(progressDialog(driver), nullptr);
    const double expected = sumOfPowers(frame::Value(last), 0.5);
    EXPECT_EQ(driver.caption("Loculta").toStdString(), frame::textOf(expected));
}

// Presses Bfalla over a range whose sum overflows late, until the dialog showed before the
// error: i^power passes the largest double at about the pass n, reached after about two
// seconds at the best speed measured; twice as far on each new attempt, as above.
bool pressIntoALateOverflow(LongWork& test, const Driver& driver) {
    double n = 2 * passesPerSecond(37);
    for (int attempt = 0; attempt < 4; ++attempt, n *= 2) {
        test.powers(308.4 / std::log10(n));
        driver.type("EBdato", "1E+15");
        DuringPress press =
            test.during({{"the dialog shows", [&] { return dialogShown(driver); }, {}}});
        press.press();
        if (press.allDone()) return true;
    }
    return false;
}

TEST_F(LongWork, AnErrorLateInTheRunClosesTheDialogAndShowsItsMessage) {
    computeFourteen();
    int messages = 0;
    bool dialogGoneAtTheMessage = false;
    frame::setErrorReporter([&](const frame::ReportedError& reported) {
        ++messages;
        dialogGoneAtTheMessage = progressDialog(driver) == nullptr;
        ASSERT_TRUE(reported.error.has_value());
        EXPECT_EQ(reported.error->cause(), frame::FloatCause::Overflow);
        EXPECT_EQ(reported.message,
                  "Desbordamiento de coma flotante: el resultado es demasiado grande.");
    });
    ASSERT_TRUE(pressIntoALateOverflow(*this, driver));
    EXPECT_GE(messages, 1);
    EXPECT_TRUE(dialogGoneAtTheMessage);
    EXPECT_EQ(driver.caption("Loculta"), "14");
}

// The real message box of the error: it stands over the window although the dialog that had
// the keyboard has just gone, and once answered the window has the keyboard on the button
// pressed again.
TEST_F(LongWork, TheWindowTakesTheKeyboardBackFromTheMessageOfALateError) {
    computeFourteen();
    frame::setErrorReporter({});
    int boxes = 0;
    bool everyBoxOverTheWindow = true;
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ++boxes;
        everyBoxOverTheWindow = everyBoxOverTheWindow && box->parentWidget() == &driver.window();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answerer.start();
    ASSERT_TRUE(pressIntoALateOverflow(*this, driver));
    EXPECT_GE(boxes, 1);
    EXPECT_TRUE(everyBoxOverTheWindow);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&driver.window()));
    EXPECT_EQ(driver.focused(), &driver.control("Bfalla"));
    EXPECT_EQ(driver.caption("Loculta"), "14");
}

}  // namespace
