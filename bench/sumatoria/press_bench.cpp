// sumatoria's long presses through the real window on the offscreen platform: what the event
// slices cost the loop, and how soon Cancelar and the close box end a press. Prints one line
// of medians:
//   the press over 10^8 passes against the summation alone (ms, and their ratio),
//   from Cancelar clicked to the press returned (ms), from the window closed to it (ms).

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "form_driver.hpp"
#include "sumatoria/form1.hpp"
#include "sumatoria/summation.hpp"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Window {
    // Presses Csuma; whenever the progress dialog shows, act runs once (from a timer that the
    // press's own event slices fire). Returns the milliseconds from act to the press's end.
    double press(const std::function<void(QProgressDialog&)>& act = {}) {
        QElapsedTimer sinceAct;
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = driver.window().findChild<QProgressDialog*>();
            if (!act || sinceAct.isValid() || !dialog || !dialog->isVisible()) return;
            sinceAct.start();
            act(*dialog);
        });
        timer.start();
        driver.click("Csuma");
        return sinceAct.isValid() ? sinceAct.nsecsElapsed() / 1e6 : 0;
    }
    frame::testing::FormDriver<sumatoria::Form1> driver{sumatoria::project};
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int runs = 5;
    std::vector<double> pressed, alone, cancelled, closed;
    for (int run = 0; run < runs; ++run) {
        Window window;
        window.driver.type({{"EBa", "1"}, {"EBb", "1E+8"}, {"EBx", "0.25"}});
        QElapsedTimer timer;
        timer.start();
        window.press();
        pressed.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        volatile double sum = sumatoria::summation(frame::Value(1.0), frame::Value(1e8), 0.25);
        (void)sum;
        alone.push_back(timer.nsecsElapsed() / 1e6);

        window.driver.type("EBb", "1E+12");
        cancelled.push_back(window.press([](QProgressDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
        }));
        closed.push_back(window.press([&](QProgressDialog&) { window.driver.window().close(); }));
        for (const frame::ReportedError& error : window.driver.errors())
            std::fprintf(stderr, "unexpected error: %s\n", error.message.c_str());
    }
    std::printf(
        "press over 10^8 passes %.1f ms, summation alone %.1f ms, ratio %.3f; "
        "Cancelar to the press's end %.2f ms; close to the press's end %.2f ms\n",
        median(pressed), median(alone), median(alone) / median(pressed), median(cancelled),
        median(closed));
    return 0;
}
