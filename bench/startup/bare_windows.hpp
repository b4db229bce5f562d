#pragma once
// The five windows written out by hand for the bare Qt program that start-up and memory are
// measured against: geometry already in device-independent pixels, fonts as point sizes.
// Nothing here comes from the frame, so the bare program pays only for Qt itself.

#include <span>
#include <string_view>

namespace bare {

enum class Kind { Button, Edit, Label, Plain };

struct Control {
    Kind kind;
    const char* text;
    int x, y, width, height;
    int points;  // 0: the window's font
};

struct Window {
    std::string_view name;
    const char* title;
    int width, height;
    int points;
    std::span<const Control> controls;
};

// clang-format off
inline constexpr Control cincoval[] = {
    {Kind::Button, "Suma Valor 1", 40, 88, 241, 49, 24},
    {Kind::Edit, "", 176, 32, 113, 37, 24},
    {Kind::Label, "Label1", 40, 248, 361, 41, 24},
    {Kind::Label, "Label1", 40, 200, 361, 41, 24},
    {Kind::Label, "Label1", 40, 152, 241, 41, 24},
    {Kind::Label, "valor 1:", 40, 32, 129, 33, 24},
};

inline constexpr Control cimaval[] = {
    {Kind::Button, "Consigue Mayor", 256, 184, 257, 41, 0},
    {Kind::Edit, "", 424, 40, 81, 37, 0},
    {Kind::Edit, "", 144, 184, 81, 37, 0},
    {Kind::Edit, "", 144, 136, 81, 37, 0},
    {Kind::Edit, "", 144, 88, 81, 37, 0},
    {Kind::Edit, "", 144, 40, 81, 37, 0},
    {Kind::Label, "Mayor", 312, 40, 97, 33, 0},
    {Kind::Label, "Valor4", 32, 184, 97, 33, 0},
    {Kind::Label, "Valor3", 32, 136, 97, 33, 0},
    {Kind::Label, "Valor2", 32, 88, 97, 33, 0},
    {Kind::Label, "Valor1", 32, 40, 97, 33, 0},
};

inline constexpr Control sumatoria[] = {
    {Kind::Button, "Calcula Sumatoria", 176, 96, 401, 45, 24},
    {Kind::Edit, "", 368, 24, 209, 33, 24},
    {Kind::Edit, "", 80, 104, 57, 33, 24},
    {Kind::Edit, "", 80, 64, 57, 33, 24},
    {Kind::Edit, "", 80, 24, 57, 33, 24},
    {Kind::Label, "Sumatoria = ", 176, 24, 177, 41, 24},
    {Kind::Label, "x", 40, 104, 25, 41, 24},
    {Kind::Label, "b", 40, 64, 25, 41, 24},
    {Kind::Label, "a", 40, 24, 25, 41, 24},
};

inline constexpr Control contador[] = {
    {Kind::Button, "Genera Valores", 280, 376, 97, 33, 0},
    {Kind::Plain, "", 8, 24, 657, 329, 0},
};

inline constexpr Control acopio[] = {
    {Kind::Button, "Suma", 152, 120, 209, 49, 24},
    {Kind::Edit, "", 272, 24, 153, 57, 24},
    {Kind::Label, "Label2", 96, 192, 305, 49, 24},
    {Kind::Label, "Entre un valor", 32, 32, 225, 41, 24},
};

inline constexpr Window windows[] = {
    {"cincoval", "Calcula Suma, Promedio y Mayores que 100", 426, 331, 8, cincoval},
    {"cimaval", "Conseguir el mayor de cuatro valores", 707, 536, 24, cimaval},
    {"sumatoria", "Form1", 664, 350, 8, sumatoria},
    {"contador", "Form1", 700, 471, 8, contador},
    {"acopio", "Suma todos los valores entrados antes de un 0", 460, 302, 8, acopio},
};

// clang-format on

}  // namespace bare
