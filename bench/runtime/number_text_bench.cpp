// Numeric value of text against bare std::from_chars, and text of number against bare
// shortest std::to_chars, on the same representative texts and values.

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include <benchmark/benchmark.h>

#include "frame/runtime/number_text.hpp"

namespace {

// Texts that both our grammar and from_chars read whole: what the programs' users type.
constexpr std::array<std::string_view, 12> texts{
    "150",  "12.5", "-3",       "0.1",   "100.6", "123456789",
    "1E39", "3e38", "0.000015", "20000", "-1.25", "3.14159265358979"};

// The sum 0.1 + 0.2 is 0.30000000000000004, which needs 17 digits, and 1.5e39 lies beyond the
// single range.
constexpr std::array<double, 12> doubles{150.0, 12.5,   -1.25, 0.1,      0.1 + 0.2,         1.4,
                                         1e-50, 1.5e39, 14.0,  401000.0, 3.141592653589793, 8.5};

// 1e-40f is subnormal, and 123456789.0f is stored as 123456792, the nearest single.
constexpr std::array<float, 12> singles{30.0f,  12.5f, 1.4f,       0.1f,   123456789.0f, -3.0f,
                                        1e-40f, 3e38f, 1.0000001f, 100.6f, 1.00000012f,  2.25f};

void numericValueOurs(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : texts) benchmark::DoNotOptimize(frame::numericValue(text));
    }
    // One iteration converts the whole array, so the item count makes the reported rate one per
    // text.
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(numericValueOurs);

void numericValueBareFromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : texts) {
            // Set afresh for each text, since from_chars leaves value untouched when it fails.
            double value = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(std::as_const(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(numericValueBareFromChars);

template <class Float, std::size_t count>
void textOfOurs(benchmark::State& state, const std::array<Float, count>& values) {
    for (auto _ : state) {
        for (Float value : values) benchmark::DoNotOptimize(frame::textOf(value));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

template <class Float, std::size_t count>
void textOfBareToChars(benchmark::State& state, const std::array<Float, count>& values) {
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room here.
    std::array<char, 64> buffer;
    for (auto _ : state) {
        for (Float value : values) {
            // The element type decides the digits: 0.1f gives 0.1, but widened to double it would
            // give 0.10000000149011612.
            auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
            // The end pointer and the characters are both kept alive, so the compiler can drop
            // neither the length nor the writing.
            benchmark::DoNotOptimize(result.ptr);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The middle argument only names the case; both functions get the same array, so their times
// compare directly.
BENCHMARK_CAPTURE(textOfOurs, double, doubles);
BENCHMARK_CAPTURE(textOfBareToChars, double, doubles);
BENCHMARK_CAPTURE(textOfOurs, single, singles);
BENCHMARK_CAPTURE(textOfBareToChars, single, singles);

}  // namespace
