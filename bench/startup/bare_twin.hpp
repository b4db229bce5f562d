#pragma once
// What the bare Qt program that start-up and memory are measured against knows of a window:
// geometry already in device-independent pixels, fonts as point sizes. The build writes every
// program's window in these terms (bare_windows.hpp, from write_bare_windows), so that the bare
// program includes nothing of the frame and pays only for Qt itself.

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

}  // namespace bare
