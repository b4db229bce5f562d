// sumatoria's long presses through the real window: while the summation runs the window
// repaints and takes no input; after a second the progress dialog shows how far the work has
// come; Cancelar, Enter, Escape or closing the dialog stop it and leave EBsuma as it was; a
// run that ends writes its sum, and one that meets an error shows it, with the dialog gone.
//
// A press only returns when its work ends, so what a person does meanwhile runs from a timer
// that the work's own event slices fire: each step waits for its condition, then acts.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "form_driver.hpp"
#include "frame/runtime/number_text.hpp"
#include "sumatoria/form1.hpp"
#include "sumatoria/summation.hpp"

namespace {

using frame::testing::FormDriver;
using Driver = FormDriver<sumatoria::Form1>;

struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
};

// Presses Csuma and runs the steps, one after another, while the press computes. A step that
// does not come about within the bound fails the test and closes the window, which ends the
// press, so that no test can hang on a loop that never stops.
class DuringPress {
public:
    DuringPress(Driver& driver, std::vector<Step> steps)
        : driver_(driver), steps_(std::move(steps)) {}

    void press() {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { advance(); });
        timer.start();
        sinceStep_.start();
        sincePress_.start();
        driver_.click("Csuma");
        pressLasted_ = sincePress_.elapsed();
    }

    bool allDone() const { return next_ == steps_.size() && !gaveUp_; }
    std::string stuckAt() const {
        if (next_ < steps_.size()) return steps_[next_].what;
        return gaveUp_ ? "the press did not end" : "";
    }
    qint64 pressLasted() const { return pressLasted_; }
    qint64 sincePress() const { return sincePress_.elapsed(); }

private:
    void advance() {
        if (gaveUp_) return;
        if (!allDone() && steps_[next_].ready()) {
            Step& step = steps_[next_++];
            sinceStep_.start();
            if (step.act) step.act();
        } else if (sinceStep_.elapsed() > 60'000) {
            // A step that never comes about, or a press that goes on after the last one.
            gaveUp_ = true;
            driver_.window().close();
        }
    }

    Driver& driver_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool gaveUp_ = false;
    QElapsedTimer sinceStep_;
    QElapsedTimer sincePress_;
    qint64 pressLasted_ = 0;
};

QProgressDialog* progressDialog(const Driver& driver) {
    return driver.window().findChild<QProgressDialog*>();
}

bool dialogShown(const Driver& driver) {
    const QProgressDialog* dialog = progressDialog(driver);
    return dialog != nullptr && dialog->isVisible();
}

// Shown, and holding the keyboard, on its one button.
bool dialogHasTheKeyboard(const Driver& driver) {
    const QProgressDialog* dialog = progressDialog(driver);
    return dialog != nullptr && dialog->isVisible() && dialog->isActiveWindow() &&
           QApplication::focusWidget() == dialog->findChild<QPushButton*>();
}

QPushButton& cancelButton(const Driver& driver) {
    return *progressDialog(driver)->findChild<QPushButton*>();
}

// Types a, b and x into their boxes.
void typeRange(const Driver& driver, const QString& a, const QString& b, const QString& x) {
    driver.type({{"EBa", a}, {"EBb", b}, {"EBx", x}});
}

// A press over a range far longer than any test waits: 10^10 passes of square roots.
void typeLongRange(const Driver& driver) { typeRange(driver, "1", "1E+10", "0.25"); }

// A first press that leaves 14 in EBsuma, which a stopped press must keep.
void computeFourteen(const Driver& driver) {
    typeRange(driver, "1", "3", "1");
    driver.click("Csuma");
    ASSERT_EQ(driver.text("EBsuma"), "14");
}

// The window goes on as before: a new press computes and writes its result.
void expectTheWindowWorks(const Driver& driver) {
    typeRange(driver, "2", "2", "1");
    driver.click("Csuma");
    EXPECT_EQ(driver.text("EBsuma"), "4");
}

