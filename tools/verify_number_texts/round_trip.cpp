/*
 * Turns each value into its text, reads the text back and compares, tallying the outcome in a
 * Counts. One entry point walks a range of bit patterns and the other draws random ones; both feed
 * the same check and return their own tally, for the caller to merge.
 */
#include "round_trip.hpp"

#include <cmath>
#include <random>

#include "frame/runtime/arithmetic.hpp"
#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/number_text.hpp"

namespace verify {

void Counts::add(const Counts& other) {
    checked += other.checked;
    nans += other.nans;
    infinities += other.infinities;
    mismatches.insert(mismatches.end(), other.mismatches.begin(), other.mismatches.end());
}

namespace {

// Compared as values, so that negative zero, whose text is "0", reads back as the same zero.
template <class Float>
void check(Float value, bool single, Counts& counts) {
    // A NaN differs even from itself, so the comparison below would report it as a mismatch.
    if (std::isnan(value)) {
        ++counts.nans;
        return;
    }
    std::string text = frame::textOf(value);
    if (std::isinf(value)) {
        const bool rightText = text == (value > 0 ? "Infinito" : "-Infinito");
        // An infinity with any other text goes on to be recorded as a mismatch, whatever it reads
        // back as.
        if (rightText) {
            ++counts.infinities;
            return;
        }
    }
    ++counts.checked;
    const double read = frame::numericValue(text);
    const Float back =
        single ? static_cast<Float>(frame::toSingle(read)) : static_cast<Float>(read);
    if (back != value || std::isinf(value)) {
        counts.mismatches.push_back(
            {frame::bitsOf(value), single, std::move(text), frame::bitsOf(back)});
    }
}

}  // namespace

Counts checkSingles(std::uint64_t first, std::uint64_t last) {
    Counts counts;
    // Counts in 64 bits so that last can be 2^32, which a 32-bit counter would never reach.
    for (std::uint64_t bits = first; bits < last; ++bits) {
        const auto value = frame::singleOfBits(static_cast<std::uint32_t>(bits));
        check(value, true, counts);
    }
    return counts;
}

Counts checkRandomDoubles(std::uint64_t count, std::uint64_t seed) {
    Counts counts;
    std::mt19937_64 random(seed);
    // Infinities count towards the total; NaNs are skipped before the check, so nans stays 0 here.
    while (counts.checked + counts.infinities < count) {
        const auto value = frame::doubleOfBits(random());
        if (std::isnan(value)) continue;
        check(value, false, counts);
    }
    return counts;
}

}  // namespace verify
