// Text of a number. Singles and doubles take their shortest round-trip digits from Dragonbox
// (a significand and a power of ten), and the text is laid out here by our rules: integral
// values below 1E+15 with all their digits, magnitudes from 1E-05 to 1E+15 in plain notation,
// the rest in scientific notation as "1.5E+39".

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <dragonbox/dragonbox.h>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

constexpr double integralLimit = 1e15;

// The texts are written into a buffer that has room for the longest, and taken from there.
constexpr std::size_t textRoom = 24;

template <class Integer>
char* writeIntegerText(Integer value, char* out) noexcept {
    return std::to_chars(out, out + textRoom, value).ptr;
}

template <class Integer>
std::string integerText(Integer value) {
    std::array<char, textRoom> buffer;
    return std::string(buffer.data(), writeIntegerText(value, buffer.data()));
}

// A magnitude as significand times ten to the exponent, the significand without trailing
// zeros.
struct Decimal {
    std::uint64_t significand;
    int exponent;
};

template <class Float>
Decimal shortestOf(Float magnitude) noexcept {
    const auto decimal =
        jkj::dragonbox::to_decimal(magnitude, jkj::dragonbox::policy::sign::ignore);
    return {decimal.significand, decimal.exponent};
}

// Lays out the digits of a decimal, with the sign, in plain or in scientific notation. The
// buffer holds the longest of either: 17 digits, a sign, "0." and four zeros, or "E-324".
class Layout {
public:
    Layout(bool negative, Decimal decimal, bool plain) {
        char digits[20] = {};
        const char* digitsEnd =
            std::to_chars(digits, digits + sizeof digits, decimal.significand).ptr;
        const auto count = static_cast<int>(digitsEnd - digits);
        // The value is d.ddd times ten to this.
        const int scientificExponent = decimal.exponent + count - 1;
        if (negative) *end_++ = '-';
        if (plain) {
            writePlain(digits, count, scientificExponent);
        } else {
            writeScientific(digits, count, scientificExponent);
        }
    }

    std::string_view text() const noexcept {
        return std::string_view(buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data()));
    }

private:
    void put(const char* from, int count) noexcept {
        for (int i = 0; i < count; ++i) *end_++ = from[i];
    }
    void putZeros(int count) noexcept {
        for (int i = 0; i < count; ++i) *end_++ = '0';
    }

    void writePlain(const char* digits, int count, int exponent) noexcept {
        if (exponent < 0) {
            *end_++ = '0';
            *end_++ = '.';
            putZeros(-exponent - 1);
            put(digits, count);
            return;
        }
        const int whole = exponent + 1;
        if (count <= whole) {
            put(digits, count);
            putZeros(whole - count);
            return;
        }
        put(digits, whole);
        *end_++ = '.';
        put(digits + whole, count - whole);
    }

    void writeScientific(const char* digits, int count, int exponent) noexcept {
        *end_++ = digits[0];
        if (count > 1) {
            *end_++ = '.';
            put(digits + 1, count - 1);
        }
        *end_++ = 'E';
        *end_++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) *end_++ = '0';
        end_ = std::to_chars(end_, buffer_.data() + buffer_.size(), magnitude).ptr;
    }

    std::array<char, 32> buffer_;
    char* end_ = buffer_.data();
};

constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimal's value as a double in at most a few roundings by exact powers of ten. Up to
// fifteen significant digits are an exact integer in a double, and so is a power of ten up to
// 10^22: for those decimals one multiplication or division of the two gives the correctly
// rounded double, as the parser does (exact is then true), also on the x87 (binary64.hpp). Otherwise the value lies within a
// few parts in 2^53 of the decimal's, each rounding off by at most half a unit in the last
// place.
double valueOf(Decimal decimal, bool& exact) noexcept {
    double value = static_cast<double>(decimal.significand);
    int exponent = decimal.exponent;
    exact = decimal.significand < 1'000'000'000'000'000u && exponent >= -22 && exponent <= 22;
    for (; exponent > 22; exponent -= 22) value = productOf(value, 1e22);
    for (; exponent < -22; exponent += 22) value = quotientOf(value, 1e22);
    return exponent >= 0 ? productOf(value, powersOfTen[exponent])
                         : quotientOf(value, powersOfTen[-exponent]);
}

// Whether the decimal, read as a double and stored as a single, gives the single back. Every
// double strictly between the midpoints to the single's neighbours (doubles themselves) is
// stored as the single, so an estimate well inside them settles it; a decimal whose estimate
// lies near a midpoint or beyond is read as a text.
bool readsBack(Decimal decimal, float magnitude) noexcept {
    bool exact = false;
    const double value = valueOf(decimal, exact);
    if (exact) return toSingle(value) == magnitude;
    const std::uint32_t bits = bitsOf(magnitude);
    const double single = magnitude;
    const double below = (single + singleOfBits(bits - 1)) / 2;
    // Above the largest single the next step of the same size leads to 2^128.
    const double next = bits == 0x7f7f'ffffu ? 0x1p128 : singleOfBits(bits + 1);
    const double above = (single + next) / 2;
    const double margin = single * 0x1p-48;
    if (value - below > margin && above - value > margin) return true;
    return toSingle(numericValue(Layout(false, decimal, false).text())) == magnitude;
}

