// acopio's Click handler on any texts in EBvalor, pressed any number of times. Each press must
// complete or stop on the floating-point error; the single-precision total stays a number
// (finite or an infinity, never a NaN), an error leaves an infinity in it or refuses an
// infinite entry before adding it, and a press with a value of 0 shows exactly the total.

#include <cmath>

#include "acopio/form1.hpp"
#include "fuzz_input.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

using fuzz::require;
using Window = frame::testing::FormDriver<acopio::Form1>;

bool sameSingle(float left, float right) {
    return left == right && std::signbit(left) == std::signbit(right);
}

void checkPress(Window& window) {
    const float before = window.form().suma;
    const bool shownBefore = !window.control("Lresultado").isHidden();
    const QString captionBefore = window.caption("Lresultado");
    const double valor = frame::numericValue(window.text("EBvalor").toStdString());
    const QString text = window.text("EBvalor");

    const auto errors = fuzz::press(window, "Bsuma");
    const float suma = window.form().suma;
    require(errors.size() <= 1, "one press reported more than one error");
    require(!std::isnan(suma), "the total became a NaN");
    require(window.text("EBvalor") == text, "the press changed the box");
    require(window.enabled("Bsuma") && window.enabled("EBvalor"), "the press closed the input");
    if (!errors.empty()) {
        fuzz::requireRuntimeError(errors[0], "acopio", {frame::ErrorKind::FloatingPoint});
        require(std::isinf(valor) ? sameSingle(suma, before)
                                  : std::isinf(suma) && std::isfinite(before),
                "an error without an overflow of the total or an infinite entry");
    } else if (valor != 0) {
        require(!std::isinf(valor), "an infinite entry was added");
        require(sameSingle(suma, frame::toSingle(double(before) + valor)),
                "the total is not the rounded sum");
    } else {
        require(sameSingle(suma, before), "a 0 changed the total");
        require(
            window.caption("Lresultado") == QString::fromStdString("Suma = " + frame::textOf(suma)),
            "the label does not show the total");
        require(!window.control("Lresultado").isHidden(), "the total is not shown at a 0");
        return;
    }
    require(window.caption("Lresultado") == captionBefore &&
                !window.control("Lresultado").isHidden() == shownBefore,
            "a value that is not 0 changed the label");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Window window(acopio::project, frame::testing::Opening::Built);
    for (const fuzz::Round& round : fuzz::splitInput(data, size, 1)) {
        fuzz::enter(window, "EBvalor", round.texts[0]);
        for (int press = 0; press < round.presses; ++press) checkPress(window);
    }
    return 0;
}
