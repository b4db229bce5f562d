/*
 * Cuts fuzz bytes into rounds, passes their texts and clicks to a FormDriverBase, and checks the
 * errors that come back. libFuzzer calls the initializer once before the first input, so the
 * application exists when a target opens its window. A failed check aborts the process, which
 * libFuzzer reports as a crash.
 */
#include "fuzz_input.hpp"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

constexpr std::uint8_t separator = 0xFF;
constexpr std::size_t maxRounds = 8;
// The remainder is 0 to 7, so the rounds of one input ask for at most 8 * 7 = 56 presses.
constexpr int maxPressesPerRound = 8;

}  // namespace

// With two boxes, the bytes A, 0xFF, B, 0xFF, 0x0B give one round with the texts A and B and 11 %
// 8 = 3 presses.
std::vector<Round> splitInput(const std::uint8_t* data, std::size_t size, std::size_t boxes) {
    std::vector<Round> rounds;
    Round round;
    const std::uint8_t* end = data + size;
    const std::uint8_t* begin = data;
    while (rounds.size() < maxRounds) {
        const std::uint8_t* cut = std::find(begin, end, separator);
        const auto length = static_cast<qsizetype>(cut - begin);
        if (round.texts.size() < boxes) {
            round.texts.push_back(QString::fromUtf8(reinterpret_cast<const char*>(begin), length));
        } else {
            round.presses = length == 0 ? 1 : *begin % maxPressesPerRound;
            rounds.push_back(std::move(round));
            round = Round{};
        }
        if (cut == end) break;
        begin = cut + 1;
    }
    // The input ended before a press segment. With three boxes and the lone text A, resize adds
    // two absent texts, and presses keeps its default of 1.
    if (!round.texts.empty() && rounds.size() < maxRounds) {
        round.texts.resize(boxes);
        rounds.push_back(std::move(round));
    }
    return rounds;
}

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void enter(const frame::testing::FormDriverBase& window, std::string_view box,
           const std::optional<QString>& text) {
    if (text) window.paste(box, *text);
}

std::vector<frame::ReportedError> press(const frame::testing::FormDriverBase& window,
                                        std::string_view button) {
    // A count is kept and not an iterator, since the click may add errors and so invalidate
    // iterators.
    const auto before = static_cast<std::ptrdiff_t>(window.errors().size());
    window.click(button);
    return {window.errors().begin() + before, window.errors().end()};
}

void requireRuntimeError(const frame::ReportedError& reported, std::string_view program,
                         std::initializer_list<frame::ErrorKind> possible) {
    // Comes first because the checks below dereference the optional.
    require(reported.error.has_value(),
            "a handler failed with something else than a runtime error");
    require(reported.program == program, "an error was reported under another name");
    require(reported.message == reported.error->what(), "the message is not the error's");
    require(std::find(possible.begin(), possible.end(), reported.error->kind()) != possible.end(),
            "a press raised an error its program cannot raise");
}

}  // namespace fuzz

// The one application every input shares, on the offscreen platform. It lives for the whole
// run: libFuzzer ends the process without unwinding main.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ACCESSIBILITY", "0");
    // QApplication keeps a reference to argc, so it gets the caller's variable and not a local
    // copy.
    static QApplication* application = new QApplication(*argc, *argv);
    (void)application;
    return 0;
}
