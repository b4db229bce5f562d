// contador's press, from the click on Bcorre to the printout drawn in the picture box's image,
// on the first press of a fresh window, on its tenth and on its thousandth; beside each, the same
// printout drawn by plain Qt code. The handler draws before the click returns, so the click is what
// is timed; opening the window and the presses before the timed one are not.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "bare_printout.hpp"
#include "contador/form1.hpp"
#include "frame/forms/error_reporting.hpp"
#include "frame/qt/form_widgets.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/forms/start.hpp"

namespace {

using Clock = std::chrono::steady_clock;
// Twenty lines of twenty values, the line of 2000 alone, then the line of the sum.
constexpr int linesPerPress = 22;

void click(QPushButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
}

struct FramedWindow {
    FramedWindow() {
        frame::openForm(form, contador::project);
        if (!QTest::qWaitForWindowExposed(form.widgets().window.get())) std::abort();
    }
    QPushButton& button() { return *form.widgets().window->findChild<QPushButton*>("Bcorre"); }
    // The box keeps a bounded printout: after many presses fewer lines than were printed,
    // the last of them the sum's.
    bool printedAll(int presses) {
        auto* box = form.widgets().window->findChild<frame::PictureBoxWidget*>("PicResultados");
        const int lines = static_cast<int>(box->lines().size()) - 1;
        return lines == linesPerPress * presses ||
               (lines < linesPerPress * presses && box->lastLine().startsWith(u"suma = "));
    }
    contador::Form1 form;
};

struct BareWindow {
    BareWindow() {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) std::abort();
    }
    QPushButton& button() { return window.button(); }
    bool printedAll(int presses) const { return window.linesPrinted() == linesPerPress * presses; }
    bare::PrintoutWindow window;
};

template <class Window>
void press(benchmark::State& state, int pressesBefore) {
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        for (int i = 0; i < pressesBefore; ++i) click(window->button());
        QApplication::processEvents();
        const Clock::time_point start = Clock::now();
        click(window->button());
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!window->printedAll(pressesBefore + 1)) {
            state.SkipWithError("the press did not print the whole count");
            break;
        }
    }
}

void framedPress(benchmark::State& state, int pressesBefore) {
    press<FramedWindow>(state, pressesBefore);
}
void barePress(benchmark::State& state, int pressesBefore) {
    press<BareWindow>(state, pressesBefore);
}

BENCHMARK_CAPTURE(framedPress, first, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(barePress, first, 0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(framedPress, tenth, 9)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(barePress, tenth, 9)->UseManualTime()->Unit(benchmark::kMicrosecond);
// The press time stays flat over many presses: the thousandth against the first.
BENCHMARK_CAPTURE(framedPress, thousandth, 999)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(barePress, thousandth, 999)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // contador raises no error; should one come, it is printed rather than shown in a box.
    frame::setErrorReporter([](const frame::ReportedError& error) {
        std::fprintf(stderr, "%s: %s\n", error.program.c_str(), error.message.c_str());
    });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
