// sumatoria's long presses through the real window on the offscreen platform: what the event
// slices cost the loop, and how soon Cancelar and the close box end a press. Prints one line
// of medians:
//   the press over 10^8 passes against the summation alone (ms, and their ratio),
//   from Cancelar clicked to the press returned (ms), from the window closed to it (ms).

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "frame/forms/error_reporting.hpp"
#include "frame/forms/form_widgets.hpp"
#include "frame/forms/start.hpp"
#include "sumatoria/form1.hpp"
#include "sumatoria/summation.hpp"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Window {
    Window() : form(std::make_unique<sumatoria::Form1>()) {
        frame::openForm(*form, sumatoria::project);
        QTest::qWaitForWindowExposed(form->widgets().window.get());
    }
    QWidget& control(std::string_view name) { return form->widgets().find(name, "Text"); }
    void type(std::string_view box, const char* text) {
        static_cast<QLineEdit&>(control(box)).setText(QString::fromLatin1(text));
    }
    // Presses Csuma; whenever the progress dialog shows, act runs once (from a timer that the
    // press's own event slices fire). Returns the milliseconds from act to the press's end.
    double press(const std::function<void(QProgressDialog&)>& act = {}) {
        QElapsedTimer sinceAct;
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = form->widgets().window->findChild<QProgressDialog*>();
            if (!act || sinceAct.isValid() || !dialog || !dialog->isVisible()) return;
            sinceAct.start();
            act(*dialog);
        });
        timer.start();
        auto& button = static_cast<QPushButton&>(control("Csuma"));
        QTest::mouseClick(&button, Qt::LeftButton);
        return sinceAct.isValid() ? sinceAct.nsecsElapsed() / 1e6 : 0;
    }
    std::unique_ptr<sumatoria::Form1> form;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    frame::setErrorReporter([](const frame::ReportedError& error) {
        std::fprintf(stderr, "unexpected error: %s\n", error.message.c_str());
    });
    constexpr int runs = 5;
    std::vector<double> pressed, alone, cancelled, closed;
    for (int run = 0; run < runs; ++run) {
        Window window;
        window.type("EBa", "1");
        window.type("EBb", "1E+8");
        window.type("EBx", "0.25");
        QElapsedTimer timer;
        timer.start();
        window.press();
        pressed.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        volatile double sum = sumatoria::summation(frame::Value(1.0), frame::Value(1e8), 0.25);
        (void)sum;
        alone.push_back(timer.nsecsElapsed() / 1e6);

        window.type("EBb", "1E+12");
        cancelled.push_back(window.press([](QProgressDialog& dialog) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
        }));
        closed.push_back(window.press([&](QProgressDialog&) { window.form->widgets().window->close(); }));
    }
    std::printf("press over 10^8 passes %.1f ms, summation alone %.1f ms, ratio %.3f; "
                "Cancelar to the press's end %.2f ms; close to the press's end %.2f ms\n",
                median(pressed), median(alone), median(alone) / median(pressed), median(cancelled),
                median(closed));
    return 0;
}
