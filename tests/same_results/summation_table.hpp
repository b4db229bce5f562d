#pragma once
// The summation's table for the same-results check: the ranges of sumatoria's own summation
// test, and more exponents that take pow through its different paths (fractional, integral,
// negative, large) over the counter's ordinary values.

namespace same_results {

struct SummationCase {
    double a, b, x;
};

inline constexpr SummationCase summationTable[] = {
    {1, 100000, 0.25},  {1, 100000, 0.5}, {1, 20000, 1.3},      {-500.5, 500, 1}, {1, 1000, -0.75},
    {0.1, 3000.1, 0.7}, {1, 20000, 0.1},  {1, 20000, 1.0 / 3},  {1, 20000, 2.5},  {1, 5000, 3.7},
    {1, 20000, -1.5},   {1, 2000, 10.1},  {0.5, 20000.5, 0.35}, {-20000, -1, 2},  {1, 100, 70.5},
    {1e-3, 1e4, 0.9},   {1, 50000, 1e-9}};

}  // namespace same_results
