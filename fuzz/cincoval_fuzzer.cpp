// cincoval's Click handler on any texts in EBvalor, pressed any number of times. Each press
// must complete or stop on the overflow error, the only one the program can raise, and the
// window must stay consistent with the form-level variables: the count moves by one for every
// press the enabled button takes, the results and the closed input come together, and a
// press that completes shows exactly what the variables hold.

#include "cincoval/form1.hpp"
#include "fuzz_input.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

using fuzz::require;
using Window = frame::testing::FormDriver<cincoval::Form1>;

QString qText(const std::string& text) { return QString::fromStdString(text); }

struct Before {
    std::int16_t suma, cantidad, mayoresQue100;
    bool open;
    QString prompt;
};

Before snapshot(const Window& window) {
    const cincoval::Form1& form = window.form();
    return {form.suma, form.cantidad, form.mayoresQue100, window.enabled("Bsumador"),
            window.caption("LValor")};
}

void checkClosedTogether(const Window& window) {
    const bool open = window.enabled("Bsumador");
    require(window.enabled("EBvalor") == open, "the box and the button differ");
    for (auto name : {"LsumaTotal", "Lpromedio", "LmayoresQue100"}) {
        require(window.control(name).isHidden() == open,
                "a result label is shown while the input is open, or hidden after it closed");
    }
}

void checkCompleted(const Window& window, const Before& before, double valor) {
    const cincoval::Form1& form = window.form();
    require(form.suma == frame::toInt16(before.suma + valor), "suma is not the rounded sum");
    require(form.mayoresQue100 == before.mayoresQue100 + (valor > 100 ? 1 : 0),
            "mayoresQue100 does not count the values over 100");
    require(window.caption("LValor") ==
                qText("Valor " + frame::textOf(std::int16_t(form.cantidad + 1)) + ": "),
            "the prompt does not name the next value");
    const bool closed = form.cantidad > 4;
    require(window.enabled("Bsumador") == !closed, "the input is not closed after the fifth value");
    if (!closed) return;
    require(form.promedio == frame::toSingle(form.suma / 5.0), "promedio is not suma / 5");
    require(window.caption("LsumaTotal") == qText("Suma = " + frame::textOf(form.suma)),
            "wrong sum shown");
    require(window.caption("Lpromedio") == qText("Promedio = " + frame::textOf(form.promedio)),
            "wrong average shown");
    require(window.caption("LmayoresQue100") ==
                qText("Mayores que 100 = " + frame::textOf(form.mayoresQue100)),
            "wrong count shown");
}

void checkPress(Window& window) {
    const Before before = snapshot(window);
    const double valor = frame::numericValue(window.text("EBvalor").toStdString());
    const auto errors = fuzz::press(window, "Bsumador");
    const cincoval::Form1& form = window.form();
    require(errors.size() <= 1, "one press reported more than one error");
    if (!before.open) {
        require(errors.empty() && form.cantidad == before.cantidad,
                "a disabled button took a press");
        return;
    }
    require(form.cantidad == before.cantidad + (before.cantidad < 32767 ? 1 : 0),
            "cantidad does not count the press");
    if (errors.empty()) {
        checkCompleted(window, before, valor);
    } else {
        fuzz::requireRuntimeError(errors[0], "cincoval", {frame::ErrorKind::Overflow});
        require(window.caption("LValor") == before.prompt, "a stopped press changed the prompt");
        require(form.mayoresQue100 >= before.mayoresQue100, "mayoresQue100 went down");
    }
    require(form.mayoresQue100 >= 0 && form.mayoresQue100 <= form.cantidad,
            "mayoresQue100 outside 0..cantidad");
    checkClosedTogether(window);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Window window(cincoval::project, frame::testing::Opening::Built);
    for (const fuzz::Round& round : fuzz::splitInput(data, size, 1)) {
        fuzz::enter(window, "EBvalor", round.texts[0]);
        for (int press = 0; press < round.presses; ++press) checkPress(window);
    }
    // Without an error on the way, the count never passes 5 and the button closes at 5.
    if (window.errors().empty()) {
        const std::int16_t cantidad = window.form().cantidad;
        require(cantidad >= 0 && cantidad <= 5, "cantidad outside 0..5 without an error");
        require(window.enabled("Bsumador") == (cantidad < 5),
                "the button is not disabled exactly at the fifth value");
    }
    return 0;
}
