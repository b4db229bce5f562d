// acopio's Click handler on any texts in EBvalor, pressed any number of times. Each press must
// complete or stop on the floating-point error; the single-precision total stays a number
// (finite or an infinity, never a NaN), an error leaves an infinity in it or refuses an
// infinite entry before adding it, and a press with a value of 0 shows exactly the total.

#include <cmath>

#include "acopio/form1.hpp"
#include "form_harness.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

using fuzz::require;

bool sameSingle(float left, float right) {
    return left == right && std::signbit(left) == std::signbit(right);
}

void checkPress(fuzz::OpenWindow<acopio::Form1>& window) {
    const float before = window.form().suma;
    const bool shownBefore = !window.label("Lresultado").isHidden();
    const QString captionBefore = window.label("Lresultado").text();
    const double valor = frame::numericValue(window.box("EBvalor").text().toStdString());
    const QString text = window.box("EBvalor").text();

    const auto errors = window.press("Bsuma");
    const float suma = window.form().suma;
    require(errors.size() <= 1, "one press reported more than one error");
    require(!std::isnan(suma), "the total became a NaN");
    require(window.box("EBvalor").text() == text, "the press changed the box");
    require(window.button("Bsuma").isEnabled() && window.box("EBvalor").isEnabled(),
            "the press closed the input");
    if (!errors.empty()) {
        fuzz::requireRuntimeError(errors[0], "acopio", {frame::ErrorKind::FloatingPoint});
        require(std::isinf(valor) ? sameSingle(suma, before) : std::isinf(suma) && std::isfinite(before),
                "an error without an overflow of the total or an infinite entry");
    } else if (valor != 0) {
        require(!std::isinf(valor), "an infinite entry was added");
        require(sameSingle(suma, frame::toSingle(double(before) + valor)), "the total is not the rounded sum");
    } else {
        require(sameSingle(suma, before), "a 0 changed the total");
        require(window.label("Lresultado").text() == QString::fromStdString("Suma = " + frame::textOf(suma)),
                "the label does not show the total");
        require(!window.label("Lresultado").isHidden(), "the total is not shown at a 0");
        return;
    }
    require(window.label("Lresultado").text() == captionBefore &&
                !window.label("Lresultado").isHidden() == shownBefore,
            "a value that is not 0 changed the label");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initializeApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OpenWindow<acopio::Form1> window(acopio::project);
    for (const fuzz::Round& round : fuzz::splitInput(data, size, 1)) {
        window.enter("EBvalor", round.texts[0]);
        for (int press = 0; press < round.presses; ++press) checkPress(window);
    }
    return 0;
}
