#pragma once
// The lossless rule, one value at a time: the text of a single or a double, read back by
// numeric value of text and stored in the same type, gives the same value. A mismatch is
// kept with the text that failed, so that it can be printed.

#include <cstdint>
#include <string>
#include <vector>

namespace verify {

struct Mismatch {
    std::uint64_t bits;  // the value's bit pattern, as a single or a double
    bool single;
    std::string text;
    std::uint64_t readBackBits;
};

struct Counts {
    std::uint64_t checked = 0;     // values whose text was read back
    std::uint64_t nans = 0;        // NaN patterns, which the rule excepts
    std::uint64_t infinities = 0;  // "Infinito" and "-Infinito", which have no digits to read
    std::vector<Mismatch> mismatches;

    void add(const Counts& other);
};

// Checks the singles with the bit patterns first .. last - 1.
Counts checkSingles(std::uint64_t first, std::uint64_t last);

// Checks count doubles of uniformly random bit patterns (NaNs drawn again), from the seed.
Counts checkRandomDoubles(std::uint64_t count, std::uint64_t seed);

}  // namespace verify
