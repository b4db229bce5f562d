#pragma once
// IEEE-754 binary64 and binary32 results where the processor computes wider. Debian's i386
// baseline has no SSE2, so doubles are computed in the x87's 80-bit registers: a result keeps
// 64 significand bits and a wider exponent until the compiler happens to store it, and is
// then rounded a second time. That can change its last digit (4595598024446677E10 read as the
// double above the nearest) or its range (a sum beyond the largest double still finite).
//
// Two mends, which are nothing at all where doubles are computed as doubles (every other
// architecture, and i386 built for SSE2):
//   - asDouble and asSingle put a value through memory in its type, which rounds it there
//     once, with the type's precision and range;
//   - sumOf, productOf and quotientOf compute one operation with the x87 set to round to 53
//     bits (detail::DoublePrecision, which the reading of numbers takes too), so that the
//     stored result is rounded once, as binary64 does. Only a quotient in the subnormal
//     range is still rounded twice there (to 53 bits, then to the fewer bits that a
//     subnormal keeps); a sum or difference of doubles that small is exact.
// The C library's functions (pow) run with the precision it expects, the x87's full one, and
// only their result is put through asDouble.

#if defined(__i386__) && !defined(__SSE2_MATH__)
#define FRAME_X87_MATH 1
// A function that the optimizer takes as unknown, so that none of its arithmetic is moved out
// of the precision set around its call.
#define FRAME_X87_OPAQUE __attribute__((noipa))
#else
#define FRAME_X87_MATH 0
#define FRAME_X87_OPAQUE
#endif

namespace frame {

#if FRAME_X87_MATH

namespace detail {

// Keeps the compiler from moving arithmetic across the change of the control word: the value
// is in memory before and may have been changed after, as far as the compiler knows.
template <class Float>
inline void throughMemory(Float& value) noexcept {
    __asm__ volatile("" : "+m"(value));
}

// While it lives, the x87 rounds every result to 53 bits; its exponent stays wide. The
// control word's bits 8 and 9 are its precision: 0b10 is 53 bits, 0b11 the full 64.
class DoublePrecision {
public:
    DoublePrecision() noexcept {
        __asm__ volatile("fnstcw %0" : "=m"(saved_));
        const unsigned short rounding53 = (saved_ & ~precisionBits) | precision53;
        __asm__ volatile("fldcw %0" : : "m"(rounding53));
    }
    ~DoublePrecision() { __asm__ volatile("fldcw %0" : : "m"(saved_)); }
    DoublePrecision(const DoublePrecision&) = delete;
    DoublePrecision& operator=(const DoublePrecision&) = delete;

private:
    static constexpr unsigned short precisionBits = 0x300;
    static constexpr unsigned short precision53 = 0x200;
    unsigned short saved_;
};

template <class Operation>
inline double inBinary64(double left, double right, Operation operation) noexcept {
    const DoublePrecision precision;
    throughMemory(left);
    throughMemory(right);
    double result = operation(left, right);
    throughMemory(result);
    return result;
}

}  // namespace detail

inline double asDouble(double value) noexcept {
    detail::throughMemory(value);
    return value;
}

inline float asSingle(float value) noexcept {
    detail::throughMemory(value);
    return value;
}

inline double sumOf(double left, double right) noexcept {
    return detail::inBinary64(left, right, [](double l, double r) { return l + r; });
}

inline double productOf(double left, double right) noexcept {
    return detail::inBinary64(left, right, [](double l, double r) { return l * r; });
}

inline double quotientOf(double dividend, double divisor) noexcept {
    return detail::inBinary64(dividend, divisor, [](double l, double r) { return l / r; });
}

#else

namespace detail {

// Nothing to set where doubles are computed as doubles.
class DoublePrecision {
public:
    DoublePrecision() noexcept {}
};

}  // namespace detail

inline double asDouble(double value) noexcept { return value; }
inline float asSingle(float value) noexcept { return value; }
inline double sumOf(double left, double right) noexcept { return left + right; }
inline double productOf(double left, double right) noexcept { return left * right; }
inline double quotientOf(double dividend, double divisor) noexcept { return dividend / divisor; }

#endif

}  // namespace frame
