#pragma once
// How much of its printout a picture box keeps, the same on every front end. Printing goes on
// below the box's bottom edge for as long as the program prints, where nothing shows; the box
// keeps every line that shows and, of the lines below the edge, the last keptLinesBelow, which
// screen readers still read as the box's text (the last press's lines among them). Older lines
// below the edge are let go of, a batch at a time, so that a program pressed for ever keeps a
// bounded printout and printing does not move the kept text at every line.

#include <cstddef>
#include <optional>
#include <string_view>

namespace frame {

inline constexpr std::size_t keptLinesBelow = 1000;
inline constexpr std::size_t linesLetGoTogether = 250;

struct TextSpan {
    std::size_t start;
    std::size_t end;
};

// In a printout whose lines end in '\n', of which `below` lines have ended below the edge, the
// first of them at firstBelow: the lines to let go of now, if any. Afterwards keptLinesBelow
// of them have ended below the edge.
template <class Char>
std::optional<TextSpan> linesToLetGo(std::basic_string_view<Char> printout, std::size_t firstBelow,
                                     std::size_t below) {
    if (below < keptLinesBelow + linesLetGoTogether) return std::nullopt;
    std::size_t end = firstBelow;
    for (std::size_t line = keptLinesBelow; line < below; ++line)
        end = printout.find(Char('\n'), end) + 1;
    return TextSpan{firstBelow, end};
}

}  // namespace frame
