// Numeric value of text on any bytes: it must return (the parse is one pass over the text),
// agree with the C library's correctly rounded strtod wherever both read the same grammar, and
// every finite result, as a double and as a single, must read back from its own text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/number_text.hpp"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s; text of %zu bytes: \"%.*s\"\n", what, text.size(),
                 static_cast<int>(std::min<std::size_t>(text.size(), 200)), text.data());
    std::abort();
}

bool sameBits(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

// Over this alphabet our grammar and strtod's (in the C locale, which a fuzzer never leaves)
// are the same: blanks and tabs, a sign, digits with one point, an exponent; anything outside
// it could start a hexadecimal number, "inf" or "nan" for strtod.
bool withinSharedGrammar(std::string_view text) {
    return text.find_first_not_of(" \t0123456789.eE+-") == std::string_view::npos;
}

void checkAgainstStrtod(std::string_view text, double value) {
    const std::string terminated(text);
    const double expected = std::strtod(terminated.c_str(), nullptr);
    if (!sameBits(value, expected)) fail("numericValue differs from strtod", text);
}

void checkRoundTrip(std::string_view text, double value) {
    if (!std::isfinite(value)) return;
    if (frame::numericValue(frame::textOf(value)) != value) {
        fail("the text of the double does not read back", text);
    }
    const float single = frame::toSingle(value);
    if (std::isfinite(single) &&
        frame::toSingle(frame::numericValue(frame::textOf(single))) != single) {
        fail("the text of the single does not read back", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = frame::numericValue(text);
    if (std::isnan(value)) fail("numericValue gave a NaN", text);
    if (withinSharedGrammar(text)) checkAgainstStrtod(text, value);
    checkRoundTrip(text, value);
    return 0;
}
