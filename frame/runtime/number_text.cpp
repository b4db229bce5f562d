// Text of a number. Singles and doubles take std::to_chars' shortest round-trip digits, laid
// out by our rules: integral values below 1E+15 with all their digits, magnitudes from 1E-05
// to 1E+15 in plain notation, the rest in scientific notation as "1.5E+39".

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "frame/runtime/arithmetic.hpp"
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

// Plain notation for to_chars' scientific form "-d.ddde-XX" with an exponent from -5 to 14.
std::string plainOf(const char* begin, const char* end) {
    std::string digits;
    const char* p = begin;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    int exponent = 0;
    for (const char* q = p + 2; q != end; ++q) exponent = exponent * 10 + (*q - '0');
    if (p[1] == '-') exponent = -exponent;
    std::string text = *begin == '-' ? "-" : "";
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + digits;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + '.' + digits.substr(whole);
}

// The double that numeric value of text gives for to_chars' output, plain or scientific. Up
// to fifteen significant digits are an exact integer in a double, and so is a power of ten
// up to 10^22: one multiplication or division of the two is then correctly rounded, which is
// all from_chars would do for them. Other texts ask from_chars.
double readBack(const char* begin, const char* end) {
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = begin;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int significant = 0;
    int scale = 0;
    bool fraction = false;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + static_cast<unsigned>(*p - '0');
        if (digits != 0) ++significant;
        if (fraction) --scale;
    }
    if (p != end) {
        const bool negativeExponent = p[1] == '-';
        int exponent = 0;
        for (p += 2; p != end; ++p) exponent = exponent * 10 + (*p - '0');
        scale += negativeExponent ? -exponent : exponent;
    }
    double magnitude = 0.0;
    if (significant <= 15 && scale >= -22 && scale <= 22) {
        magnitude = scale >= 0 ? static_cast<double>(digits) * powersOfTen[scale]
                               : static_cast<double>(digits) / powersOfTen[-scale];
    } else {
        std::from_chars(negative ? begin + 1 : begin, end, magnitude);
    }
    return negative ? -magnitude : magnitude;
}

bool readsBack(const char* begin, const char* end, float value) {
    return toSingle(readBack(begin, end)) == value;
}

// A single's text is read back through a double: its value is rounded to a double first and
// then to a single. For a few singles (7.038531E-26 is one) the shortest digits lie so close
// to the midpoint between two singles that the first rounding lands on it and the second goes
// the other way; those take the fewest further digits that do read back. Nine always do.
std::string textThatReadsBack(float value, bool plain) {
    std::array<char, 40> buffer;
    char* first = buffer.data();
    char* last = buffer.data() + buffer.size();
    char* end = std::to_chars(first, last, value, std::chars_format::scientific).ptr;
    const auto shortest = std::count_if(first, std::find(first, end, 'e'),
                                        [](char c) { return c >= '0' && c <= '9'; });
    for (auto precision = shortest; precision <= 8; ++precision) {
        end = std::to_chars(first, last, value, std::chars_format::scientific,
                            static_cast<int>(precision)).ptr;
        if (readsBack(first, end, value)) break;
    }
    if (plain) return plainOf(first, end);
    std::replace(first, end, 'e', 'E');
    return std::string(first, end);
}

// Plain notation from 1E-05 up to 1E+15, decided on the value in its own type: the shortest
// digits of a value lie on the same side of both bounds as the value itself.
template <class Float>
bool plainRange(Float value) {
    const Float magnitude = std::fabs(value);
    return magnitude >= static_cast<Float>(1e-5) && magnitude < static_cast<Float>(1e15);
}

template <class Float>
std::string floatText(Float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinito" : "-Infinito";
    const double wide = value;
    if (std::fabs(wide) < integralLimit && wide == std::trunc(wide)) {
        return integerText(static_cast<std::int64_t>(wide));  // Also turns -0 into "0".
    }
    // to_chars gives the shortest round-trip digits in either notation; plain notation needs
    // nothing more, scientific its capital "E".
    std::array<char, 48> buffer;
    const bool plain = plainRange(value);
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              plain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    if constexpr (std::is_same_v<Float, float>) {
        if (!readsBack(buffer.data(), end, value)) [[unlikely]]
            return textThatReadsBack(value, plain);
    }
    if (!plain) std::replace(buffer.data(), end, 'e', 'E');
    return std::string(buffer.data(), end);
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
