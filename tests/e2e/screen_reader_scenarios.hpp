#pragma once
// What a screen reader is to say after each program's presses, one scenario a program, and of
// the dialogs a press opens: the table of the screen-reader end-to-end tests, played on the
// desktop and on the pages alike, which the completeness test of tests/programs holds to the
// build's list of programs.

#include <X11/keysym.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace screen_reader {

// One press: what is entered into which box first, how the button is pressed, and what Orca
// is to say of it. Every press shows something, which the next step waits for: the values
// reach the program over the accessibility bus and the press over the X server, two roads
// whose order the program does not keep, so a press that showed nothing could still be on
// its way when the next values arrive (acopio's sum before a 0 is held by its own tests).
struct Press {
    std::vector<std::pair<std::string, std::string>> typed;  // box name, text
    unsigned long key = 0;  // Return or space on the focused button; 0 clicks it
    std::string notice;
};

struct Scenario {
    const char* name;  // the program's
    const char* title;
    const char* button;
    std::vector<Press> presses;
};

inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// A press that opens one of the frame's dialogs, after presses that each show a notice: what
// the dialog is titled, what it says, its one button, and the key that answers it.
struct DialogScene {
    enum Kind { Error, Progress };
    const char* test;  // a name for the case
    Kind kind;
    const char* name;  // the program's
    const char* title;
    const char* button;
    std::vector<Press> before;  // presses with their notices, heard before the dialog
    std::vector<std::pair<std::string, std::string>> typed;  // then entered, before its press
    const char* dialogTitle;
    const char* dialogLine;
    const char* dialogButton;
    unsigned long answer;  // the key that answers the dialog
    // A press after it, whose notice is heard after anything a screen reader had still to say
    // of the window: its notices are said in order.
    Press after;
};

inline void PrintTo(const DialogScene& scene, std::ostream* out) { *out << scene.test; }

inline constexpr const char* cincovalTitle = "Calcula Suma, Promedio y Mayores que 100";
inline constexpr const char* overflowMessage =
    "Desbordamiento: el resultado no cabe en la variable.";
inline constexpr const char* progressLine = "Calculando el resultado…";

inline std::vector<Scenario> scenarios() {
    auto cincoval = [](const char* value, unsigned long key, const char* notice) {
        return Press{{{"valor 1:", value}}, key, notice};
    };
    return {
        {"cincoval",
         cincovalTitle,
         "Suma Valor 1",
         {cincoval("10", XK_Return, "Valor 2:"), cincoval("20", XK_space, "Valor 3:"),
          cincoval("30", XK_Return, "Valor 4:"), cincoval("40", 0, "Valor 5:"),
          cincoval("50", XK_Return, "Suma = 150. Promedio = 30. Mayores que 100 = 0. Valor 6:")}},
        {"cimaval",
         "Conseguir el mayor de cuatro valores",
         "Consigue Mayor",
         {{{{"Valor1", "-5"}, {"Valor2", "123456789"}, {"Valor3", "3"}, {"Valor4", "7"}},
           0,
           "123456792"},
          {{{"Valor4", "200000000"}}, XK_Return, "200000000"}}},
        {"sumatoria",
         "Form1",
         "Calcula Sumatoria",
         {{{{"a", "1"}, {"b", "3"}, {"x", "1"}}, 0, "14"}, {{{"x", "0.5"}}, XK_Return, "12"}}},
        {"contador",
         "Form1",
         "Genera Valores",
         {{{}, 0, "suma = 401000"}, {{}, XK_Return, "suma = 401000"}}},
        {"acopio",
         "Suma todos los valores entrados antes de un 0",
         "Suma",
         {{{{"Entre un valor", "0"}}, 0, "Suma = 0"},
          {{{"Entre un valor", "0"}}, XK_space, "Suma = 0"}}},
    };
}

// The error box after a press that showed a result, and the progress dialog of a run of 10^10
// passes, which goes on for a minute or more on any machine, stopped with Escape. Once a
// dialog has closed, nothing said before is said again before the next press's result.
inline std::vector<DialogScene> dialogScenes() {
    const auto notice = [](std::vector<std::pair<std::string, std::string>> typed,
                           const char* words) {
        return Press{std::move(typed), 0, words};
    };
    return {
        {"cincoval_overflow",
         DialogScene::Error,
         "cincoval",
         cincovalTitle,
         "Suma Valor 1",
         {notice({{"valor 1:", "20000"}}, "Valor 2:")},
         {},
         "cincoval",
         overflowMessage,
         "Aceptar",
         XK_Return,
         notice({{"valor 1:", "1"}}, "Valor 4:")},
        {"sumatoria_division_by_zero",
         DialogScene::Error,
         "sumatoria",
         "Form1",
         "Calcula Sumatoria",
         {notice({{"a", "1"}, {"b", "3"}, {"x", "1"}}, "14")},
         {{"x", "0"}},
         "sumatoria",
         "División por cero.",
         "Aceptar",
         XK_Return,
         notice({{"x", "0.5"}}, "12")},
        {"acopio_overflow",
         DialogScene::Error,
         "acopio",
         "Suma todos los valores entrados antes de un 0",
         "Suma",
         {notice({{"Entre un valor", "0"}}, "Suma = 0")},
         {{"Entre un valor", "1E+39"}},
         "acopio",
         "Desbordamiento de coma flotante: el resultado es demasiado grande.",
         "Aceptar",
         XK_Return,
         notice({{"Entre un valor", "0"}}, "Suma = Infinito")},
        {"sumatoria_progress",
         DialogScene::Progress,
         "sumatoria",
         "Form1",
         "Calcula Sumatoria",
         {},
         {{"a", "1"}, {"b", "1E+10"}, {"x", "1"}},
         "sumatoria",
         progressLine,
         "Cancelar",
         XK_Escape,
         notice({{"b", "3"}}, "14")},
    };
}

}  // namespace screen_reader
