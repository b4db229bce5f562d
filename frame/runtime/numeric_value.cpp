// Numeric value of text. Blanks and the sign are taken here; fast_float reads the rest in one
// pass. From a digit or a "." before a digit on, its grammar is ours: it stops at the end of
// the longest number it can read, keeps the exponent only when digits follow the "E", reads
// texts of any length and exponents of any size with correct rounding, and gives an infinity
// beyond the double range and a zero below it. Its words ("inf", "nan") and its own "-" never
// reach it, since both start otherwise.

#include <fast_float/fast_float.h>

#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

}  // namespace

double numericValue(std::string_view text) noexcept {
    const char* p = text.data();
    const char* last = p + text.size();
    while (p != last && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const bool startsNumber =
        p != last && (isDigit(*p) || (*p == '.' && p + 1 != last && isDigit(p[1])));
    if (!startsNumber) return 0.0;
    double magnitude = 0.0;
    fast_float::from_chars(p, last, magnitude);
    return negative ? -magnitude : magnitude;
}

}  // namespace frame
