#pragma once
// Conversions between texts and numbers: the only way a text becomes a number and a number a
// text in the programs. Blanks, signs, exponents and the lossless shortest digits follow one
// fixed set of rules; nothing here depends on the locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Numeric value of text. Leading and trailing blanks and tabs are skipped; the longest prefix
// of the form [sign] digits [. digits] [E|e [sign] digits] is read and the rest ignored; a
// prefix without digits is 0. The result is the correctly rounded double, an infinity of its
// sign beyond the double range, a zero of its sign below it ("-0" is -0.0).
double numericValue(std::string_view text) noexcept;

// Text of a number: integers in plain decimal; singles and doubles lossless, with all digits
// for integral values below 1E+15, shortest plain digits from 1E-05 to 1E+15, else shortest
// scientific digits as "1.5E+39"; "Infinito", "-Infinito" and "NaN"; negative zero is "0".
std::string textOf(std::int16_t value);
std::string textOf(std::int32_t value);
std::string textOf(float value);
std::string textOf(double value);

// Print form of a number: its text with a blank before it when it is not negative and a blank
// after it, so that numbers printed one after another stay apart (" 5 ", "-3 ").
std::string printForm(std::int16_t value);
std::string printForm(std::int32_t value);
std::string printForm(float value);
std::string printForm(double value);

}  // namespace frame
