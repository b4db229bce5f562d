// Writes bare_windows.hpp: every program's window as the bare Qt program opens it, read from
// the program's own description (pixels from twips, the window's font made explicit), as plain
// constant data. It runs as the build goes, so the bare twins follow every description and a
// new program has its twin without a line written by hand.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "frame/forms/description.hpp"
#include "frame/forms/layout_rules.hpp"
#include "program_forms.hpp"

namespace {

// A C++ string literal of the text; a caption is UTF-8, kept as it is.
std::string literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const char* bareKind(frame::ControlKind kind) {
    switch (kind) {
    case frame::ControlKind::CommandButton: return "Kind::Button";
    case frame::ControlKind::TextBox: return "Kind::Edit";
    case frame::ControlKind::Label: return "Kind::Label";
    default: return "Kind::Plain";
    }
}

std::string controlRow(const frame::ControlDescription& control) {
    const auto px = frame::twipsToPixels;
    return "    {" + std::string(bareKind(control.kind)) + ", " + literal(control.caption) + ", " +
           std::to_string(px(control.left)) + ", " + std::to_string(px(control.top)) + ", " +
           std::to_string(px(control.width)) + ", " + std::to_string(px(control.height)) + ", " +
           std::to_string(control.font.points) + "},\n";
}

std::string windowRow(std::string_view name, const frame::WindowDescription& window) {
    const int points = window.font.stored() ? window.font.points : frame::defaultFontPoints;
    return "    {" + literal(name) + ", " + literal(window.caption) + ", " +
           std::to_string(frame::twipsToPixels(window.width)) + ", " +
           std::to_string(frame::twipsToPixels(window.height)) + ", " + std::to_string(points) +
           ", " + std::string(name) + "},\n";
}

std::string header() {
    std::string controls, windows;
    frame::programs::forEach([&](std::string_view name, const auto& project) {
        controls += "inline constexpr Control " + std::string(name) + "[] = {\n";
        for (const frame::ControlDescription& control : project.window.controls)
            controls += controlRow(control);
        controls += "};\n\n";
        windows += windowRow(name, project.window);
    });
    return "// Every program's window for the bare Qt program, in pixels and points; written by\n"
           "// write_bare_windows from the programs' descriptions.\n"
           "#pragma once\n#include \"bench/startup/bare_twin.hpp\"\n\nnamespace bare {\n\n" +
           controls + "inline constexpr Window windows[] = {\n" + windows +
           "};\n\n}  // namespace bare\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_bare_windows OUTPUT\n";
        return 2;
    }
    const std::string written = header();
    std::ofstream out(argv[1], std::ios::binary);
    out << written;
    if (!out.flush()) {
        std::cerr << "write_bare_windows: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
