/*
 * Steps a counter of any type, storing the sum only once it proves changed.
 */
#include "frame/runtime/counting_loop.hpp"

namespace frame::detail {

void stepCounter(Value& counter, const Value& step) {
    Value next = variantAdd(counter, step);
    requireProgress(variantToDouble(counter), variantToDouble(next));
    counter = std::move(next);
}

}  // namespace frame::detail
