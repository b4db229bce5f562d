// cimaval's Click handler on any texts in its five boxes (the result box included, which the
// user may edit), pressed any number of times. The program raises no error at all; every
// press must write into EBmayor the text of the largest of the four values as singles, a tie
// keeping the earlier box, and leave the four value boxes as they were.

#include <array>

#include "cimaval/form1.hpp"
#include "fuzz_input.hpp"
#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

using fuzz::require;
using Window = frame::testing::FormDriver<cimaval::Form1>;

constexpr std::array<const char*, 4> valueBoxes{"EBvalor1", "EBvalor2", "EBvalor3", "EBvalor4"};

void checkPress(Window& window) {
    std::array<QString, 4> texts;
    float mayor = 0;
    for (std::size_t i = 0; i < valueBoxes.size(); ++i) {
        texts[i] = window.text(valueBoxes[i]);
        const float valor = frame::toSingle(frame::numericValue(texts[i].toStdString()));
        if (i == 0 || valor > mayor) mayor = valor;
    }
    const auto errors = fuzz::press(window, "Command1");
    require(errors.empty(), "cimaval raised an error");
    require(window.text("EBmayor") == QString::fromStdString(frame::textOf(mayor)),
            "EBmayor does not show the largest value");
    for (std::size_t i = 0; i < valueBoxes.size(); ++i) {
        require(window.text(valueBoxes[i]) == texts[i], "the press changed a value box");
    }
    require(window.enabled("Command1"), "the button was disabled");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Window window(cimaval::project, frame::testing::Opening::Built);
    for (const fuzz::Round& round : fuzz::splitInput(data, size, 5)) {
        for (std::size_t i = 0; i < valueBoxes.size(); ++i)
            fuzz::enter(window, valueBoxes[i], round.texts[i]);
        fuzz::enter(window, "EBmayor", round.texts[4]);
        for (int press = 0; press < round.presses; ++press) checkPress(window);
    }
    return 0;
}
