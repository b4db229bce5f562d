#pragma once
// Long work on the frame's own test window: Bfalla sums i^power for i = 1, 2, ... up to the
// number typed into EBdato, on the runtime's counting loop, and writes the sum into Loculta
// once the loop has ended, so that a stopped press leaves Loculta as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "during_press.hpp"
#include "form_driver.hpp"
#include "frame/runtime/counting_loop.hpp"
#include "frame/runtime/number_text.hpp"
#include "test_window.hpp"

namespace forms_test {

using frame::testing::cancelButton;
using frame::testing::dialogHasTheKeyboard;
using frame::testing::dialogShown;
using frame::testing::DuringPress;
using frame::testing::progressDialog;
using Driver = frame::testing::FormDriver<TestWindow>;

// The sum of i^power for i = 1, 2, ... while i is at most last, as Bfalla computes it.
inline double sumOfPowers(const frame::Value& last, double power) {
    double suma = 0;
    frame::countingLoop(frame::Value(1.0), last, frame::Value(std::int16_t{1}), suma,
                        [&suma, power](const frame::Value& i) {
                            const frame::Value term = frame::variantPower(i, frame::Value(power));
                            suma =
                                frame::variantToDouble(frame::variantAdd(frame::Value(suma), term));
                        });
    return suma;
}

// The test window with Bfalla summing the powers of 1 to EBdato's number; Loculta shows.
class LongWork : public ::testing::Test {
public:
    // Bfalla sums the powers to power from its next press on.
    void powers(double power) {
        driver.form().onFail = [power](TestWindow& form) {
            const frame::Value last(frame::numericValue(form.textBox("EBdato").text()));
            const double suma = sumOfPowers(last, power);
            form.label("Loculta").setCaption(frame::textOf(suma));
        };
    }

    DuringPress during(std::vector<frame::testing::Step> steps) {
        return DuringPress(driver, "Bfalla", std::move(steps));
    }

protected:
    void SetUp() override { powers(2); }

    // A first press that leaves 14 (1 + 4 + 9) in Loculta, which a stopped press must keep.
    void computeFourteen() {
        driver.type("EBdato", "3");
        driver.click("Bfalla");
        ASSERT_EQ(driver.caption("Loculta"), "14");
    }

    // A range far longer than any test waits: 10^10 passes of square roots.
    void typeLongRange() {
        powers(0.5);
        driver.type("EBdato", "1E+10");
    }

    // The window goes on as before: a new press computes and writes its result.
    void expectTheWindowWorks() {
        powers(2);
        driver.type("EBdato", "2");
        driver.click("Bfalla");
        EXPECT_EQ(driver.caption("Loculta"), "5");
    }

    Driver driver{withoutLoad};
};

}  // namespace forms_test