TEST(SumatoriaLongRun, TheDialogShowsAfterASecondWithTheShareDoneAndCancelarStopsTheWork) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
    typeLongRange(driver);

    qint64 shownAfter = 0;
    int firstValue = -1;
    DuringPress during(driver,
                       {
                           {"the dialog shows", [&] { return dialogShown(driver); },
                            [&] {
                                shownAfter = during.sincePress();
                                firstValue = progressDialog(driver)->value();
                            }},
                           {"the progress grows",
                            [&] { return progressDialog(driver)->value() > firstValue; },
                            {}},
                           {"Cancelar is clicked", [] { return true; },
                            [&] { QTest::mouseClick(&cancelButton(driver), Qt::LeftButton); }},
                       });
    during.press();

    ASSERT_TRUE(during.allDone()) << during.stuckAt();
    // A quick run shows nothing: the dialog waits for about a second of work.
    EXPECT_GE(shownAfter, 500);
    EXPECT_EQ(driver.text("EBsuma"), "14");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(progressDialog(driver), nullptr);
    expectTheWindowWorks(driver);
}

TEST(SumatoriaLongRun, TheDialogIsTheProgramsAndSpeaksSpanish) {
    Driver driver(sumatoria::project);
    typeLongRange(driver);
    QString title, line, button;
    int maximum = 0, value = -1;
    DuringPress during(driver, {
                                   {"the dialog shows", [&] { return dialogShown(driver); },
                                    [&] {
                                        QProgressDialog& dialog = *progressDialog(driver);
                                        title = dialog.windowTitle();
                                        line = dialog.labelText();
                                        button = cancelButton(driver).text();
                                        maximum = dialog.maximum();
                                        value = dialog.value();
                                        if (const char* dir = std::getenv("CINCO_PICTURES"))
                                            dialog.grab().save(QString::fromLocal8Bit(dir) +
                                                               "/sumatoria-progress.png");
                                        dialog.close();
                                    }},
                               });
    during.press();

    ASSERT_TRUE(during.allDone()) << during.stuckAt();
    EXPECT_EQ(title, "sumatoria");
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

class SumatoriaCancel : public ::testing::TestWithParam<CancelWay> {};

TEST_P(SumatoriaCancel, StopsTheWorkAndLeavesTheResultBoxAsItWas) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
    typeLongRange(driver);
    DuringPress during(driver, {
                                   {"the dialog shows with the keyboard",
                                    [&] { return dialogHasTheKeyboard(driver); },
                                    [&] { GetParam().stop(*progressDialog(driver)); }},
                               });
    during.press();

    ASSERT_TRUE(during.allDone()) << during.stuckAt();
    EXPECT_EQ(driver.text("EBsuma"), "14");
    EXPECT_TRUE(driver.errors().empty());
    EXPECT_EQ(progressDialog(driver), nullptr);
    EXPECT_TRUE(driver.window().isVisible());
    // The dialog had the keyboard, so the window takes it back, on the button pressed.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&driver.window()));
    EXPECT_EQ(driver.focused(), &driver.control("Csuma"));
    expectTheWindowWorks(driver);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SumatoriaCancel,
    ::testing::Values(CancelWay{"clickCancelar",
                                [](QProgressDialog& dialog) {
                                    QTest::mouseClick(dialog.findChild<QPushButton*>(),
                                                      Qt::LeftButton);
                                }},
                      // The dialog takes the keyboard when it shows; its one button answers Enter.
                      CancelWay{"enter",
                                [](QProgressDialog&) {
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                }},
                      CancelWay{"escape",
                                [](QProgressDialog&) {
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                }},
                      CancelWay{"closeTheDialog", [](QProgressDialog& dialog) { dialog.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

void editAndPressAccessibly(const Driver& driver) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&driver.control("EBa"));
    box->setText(QAccessible::Value, "999");
    box->editableTextInterface()->insertText(0, "9");
    box->editableTextInterface()->replaceText(0, 1, "9");
    box->editableTextInterface()->deleteText(0, 1);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&driver.control("Csuma"));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST(SumatoriaLongRun, TheWindowRepaintsAndTakesNoInputWhileItComputes) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
    typeLongRange(driver);
    int paints = 0;
    struct PaintCounter : QObject {
        int* paints;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++*paints;
            return false;
        }
    } counter;
    counter.paints = &paints;

    DuringPress during(driver,
                       {
                           {"the window repaints", [] { return true; },
                            [&] {
                                driver.control("Label4").installEventFilter(&counter);
                                driver.control("Label4").update();
                            }},
                           {"the label is painted", [&] { return paints > 0; },
                            [&] {
                                // Typing and a second press reach nothing while the work runs,
                                // nor do the edits and presses of accessibility clients.
                                QTest::keyClicks(&driver.control("EBa"), "999");
                                driver.click("Csuma");
                                editAndPressAccessibly(driver);
                            }},
                           {"the dialog shows", [&] { return dialogShown(driver); },
                            [&] { QTest::mouseClick(&cancelButton(driver), Qt::LeftButton); }},
                       });
    during.press();

    ASSERT_TRUE(during.allDone()) << during.stuckAt();
    EXPECT_EQ(driver.text("EBa"), "1");
    EXPECT_EQ(driver.text("EBsuma"), "14");
    EXPECT_TRUE(driver.errors().empty());
    expectTheWindowWorks(driver);
}

