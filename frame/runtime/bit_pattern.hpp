#pragma once
// The bit patterns of singles and doubles, and the values of bit patterns. Copied through
// memcpy, which compilers turn into a plain register move, so that this builds with every
// standard library the runtime is compiled against.

#include <cstdint>
#include <cstring>

namespace frame {

inline std::uint64_t bitsOf(double value) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline std::uint32_t bitsOf(float value) noexcept {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline double doubleOfBits(std::uint64_t bits) noexcept {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline float singleOfBits(std::uint32_t bits) noexcept {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace frame
