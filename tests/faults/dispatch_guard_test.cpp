// One handler at a time: a press that arrives while a handler runs, or while the message box
// of its error is open, runs nothing; the next press after it runs as usual.

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/forms/error_reporting.hpp"

namespace {

class DispatchGuard : public testing::Test {
protected:
    void SetUp() override {
        frame::setErrorReporter([this](const frame::ReportedError& error) {
            reported.push_back(error.message);
            // The message box is open now: whatever presses meanwhile runs nothing.
            if (duringReport) duringReport();
        });
    }
    void TearDown() override { frame::setErrorReporter({}); }

    std::vector<std::string> reported;
    std::function<void()> duringReport;
};

TEST_F(DispatchGuard, APressWhileAHandlerRunsRunsNothing) {
    int outer = 0, inner = 0;
    bool innerDispatched = true;
    EXPECT_TRUE(frame::dispatch("p", [&] {
        ++outer;
        EXPECT_TRUE(frame::handlerRunning());
        innerDispatched = frame::dispatch("p", [&] { ++inner; });
    }));
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(innerDispatched);
    EXPECT_FALSE(frame::handlerRunning());
    EXPECT_TRUE(frame::dispatch("p", [&] { ++inner; }));
    EXPECT_EQ(inner, 1);
}

TEST_F(DispatchGuard, APressWhileTheErrorBoxIsOpenRunsNothing) {
    int pressesRun = 0;
    duringReport = [&] {
        for (int press = 0; press < 3; ++press)
            EXPECT_FALSE(frame::dispatch("p", [&] { ++pressesRun; }));
    };
    frame::dispatch("p", [] { throw std::runtime_error("stop"); });
    EXPECT_EQ(pressesRun, 0);
    ASSERT_EQ(reported.size(), 1U);

    // Once the box is closed the next press runs, and can open a box of its own.
    frame::dispatch("p", [] { throw std::runtime_error("again"); });
    EXPECT_EQ(reported.size(), 2U);
    EXPECT_FALSE(frame::handlerRunning());
}

TEST_F(DispatchGuard, AHandlerThatThrowsSomethingElseStillReleasesTheGuard) {
    EXPECT_THROW(frame::dispatch("p", [] { throw 7; }), int);
    int run = 0;
    EXPECT_TRUE(frame::dispatch("p", [&] { ++run; }));
    EXPECT_EQ(run, 1);
}

}  // namespace
