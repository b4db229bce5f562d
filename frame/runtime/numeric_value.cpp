// Numeric value of text. Blanks and the sign are taken here; fast_float reads the rest in one
// pass. From a digit or a "." before a digit on, its grammar is ours: it stops at the end of
// the longest number it can read, keeps the exponent only when digits follow the "E", reads
// texts of any length and exponents of any size with correct rounding, and gives an infinity
// beyond the double range and a zero below it. Its words ("inf", "nan") and its own "-" never
// reach it, since both start otherwise.
//
// Its fast path multiplies two exact doubles, which the x87 must round to 53 bits at once
// (binary64.hpp); the rest of its work is on integers.

#include <fast_float/fast_float.h>

#include "frame/runtime/binary64.hpp"
#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Opaque to the optimizer on the x87, so that none of its arithmetic is moved out of the
// precision the caller sets around the call; inline everywhere else.
FRAME_X87_OPAQUE double magnitudeOf(const char* first, const char* last) noexcept {
    double magnitude = 0.0;
    fast_float::from_chars(first, last, magnitude);
    return asDouble(magnitude);
}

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
    {
        const detail::DoublePrecision precision;
        magnitude = asDouble(magnitudeOf(p, last));
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace frame
