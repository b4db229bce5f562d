#pragma once
// What a program does before its application object exists: it answers --help and --version,
// refuses what it does not know, and explains itself instead of aborting when there is no
// display to open its window on.

#include <QtGlobal>

#include <optional>
#include <string_view>

namespace frame {

// Reads the command line. Returns the exit status to end with when the line is answered
// without a window (0 after --help or --version, 2 after an unknown option or argument, each
// with one line on standard error, 1 when no display is named at all), or nothing when the
// program goes on to open its window. The options of Qt's own (-platform, -style, ...) pass.
std::optional<int> readCommandLine(std::string_view programName, int argc, char** argv);

// While it lives, a display that Qt's platform plugin cannot reach ends the process with one
// Spanish line and status 1 instead of Qt's abort; the platform's messages are held back
// meanwhile and handed on when the platform starts.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(std::string_view programName);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace frame
