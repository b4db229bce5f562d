// A program's library (of the program "fixture") with a function in its namespace and three
// that the check of programs' namespaces has to name: one at the top level, one in an unnamed
// namespace outside the program's, and one the program puts into the frame's namespace.

namespace fixture {

int inside(int value) { return value + 1; }

}  // namespace fixture

int outside(int value) { return value - 1; }

namespace {

[[gnu::used]] int hidden(int value) { return value * 2; }

}  // namespace

namespace frame {

int helper(int value) { return value * 3; }

}  // namespace frame
