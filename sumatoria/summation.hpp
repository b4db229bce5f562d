#pragma once
// The summation of sumatoria: the sum, in double precision, of i^(2x) / x for i = a, a + 1,
// ... while i is at most b, added one term at a time in increasing order of i. It runs on the
// runtime's tagged values and checked operations, so it raises the runtime's errors where a
// pass does; it reads and writes no control.

#include "frame/runtime/value.hpp"

namespace sumatoria {

// a and b are values holding doubles; the loop steps by the 16-bit 1.
double summation(const frame::Value& a, const frame::Value& b, double x);

}  // namespace sumatoria
