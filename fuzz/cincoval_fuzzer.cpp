// cincoval's Click handler on any texts in EBvalor, pressed any number of times. Each press
// must complete or stop on the overflow error, the only one the program can raise, and the
// window must stay consistent with the form-level variables: the count moves by one for every
// press the enabled button takes, the results and the closed input come together, and a
// press that completes shows exactly what the variables hold.

#include "cincoval/form1.hpp"
#include "form_harness.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

using fuzz::require;

QString qText(const std::string& text) { return QString::fromStdString(text); }

struct Before {
    std::int16_t suma, cantidad, mayoresQue100;
    bool open;
    QString prompt;
};

Before snapshot(const fuzz::OpenWindow<cincoval::Form1>& window) {
    const cincoval::Form1& form = window.form();
    return {form.suma, form.cantidad, form.mayoresQue100, window.button("Bsumador").isEnabled(),
            window.label("LValor").text()};
}

void checkClosedTogether(const fuzz::OpenWindow<cincoval::Form1>& window) {
    const bool open = window.button("Bsumador").isEnabled();
    require(window.box("EBvalor").isEnabled() == open, "the box and the button differ");
    for (auto name : {"LsumaTotal", "Lpromedio", "LmayoresQue100"}) {
        require(window.label(name).isHidden() == open,
                "a result label is shown while the input is open, or hidden after it closed");
    }
}

void checkCompleted(const fuzz::OpenWindow<cincoval::Form1>& window, const Before& before,
                    double valor) {
    const cincoval::Form1& form = window.form();
    require(form.suma == frame::toInt16(before.suma + valor), "suma is not the rounded sum");
    require(form.mayoresQue100 == before.mayoresQue100 + (valor > 100 ? 1 : 0),
            "mayoresQue100 does not count the values over 100");
    require(window.label("LValor").text() == qText("Valor " + frame::textOf(std::int16_t(form.cantidad + 1)) + ": "),
            "the prompt does not name the next value");
    const bool closed = form.cantidad > 4;
    require(window.button("Bsumador").isEnabled() == !closed, "the input is not closed after the fifth value");
    if (!closed) return;
    require(form.promedio == frame::toSingle(form.suma / 5.0), "promedio is not suma / 5");
    require(window.label("LsumaTotal").text() == qText("Suma = " + frame::textOf(form.suma)), "wrong sum shown");
    require(window.label("Lpromedio").text() == qText("Promedio = " + frame::textOf(form.promedio)),
            "wrong average shown");
    require(window.label("LmayoresQue100").text() ==
                qText("Mayores que 100 = " + frame::textOf(form.mayoresQue100)),
            "wrong count shown");
}

void checkPress(fuzz::OpenWindow<cincoval::Form1>& window) {
    const Before before = snapshot(window);
    const double valor = frame::numericValue(window.box("EBvalor").text().toStdString());
    const auto errors = window.press("Bsumador");
    const cincoval::Form1& form = window.form();
    require(errors.size() <= 1, "one press reported more than one error");
    if (!before.open) {
        require(errors.empty() && form.cantidad == before.cantidad, "a disabled button took a press");
        return;
    }
    require(form.cantidad == before.cantidad + (before.cantidad < 32767 ? 1 : 0),
            "cantidad does not count the press");
    if (errors.empty()) {
        checkCompleted(window, before, valor);
    } else {
        fuzz::requireRuntimeError(errors[0], "cincoval", {frame::ErrorKind::Overflow});
        require(window.label("LValor").text() == before.prompt, "a stopped press changed the prompt");
        require(form.mayoresQue100 >= before.mayoresQue100, "mayoresQue100 went down");
    }
    require(form.mayoresQue100 >= 0 && form.mayoresQue100 <= form.cantidad,
            "mayoresQue100 outside 0..cantidad");
    checkClosedTogether(window);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initializeApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::OpenWindow<cincoval::Form1> window(cincoval::project);
    for (const fuzz::Round& round : fuzz::splitInput(data, size, 1)) {
        window.enter("EBvalor", round.texts[0]);
        for (int press = 0; press < round.presses; ++press) checkPress(window);
    }
    // Without an error on the way, the count never passes 5 and the button closes at 5.
    if (window.errors().empty()) {
        const std::int16_t cantidad = window.form().cantidad;
        require(cantidad >= 0 && cantidad <= 5, "cantidad outside 0..5 without an error");
        require(window.button("Bsumador").isEnabled() == (cantidad < 5),
                "the button is not disabled exactly at the fifth value");
    }
    return 0;
}