std::uint64_t powerOfTen(int exponent) noexcept {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

int digitCount(std::uint64_t value) noexcept {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// The decimal rounded to the given number of significant digits, to nearest with ties to
// even, without trailing zeros.
Decimal roundedTo(Decimal decimal, int digits) noexcept {
    const int drop = digitCount(decimal.significand) - digits;
    if (drop > 0) {
        const std::uint64_t divisor = powerOfTen(drop);
        const std::uint64_t rest = decimal.significand % divisor;
        decimal.significand /= divisor;
        decimal.exponent += drop;
        const std::uint64_t half = divisor / 2;
        if (rest > half || (rest == half && decimal.significand % 2 != 0)) ++decimal.significand;
    }
    while (decimal.significand % 10 == 0) {
        decimal.significand /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

// A single's text is read back through a double: its value is rounded to a double first and
// then to a single. For a few singles (7.038531E-26 is one) the shortest digits lie so close
// to the midpoint between two singles that the first rounding lands on it and the second goes
// the other way. Those take the fewest further digits that do read back, rounded from the
// digits that identify the single's value as a double; those digits themselves always do.
Decimal digitsThatReadBack(float magnitude, Decimal shortest) noexcept {
    const Decimal exact = shortestOf(static_cast<double>(magnitude));
    for (int digits = digitCount(shortest.significand) + 1; digits <= 9; ++digits) {
        const Decimal candidate = roundedTo(exact, digits);
        if (readsBack(candidate, magnitude)) return candidate;
    }
    return exact;
}

// Plain notation from 1E-05 up to 1E+15, decided on the value in its own type: the shortest
// digits of a value lie on the same side of both bounds as the value itself.
template <class Float>
bool plainRange(Float magnitude) noexcept {
    return magnitude >= static_cast<Float>(1e-5) && magnitude < static_cast<Float>(1e15);
}

char* put(std::string_view text, char* out) noexcept {
    for (const char c : text) *out++ = c;
    return out;
}

template <class Float>
char* writeFloatText(Float value, char* out) noexcept {
    if (std::isnan(value)) return put("NaN", out);
    if (std::isinf(value)) return put(value > 0 ? "Infinito" : "-Infinito", out);
    const double wide = value;
    if (std::fabs(wide) < integralLimit && wide == std::trunc(wide)) {
        // Also turns -0 into "0".
        return writeIntegerText(static_cast<std::int64_t>(wide), out);
    }
    const Float magnitude = std::fabs(value);
    Decimal decimal = shortestOf(magnitude);
    if constexpr (std::is_same_v<Float, float>) {
        if (!readsBack(decimal, magnitude)) [[unlikely]]
            decimal = digitsThatReadBack(magnitude, decimal);
    }
    return put(Layout(value < 0, decimal, plainRange(magnitude)).text(), out);
}

template <class Float>
std::string floatText(Float value) {
    std::array<char, textRoom + 8> buffer;
    return std::string(buffer.data(), writeFloatText(value, buffer.data()));
}

}  // namespace

// The text is written behind the place of the blank before it; a negative number's sign
// stands at the start instead.
PrintForm::PrintForm(std::int16_t value) noexcept { enclose(writeIntegerText(value, &chars_[1])); }
PrintForm::PrintForm(std::int32_t value) noexcept { enclose(writeIntegerText(value, &chars_[1])); }
PrintForm::PrintForm(float value) noexcept { enclose(writeFloatText(value, &chars_[1])); }
PrintForm::PrintForm(double value) noexcept { enclose(writeFloatText(value, &chars_[1])); }

void PrintForm::enclose(const char* end) noexcept {
    chars_[0] = ' ';
    start_ = chars_[1] == '-' ? 1 : 0;
    chars_[static_cast<std::size_t>(end - chars_.data())] = ' ';
    size_ = static_cast<std::size_t>(end - chars_.data()) + 1 - start_;
}

std::string textOf(std::int16_t value) { return integerText(value); }
std::string textOf(std::int32_t value) { return integerText(value); }
std::string textOf(float value) { return floatText(value); }
std::string textOf(double value) { return floatText(value); }

std::string printForm(std::int16_t value) { return std::string(PrintForm(value).text()); }
std::string printForm(std::int32_t value) { return std::string(PrintForm(value).text()); }
std::string printForm(float value) { return std::string(PrintForm(value).text()); }
std::string printForm(double value) { return std::string(PrintForm(value).text()); }

}  // namespace frame
