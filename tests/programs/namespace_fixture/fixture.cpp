// A program's library (of the program "fixture") with a function in its namespace and four
// that the check of programs' namespaces has to name: one at the top level, one in an unnamed
// namespace outside the program's, one the program puts into the frame's namespace, and an
// instance of a frame template for a body of its own, which may be on the stack when long work
// suspends; and an instance of a stretch of passes, which never is, that the check passes over.
// Its count of calls is a static variable, which position-independent code for i386 reaches
// through a function the compiler adds, __x86.get_pc_thunk: the check passes over that too.

namespace frame {

template <class Body>
[[gnu::noinline]] int repeat(int times, Body body) {
    int sum = 0;
    for (int k = 0; k < times; ++k) sum += body(k);
    return sum;
}

namespace detail {

template <bool deferChecks, class Body>
[[gnu::noinline]] double runStretch(double current, double end, double step, Body body) {
    for (; current <= end; current += step) body(current);
    return current;
}

}  // namespace detail
}  // namespace frame

namespace fixture {

int inside(int value) { return value + 1; }

int counted() {
    static int calls = 0;
    return ++calls;
}

int repeated(int times) {
    return frame::repeat(times, [](int k) { return k * k; });
}

double stretched(double end) {
    double sum = 0;
    frame::detail::runStretch<true>(1.0, end, 1.0, [&sum](double i) { sum += i; });
    return sum;
}

}  // namespace fixture

int outside(int value) { return value - 1; }

namespace {

[[gnu::used]] int hidden(int value) { return value * 2; }

}  // namespace

namespace frame {

int helper(int value) { return value * 3; }

}  // namespace frame
