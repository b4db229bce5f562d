// The handler's summation over 10^7 passes, on the runtime's tagged values, against a plain
// C++ loop of the same double arithmetic in the same run, and the plain loop with the checks.
// Before timing, the two sums are compared bit for bit; at the end the variant loop's passes per
// second are given as a share of the plain loop's.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "frame/runtime/arithmetic.hpp"
#include "sumatoria/summation.hpp"

namespace {

// Read through volatiles on each run, so that the compiler cannot fold the bounds or x into
// the loops. With x = 0.25 every term is 4 * sqrt(i): finite over the whole range.
volatile double inputA = 1.0;
volatile double inputB = 1e7;
volatile double inputX = 0.25;
constexpr double passes = 1e7;

// The same terms on plain doubles, added in the same order, the counter stepped by 1.0.
double plainSummation(double a, double b, double x) {
    double suma = 0.0;
    for (double i = a; i <= b; i += 1.0) suma += std::pow(i, x + x) / x;
    return suma;
}

// The plain loop with the check of every result the handler makes (twice x, the power, the
// quotient, the sum); the counter needs none, as the counting loop proves the range first.
// Its distance from the plain loop is what those checks themselves cost.
double checkedSummation(double a, double b, double x) {
    double suma = 0.0;
    for (double i = a; i <= b; i += 1.0) {
        const double power = frame::powerChecked(i, frame::addChecked(x, x));
        suma = frame::addChecked(suma, frame::divideChecked(power, x));
    }
    return suma;
}

double variantSummation(double a, double b, double x) {
    return sumatoria::summation(frame::Value(a), frame::Value(b), x);
}

template <double (*summation)(double, double, double)>
void run(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(summation(inputA, inputB, inputX));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(passes));
}

void summationOnValues(benchmark::State& state) { run<variantSummation>(state); }
void summationOnCheckedDoubles(benchmark::State& state) { run<checkedSummation>(state); }
void summationOnPlainDoubles(benchmark::State& state) { run<plainSummation>(state); }

BENCHMARK(summationOnValues)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(summationOnCheckedDoubles)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(summationOnPlainDoubles)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps the median passes per second of each benchmark, to give their ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end())
                medians[run.run_name.function_name] = rate->second.value;
        }
    }
    std::map<std::string, double> medians;
};

bool sameBits(double left, double right) { return std::memcmp(&left, &right, sizeof left) == 0; }

}  // namespace

int main(int argc, char** argv) {
    const double ours = variantSummation(inputA, inputB, inputX);
    const double plain = plainSummation(inputA, inputB, inputX);
    std::printf("sum on values %.17g, on plain doubles %.17g\n", ours, plain);
    if (!sameBits(ours, plain)) {
        std::fprintf(stderr, "the two loops do not give the same sum\n");
        return EXIT_FAILURE;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto values = reporter.medians.find("summationOnValues");
    const auto doubles = reporter.medians.find("summationOnPlainDoubles");
    if (values != reporter.medians.end() && doubles != reporter.medians.end()) {
        std::printf("passes per second: values %.4g, plain doubles %.4g, ratio %.3f\n",
                    values->second, doubles->second, values->second / doubles->second);
    }
    return EXIT_SUCCESS;
}
