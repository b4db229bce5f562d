#pragma once
// The variant counting loop: the counter takes start, then start + step, ...; the body runs
// while the counter is at most the end (at least the end for a negative step). When adding the
// step leaves the counter unchanged the loop raises the overflow error instead of running
// forever.

#include "value.hpp"

namespace frame {

template <class Body>
void countingLoop(Value& counter, const Value& start, const Value& end, const Value& step,
                  Body&& body);

}  // namespace frame

#include "counting_loop_inline.hpp"
