// Numeric value of text. The prefix is recognised here, by our own grammar, and only a
// normalised, bounded form of it reaches std::from_chars: from_chars takes no leading "+",
// and an exponent of a million digits must not make it scan or misjudge the range.

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "frame/runtime/number_text.hpp"

namespace frame {

namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The pieces of the recognised prefix, as offsets into the text.
struct Prefix {
    bool negative = false;
    const char* intBegin = nullptr;
    const char* intEnd = nullptr;
    const char* fracBegin = nullptr;
    const char* fracEnd = nullptr;
    bool exponentNegative = false;
    const char* expBegin = nullptr;  // Null when the prefix has no (complete) exponent.
    const char* expEnd = nullptr;
    const char* end = nullptr;  // One past the whole prefix.

    std::size_t digitCount() const noexcept {
        return static_cast<std::size_t>((intEnd - intBegin) + (fracEnd - fracBegin));
    }
};

const char* skipDigits(const char* p, const char* last) noexcept {
    while (p != last && isDigit(*p)) ++p;
    return p;
}

Prefix scanPrefix(std::string_view text) noexcept {
    const char* p = text.data();
    const char* last = p + text.size();
    while (p != last && (*p == ' ' || *p == '\t')) ++p;
    Prefix prefix;
    if (p != last && (*p == '+' || *p == '-')) prefix.negative = *p++ == '-';
    prefix.intBegin = p;
    p = prefix.intEnd = skipDigits(p, last);
    prefix.fracBegin = prefix.fracEnd = p;
    if (p != last && *p == '.') {
        prefix.fracBegin = p + 1;
        p = prefix.fracEnd = skipDigits(p + 1, last);
    }
    prefix.end = p;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool negative = false;
        if (q != last && (*q == '+' || *q == '-')) negative = *q++ == '-';
        if (q != last && isDigit(*q)) {
            prefix.exponentNegative = negative;
            prefix.expBegin = q;
            prefix.end = prefix.expEnd = skipDigits(q, last);
        }
    }
    return prefix;
}

// The exponent's value, clamped: beyond a billion no decimal of any length read here can
// come back into the double range.
std::int64_t exponentOf(const Prefix& prefix) noexcept {
    constexpr std::int64_t clamp = 1'000'000'000;
    std::int64_t exponent = 0;
    for (const char* p = prefix.expBegin; p != prefix.expEnd; ++p) {
        exponent = exponent * 10 + (*p - '0');
        if (exponent > clamp) {
            exponent = clamp;
            break;
        }
    }
    return prefix.exponentNegative ? -exponent : exponent;
}

double withSign(bool negative, double magnitude) noexcept {
    return negative ? -magnitude : magnitude;
}

// The general path: the significant digits as "0.ddd…e<E>", at most keepDigits of them plus
// one sticky digit standing for any nonzero digit cut off. A double needs at most 767
// significant decimal digits to be decided, so the cut never changes the rounding.
double normalisedValue(const Prefix& prefix) noexcept {
    constexpr std::size_t keepDigits = 780;
    std::array<char, keepDigits + 40> buffer;
    char* out = buffer.data();
    *out++ = '0';
    *out++ = '.';
    std::size_t kept = 0;
    bool seenNonzero = false;
    bool sticky = false;
    std::int64_t pointShift = 0;  // The value is 0.S times 10 to (pointShift + exponent).
    auto take = [&](const char* begin, const char* end, bool integerPart) {
        for (const char* p = begin; p != end; ++p) {
            if (!seenNonzero) {
                if (*p == '0') {
                    if (!integerPart) --pointShift;
                    continue;
                }
                seenNonzero = true;
            }
            if (integerPart) ++pointShift;
            if (kept < keepDigits) {
                *out++ = *p;
                ++kept;
            } else if (*p != '0') {
                sticky = true;
            }
        }
    };
    take(prefix.intBegin, prefix.intEnd, true);
    take(prefix.fracBegin, prefix.fracEnd, false);
    if (!seenNonzero) return withSign(prefix.negative, 0.0);
    if (sticky) *out++ = '1';

    const std::int64_t exponent = pointShift + exponentOf(prefix);
    // 0.S times 10^E lies in [10^(E-1), 10^E).
    if (exponent > 310) return withSign(prefix.negative, std::numeric_limits<double>::infinity());
    if (exponent < -324) return withSign(prefix.negative, 0.0);
    *out++ = 'e';
    out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;

    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(buffer.data(), out, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return withSign(prefix.negative, value);
}

}  // namespace

double numericValue(std::string_view text) noexcept {
    // Ordinary texts go to from_chars straight after the blanks and the sign: from its first
    // character on, from_chars' grammar is ours once its words ("inf", "nan") are kept out, and
    // those start with a letter. It also stops where our prefix ends. Long texts and results
    // out of range take the general path, which bounds the work and decides the range itself.
    constexpr std::ptrdiff_t ordinaryLength = 100;
    const char* p = text.data();
    const char* last = p + text.size();
    while (p != last && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const bool startsNumber =
        p != last && (isDigit(*p) || (*p == '.' && p + 1 != last && isDigit(p[1])));
    if (!startsNumber) return 0.0;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(p, last, value);
    if (ec == std::errc{} && end - p <= ordinaryLength) return withSign(negative, value);
    return normalisedValue(scanPrefix(text));
}

}  // namespace frame
