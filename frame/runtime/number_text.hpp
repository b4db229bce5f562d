#pragma once
// Conversions between texts and numbers: the only way a text becomes a number and a number a
// text in the programs. Blanks, signs, exponents and the lossless shortest digits follow one
// fixed set of rules; nothing here depends on the locale.

#include <array>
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
// after it, so that numbers printed one after another stay apart (" 5 ", "-3 "). PrintForm
// holds it in place, without the heap, for printing numbers one after another.
class PrintForm {
public:
    explicit PrintForm(std::int16_t value) noexcept;
    explicit PrintForm(std::int32_t value) noexcept;
    explicit PrintForm(float value) noexcept;
    explicit PrintForm(double value) noexcept;
    std::string_view text() const noexcept { return {chars_.data() + start_, size_}; }

private:
    void enclose(const char* end) noexcept;

    // The longest text (a sign, 17 digits, "0." and four zeros) and the two blanks.
    std::array<char, 32> chars_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
};

std::string printForm(std::int16_t value);
std::string printForm(std::int32_t value);
std::string printForm(float value);
std::string printForm(double value);

}  // namespace frame
