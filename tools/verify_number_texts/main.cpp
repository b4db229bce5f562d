// Checks the lossless rule of number texts on every single-precision bit pattern and on a
// number of random doubles, on every processor the process may run on, and prints what it
// checked and every mismatch.
//
//   verify_number_texts [--doubles N] [--threads N] [--seed S]
//
// It exits with status 1 when any value fails to read back from its text.

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

#include "round_trip.hpp"

namespace {

// The processors this process may run on (taskset, a container's share), not all the
// machine's: more threads than those only take turns.
unsigned processorsGiven() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

struct Options {
    std::uint64_t doubles = 1'000'000'000;
    unsigned threads = processorsGiven();
    std::uint64_t seed = 20240601;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--doubles") == 0)
            options.doubles = value;
        else if (std::strcmp(argv[i], "--threads") == 0)
            options.threads = std::max<unsigned>(1, value);
        else if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    return options;
}

// Work is handed out in blocks, so that every thread stays busy to the end.
constexpr std::uint64_t singleBlock = 1u << 22;
constexpr std::uint64_t doubleBlock = 1u << 20;

verify::Counts runAll(const Options& options) {
    std::atomic<std::uint64_t> nextSingles{0};
    std::atomic<std::uint64_t> nextDoubles{0};
    std::mutex mutex;
    verify::Counts total;
    auto worker = [&] {
        verify::Counts counts;
        for (std::uint64_t first; (first = nextSingles.fetch_add(singleBlock)) < (1ull << 32);) {
            counts.add(verify::checkSingles(first, first + singleBlock));
        }
        for (std::uint64_t block;
             (block = nextDoubles.fetch_add(1)) * doubleBlock < options.doubles;) {
            const std::uint64_t count =
                std::min(doubleBlock, options.doubles - block * doubleBlock);
            counts.add(verify::checkRandomDoubles(count, options.seed + block));
        }
        const std::lock_guard lock(mutex);
        total.add(counts);
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < options.threads; ++i) threads.emplace_back(worker);
    for (std::thread& thread : threads) thread.join();
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    const auto start = std::chrono::steady_clock::now();
    const verify::Counts counts = runAll(options);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    for (const verify::Mismatch& mismatch : counts.mismatches) {
        std::printf("mismatch: %s 0x%0*" PRIx64
                    " has the text \"%s\", which reads back as 0x%0*" PRIx64 "\n",
                    mismatch.single ? "single" : "double", mismatch.single ? 8 : 16, mismatch.bits,
                    mismatch.text.c_str(), mismatch.single ? 8 : 16, mismatch.readBackBits);
    }
    std::printf("singles: all 4294967296 bit patterns; doubles: %" PRIu64 " random (seed %" PRIu64
                ")\n",
                options.doubles, options.seed);
    std::printf("read back: %" PRIu64 "; NaNs excepted: %" PRIu64 "; infinities excepted: %" PRIu64
                "; mismatches: %zu\n",
                counts.checked, counts.nans, counts.infinities, counts.mismatches.size());
    std::printf("%u threads, %.1f s\n", options.threads, elapsed.count());
    return counts.mismatches.empty() ? 0 : 1;
}
