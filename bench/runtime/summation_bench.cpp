// The summation's loop on the tagged value against the same loop on plain doubles: the
// doubling, the power, the division and the addition of each pass. A third loop does the
// plain doubles' work with the same checks as the runtime (each result, and the counter's
// step), which shows how much of the difference the checks themselves cost.

#include <cmath>
#include <cstdint>
#include <utility>

#include <benchmark/benchmark.h>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/counting_loop.hpp"

namespace {

constexpr double passes = 10000.0;
// Read through a volatile on each run, so that the compiler cannot fold x into the loop.
volatile double inputX = 1.25;

void summationOnValues(benchmark::State& state) {
    for (auto _ : state) {
        const double x = inputX;
        double suma = 0.0;
        frame::Value i;
        frame::countingLoop(
            i, frame::Value(1.0), frame::Value(passes), frame::Value(std::int16_t{1}), [&] {
                const double twice = frame::addChecked(x, x);
                const frame::Value power = frame::variantPower(i, frame::Value(twice));
                const frame::Value term = frame::variantDivide(power, frame::Value(x));
                suma = frame::variantToDouble(frame::variantAdd(frame::Value(suma), term));
            });
        benchmark::DoNotOptimize(std::as_const(suma));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(passes));
}
BENCHMARK(summationOnValues);

void summationOnCheckedDoubles(benchmark::State& state) {
    for (auto _ : state) {
        const double x = inputX;
        double suma = 0.0;
        for (double i = 1.0; i <= passes;) {
            const double power = frame::powerChecked(i, frame::addChecked(x, x));
            const double term = frame::divideChecked(power, x);
            suma = frame::addChecked(suma, term);
            const double next = frame::addChecked(i, 1.0);
            if (next == i) frame::raiseOverflow();
            i = next;
        }
        benchmark::DoNotOptimize(std::as_const(suma));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(passes));
}
BENCHMARK(summationOnCheckedDoubles);

void summationOnPlainDoubles(benchmark::State& state) {
    for (auto _ : state) {
        const double x = inputX;
        double suma = 0.0;
        for (double i = 1.0; i <= passes; i += 1.0) suma += std::pow(i, x + x) / x;
        benchmark::DoNotOptimize(std::as_const(suma));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(passes));
}
BENCHMARK(summationOnPlainDoubles);

}  // namespace
