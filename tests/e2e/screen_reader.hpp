#pragma once
// A screen reader listening on the private desktop, as a blind user runs one: Orca, started
// (by run_orca.py) with a preferences folder of its own and no speech server, so that what it
// says is only written to its debug log, one "SPEECH OUTPUT: '...'" line an utterance. The
// tests read the log as it grows and wait, with deadlines, for the utterances they expect.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.hpp"

namespace e2e {

class ScreenReader {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{20000};

    // Starts Orca and waits until it listens to the accessibility bus.
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Everything said so far, in order.
    const std::vector<std::string>& utterances();
    // Waits until Orca says exactly these words after everything waited for before, and
    // marks that utterance as the new starting point.
    testing::AssertionResult says(const std::string& words,
                                  std::chrono::milliseconds timeout = defaultTimeout);
    // What was said from the utterance after `from` (an index into utterances()) to the end.
    std::vector<std::string> saidSince(std::size_t from);
    std::size_t mark() const { return mark_; }

private:
    void start();
    // Reads what the log gained; true when a new line holds the fragment.
    bool readLog(const std::string& fragment = {});

    std::filesystem::path folder_;
    std::filesystem::path log_;
    std::unique_ptr<processes::ChildProcess> orca_;
    std::uintmax_t read_ = 0;
    std::string pending_;  // the log's last line, until its end of line is written
    std::vector<std::string> utterances_;
    std::size_t mark_ = 0;  // utterances before this one have been waited for
};

// The words of a line of Orca's log, or nothing when the line records no speech.
std::optional<std::string> spokenWords(const std::string& line);

}  // namespace e2e