TEST(SumatoriaLongRun, ClosingTheWindowStopsTheWork) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
    typeLongRange(driver);
    DuringPress during(driver, {
                                   {"the dialog shows", [&] { return dialogShown(driver); },
                                    [&] { driver.window().close(); }},
                               });
    during.press();

    ASSERT_TRUE(during.allDone()) << during.stuckAt();
    EXPECT_FALSE(driver.window().isVisible());
    EXPECT_EQ(driver.text("EBsuma"), "14");
    EXPECT_TRUE(driver.errors().empty());
}

// Passes per second of the summation here and now, the best of three short runs: long
// presses are sized with it to outlast the dialog's second whatever the machine.
double passesPerSecond(double x) {
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        sumatoria::summation(frame::Value(1.0), frame::Value(1e6), x);
        best = std::max(best, 1e6 / std::max<qint64>(timer.nsecsElapsed(), 1) * 1e9);
    }
    return best;
}

TEST(SumatoriaLongRun, ARunThatEndsClosesTheDialogAndWritesItsSum) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
    // About two seconds of work at the best speed measured; a busier machine may make that
    // too little for the dialog to show, and then a run twice as long is tried.
    double b = std::round(2 * passesPerSecond(0.25));
    bool dialogShownBeforeTheEnd = false;
    for (int attempt = 0; attempt < 4 && !dialogShownBeforeTheEnd; ++attempt) {
        if (attempt > 0) b *= 2;
        typeRange(driver, "1", QString::fromStdString(frame::textOf(b)), "0.25");
        DuringPress during(driver, {{"the dialog shows", [&] { return dialogShown(driver); }, {}}});
        during.press();
        dialogShownBeforeTheEnd = during.allDone();
    }
    ASSERT_TRUE(dialogShownBeforeTheEnd);
    ASSERT_TRUE(driver.errors().empty());
    EXPECT_EQ(progressDialog(driver), nullptr);
    const double expected = sumatoria::summation(frame::Value(1.0), frame::Value(b), 0.25);
    EXPECT_EQ(driver.text("EBsuma").toStdString(), frame::textOf(expected));
}

// Presses Csuma over a range whose summation overflows late, until the dialog showed before
// the error: i^(2x) passes the largest double at about the pass n, reached after about two
// seconds at the best speed measured; twice as far on each new attempt, as above.
bool pressIntoALateOverflow(Driver& driver) {
    double n = 2 * passesPerSecond(18);
    for (int attempt = 0; attempt < 4; ++attempt, n *= 2) {
        typeRange(driver, "1", "1E+15",
                  QString::fromStdString(frame::textOf(154.2 / std::log10(n))));
        DuringPress during(driver, {{"the dialog shows", [&] { return dialogShown(driver); }, {}}});
        during.press();
        if (during.allDone()) return true;
    }
    return false;
}

TEST(SumatoriaLongRun, AnErrorLateInTheRunClosesTheDialogAndShowsItsMessage) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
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
    ASSERT_TRUE(pressIntoALateOverflow(driver));
    EXPECT_GE(messages, 1);
    EXPECT_TRUE(dialogGoneAtTheMessage);
    EXPECT_EQ(driver.text("EBsuma"), "14");
}

// The real message box of the error: it stands over the window although the dialog that had
// the keyboard has just gone, and once answered the window has the keyboard on the button
// pressed again.
TEST(SumatoriaLongRun, TheWindowTakesTheKeyboardBackFromTheMessageOfALateError) {
    Driver driver(sumatoria::project);
    computeFourteen(driver);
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
    ASSERT_TRUE(pressIntoALateOverflow(driver));
    EXPECT_GE(boxes, 1);
    EXPECT_TRUE(everyBoxOverTheWindow);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&driver.window()));
    EXPECT_EQ(driver.focused(), &driver.control("Csuma"));
    EXPECT_EQ(driver.text("EBsuma"), "14");
}

}  // namespace
