// sumatoria's Click handler on any texts in its four boxes, pressed any number of times. Each
// press must complete or stop on the floating-point or the overflow error; a stopped press
// leaves EBsuma as it was, a completed one writes a number text into it that reads back to
// itself, and the same texts give the same outcome at every press.
//
// The handler makes one pass for every value from a to b: nothing bounds the range, so a far
// end keeps it busy for as long as the range is long. Such a press explores nothing new, and
// the time of the run is better spent on other texts; so before every press the end is drawn
// in to at most 10^4 past the start (by the text EBb is given). A start the counter cannot
// move from (beyond 2^53 in magnitude) is drawn in too: its press must stop on the overflow
// error after the first pass, as any range from there does.

#include <cmath>

#include "fuzz_input.hpp"
#include "frame/runtime/number_text.hpp"
#include "sumatoria/form1.hpp"

namespace {

using fuzz::require;
using Window = frame::testing::FormDriver<sumatoria::Form1>;

constexpr double longestRange = 1e4;

void boundTheRange(Window& window) {
    const double a = frame::numericValue(window.text("EBa").toStdString());
    const double b = frame::numericValue(window.text("EBb").toStdString());
    if (!(b - a > longestRange)) return;
    QString end = QString::fromStdString(frame::textOf(a + longestRange));
    if (!(frame::numericValue(end.toStdString()) - a <= longestRange)) end = window.text("EBa");
    window.control<QLineEdit>("EBb").setText(end);
}

bool readsBack(const QString& text) {
    if (text == "Infinito" || text == "-Infinito") return true;
    return QString::fromStdString(frame::textOf(frame::numericValue(text.toStdString()))) == text;
}

struct Outcome {
    QString shown;
    QString message;  // empty when the press completed
    bool operator==(const Outcome&) const = default;
};

Outcome checkPress(Window& window) {
    const QString before = window.text("EBsuma");
    const QString a = window.text("EBa");
    const QString b = window.text("EBb");
    const QString x = window.text("EBx");
    const auto errors = fuzz::press(window, "Csuma");
    require(errors.size() <= 1, "one press reported more than one error");
    require(window.text("EBa") == a && window.text("EBb") == b && window.text("EBx") == x,
            "the press changed an input box");
    const QString shown = window.text("EBsuma");
    if (!errors.empty()) {
        fuzz::requireRuntimeError(errors[0], "sumatoria",
                                  {frame::ErrorKind::FloatingPoint, frame::ErrorKind::Overflow});
        require(shown == before, "a stopped press changed EBsuma");
        return {shown, QString::fromStdString(errors[0].message)};
    }
    require(readsBack(shown), "EBsuma holds no number text");
    if (frame::numericValue(a.toStdString()) > frame::numericValue(b.toStdString())) {
        require(shown == "0", "an empty range did not give 0");
    }
    return {shown, {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Window window(sumatoria::project, frame::testing::Opening::Built);
    for (const fuzz::Round& round : fuzz::splitInput(data, size, 4)) {
        fuzz::enter(window, "EBa", round.texts[0]);
        fuzz::enter(window, "EBb", round.texts[1]);
        fuzz::enter(window, "EBx", round.texts[2]);
        fuzz::enter(window, "EBsuma", round.texts[3]);
        boundTheRange(window);
        for (int press = 0; press < round.presses; ++press) {
            const Outcome first = checkPress(window);
            // A completed press shows its result, so the next one starts from it; a stopped
            // one must stop again the same way.
            if (press + 1 < round.presses) {
                const Outcome again = checkPress(window);
                require(
                    again.message == first.message && (!first.message.isEmpty() || again == first),
                    "the same texts gave another outcome");
                ++press;
            }
        }
    }
    return 0;
}
