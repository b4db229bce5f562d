/*
 * Runs Orca as a child process and turns the log it writes into a list of utterances that tests
 * can wait for. The constructor returns once the startup line has appeared. After that nothing
 * reads in the background: each query calls readLog, which takes in what the log gained and
 * appends the spoken words to utterances_. says searches that list from mark_ and moves mark_ past
 * its match, so successive waits must follow the order of speech.
 */
#include "screen_reader.hpp"

#include <fstream>

#include <regex>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto pollInterval = 20ms;
constexpr auto startTimeout = 30s;
// Orca logs this once its scripts are loaded and it listens to every event.
constexpr const char* startedLine = "ORCA: Startup complete";

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::string listed(const std::vector<std::string>& utterances) {
    std::string result;
    for (const std::string& words : utterances) result += "\n  " + quoted(words);
    return result.empty() ? " nothing" : result;
}

}  // namespace

// A line reads "TIME - SPEECH OUTPUT: 'words'" followed by the voice used, itself written as
// "{'key': value, ...}" and possibly " voice=NAME" before it; the words may hold quotes.
std::optional<std::string> spokenWords(const std::string& line) {
    // The greedy group runs to the last quote after which only a voice may follow, so "SPEECH
    // OUTPUT: 'it's on' {'rate': 50}" gives "it's on".
    static const std::regex speech(R"(SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*(?:\{.*\})?\s*$)");
    std::smatch match;
    if (!std::regex_search(line, match, speech)) return std::nullopt;
    return match[1].str();
}

ScreenReader::ScreenReader() {
    // mkdtemp writes the folder's real name over the six X's, so it needs this string's own
    // buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "cinco-orca-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    try {
        // The destructor does not run when a constructor throws, so a failed start cleans up here,
        // ending Orca before the folder it writes to is removed.
        start();
    } catch (...) {
        orca_.reset();
        std::filesystem::remove_all(folder_);
        throw;
    }
}

void ScreenReader::start() {
    log_ = folder_ / "orca.log";
    // No speech server is started (its start command refuses): Orca then only logs what it
    // would say, which is all the tests read, on any machine with or without sound. Its
    // messages are the untranslated ones whatever the machine's language.
    orca_ = std::make_unique<processes::ChildProcess>(
        std::vector<std::string>{CINCO_E2E_ORCA_LAUNCHER, (folder_ / "prefs").string(),
                                 log_.string()},
        std::vector<std::string>{"SPEECHD_CMD=/bin/false", "HOME=" + folder_.string(),
                                 "LANG=C.UTF-8", "LANGUAGE=", "LC_ALL="},
        nullptr, true);
    const auto deadline = Clock::now() + startTimeout;
    // Until the log exists, readLog reads nothing and returns false, so the loop simply looks
    // again.
    while (!readLog(startedLine)) {
        if (!orca_->running()) {
            const auto status = orca_->waitForExit(0ms);
            throw std::runtime_error("orca ended before it started" +
                                     (status ? " (" + describe(*status) + ")" : std::string()));
        }
        if (Clock::now() > deadline) throw std::runtime_error("orca did not start in time");
        std::this_thread::sleep_for(pollInterval);
    }
}

ScreenReader::~ScreenReader() {
    orca_.reset();
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

bool ScreenReader::readLog(const std::string& fragment) {
    std::ifstream in(log_, std::ios::binary);
    // read_ counts the bytes already taken, so each call reads only the new ones.
    in.seekg(static_cast<std::streamoff>(read_));
    const std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    read_ += chunk.size();
    // A read can end in the middle of a line: "'Val" stays in pending_ until a later read brings
    // "or 2:'" and the line break.
    pending_ += chunk;
    bool found = false;
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = pending_.substr(start, end - start);
        // An empty fragment would be found in every line, so it counts as no match.
        found |= !fragment.empty() && line.find(fragment) != std::string::npos;
        if (auto words = spokenWords(line)) utterances_.push_back(*words);
    }
    pending_.erase(0, start);
    return found;
}

const std::vector<std::string>& ScreenReader::utterances() {
    readLog();
    return utterances_;
}

testing::AssertionResult ScreenReader::says(const std::string& words,
                                            std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        readLog();
        for (std::size_t i = mark_; i < utterances_.size(); ++i) {
            if (utterances_[i] != words) continue;
            // Utterances skipped on the way to the match are passed for good: with mark_ at 3 and
            // a match at 5, mark_ becomes 6. A failed wait leaves mark_ alone.
            mark_ = i + 1;
            return testing::AssertionSuccess();
        }
        if (!orca_->running())
            return testing::AssertionFailure()
                   << "expected Orca to say " << quoted(words) << ", but it ended";
        // Checked after the search, so even a zero timeout looks at the log once.
        if (Clock::now() > deadline)
            return testing::AssertionFailure()
                   << "expected Orca to say " << quoted(words)
                   << "; it said since the last wait:" << listed(saidSince(mark_));
        std::this_thread::sleep_for(pollInterval);
    }
}

std::vector<std::string> ScreenReader::saidSince(std::size_t from) {
    readLog();
    // The utterance at from is itself the first returned; an index at or past the end gives an
    // empty list.
    if (from >= utterances_.size()) return {};
    return {utterances_.begin() + static_cast<std::ptrdiff_t>(from), utterances_.end()};
}

}  // namespace e2e
