// Text of a number. Singles and doubles start from std::to_chars' shortest round-trip digits
// in scientific form, which are then laid out by our rules: integral values below 1E+15 with
// all their digits, magnitudes from 1E-05 to 1E+15 in plain notation, the rest as "1.5E+39".

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

constexpr double integralLimit = 1e15;

template <class Integer>
std::string integerText(Integer value) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Lays out "d.ddde±XX" (to_chars' scientific shortest form) by our rules.
std::string layOut(const char* begin, const char* end) {
    const char* p = begin;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::array<char, 24> digits;
    std::size_t count = 0;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    const char* exponentText = p;  // Points at 'e'.
    int exponent = 0;
    std::from_chars(exponentText + (exponentText[1] == '+' ? 2 : 1), end, exponent);

    std::string text;
    if (exponent < -5 || exponent > 14) {
        text.assign(begin, exponentText);
        text += 'E';
        text.append(exponentText + 1, end);
        return text;
    }
    text.reserve(count + 8);
    if (negative) text += '-';
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text.append(digits.data(), count);
        return text;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (count <= whole) {
        // Not reached for values that are not integral; kept so that the layout is total.
        text.append(digits.data(), count);
        text.append(whole - count, '0');
        return text;
    }
    text.append(digits.data(), whole);
    text += '.';
    text.append(digits.data() + whole, count - whole);
    return text;
}

using Digits = std::array<char, 32>;

char* shortestDigits(Digits& buffer, double value) {
    return std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                         std::chars_format::scientific).ptr;
}

// A single's text is read back through a double: its value is rounded to a double first and
// then to a single. For a few singles (7.038531E-26 is one) the shortest digits lie so close
// to the midpoint between two singles that the first rounding lands on it and the second goes
// the other way; those take the fewest further digits that do read back. Nine always do.
char* shortestDigits(Digits& buffer, float value) {
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific).ptr;
    const auto digits = std::count_if(buffer.data(), std::find(buffer.data(), end, 'e'),
                                      [](char c) { return c >= '0' && c <= '9'; });
    for (auto precision = static_cast<int>(digits) - 1; precision < 8; ++precision) {
        double read = 0;
        std::from_chars(buffer.data(), end, read);
        if (static_cast<float>(read) == value) break;
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                            std::chars_format::scientific, precision + 1).ptr;
    }
    return end;
}

template <class Float>
std::string floatText(Float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinito" : "-Infinito";
    const double wide = value;
    if (std::fabs(wide) < integralLimit && wide == std::trunc(wide)) {
        return integerText(static_cast<std::int64_t>(wide));  // Also turns -0 into "0".
    }
    Digits buffer;
    return layOut(buffer.data(), shortestDigits(buffer, value));
}

std::string printFormOf(std::string text) {
    if (text.front() != '-') text.insert(text.begin(), ' ');
    text += ' ';
    return text;
}

}  // namespace

std::string textOf(std::int16_t value) { return integerText(value); }
std::string textOf(std::int32_t value) { return integerText(value); }
std::string textOf(float value) { return floatText(value); }
std::string textOf(double value) { return floatText(value); }

std::string printForm(std::int16_t value) { return printFormOf(textOf(value)); }
std::string printForm(std::int32_t value) { return printFormOf(textOf(value)); }
std::string printForm(float value) { return printFormOf(textOf(value)); }
std::string printForm(double value) { return printFormOf(textOf(value)); }

}  // namespace frame
