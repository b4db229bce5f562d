#pragma once
// What start-up checks of the platform around the application's own start, so that a program
// either shows its window or ends with one line saying why, and never waits without a deadline
// nor aborts: the address space it is given, the platform it starts on and its display, the
// buses the accessibility bridge waits on, the threads Qt creates, and the fonts it draws with.

#include <optional>
#include <string_view>

namespace frame {

// Writes `program: text` as one line on standard error, at once and without Qt, which may be
// unable to go on by then.
void sayLine(std::string_view programName, std::string_view text);

// Before QApplication exists, with the command line it will read. Returns the exit status
// when the program cannot start, with one Spanish line on standard error: a limit below what
// start-up needs (see resource_limits.hpp), a scale factor that leaves no visible window, a
// platform that cannot start here (see platform_choice.hpp). Otherwise starts the probes of
// the X display (see display_probe.hpp) and of the buses (see bus_probe.hpp) and sets up the
// watch on Qt's threads: a thread that cannot be created, where Qt would go on to wait for it
// for ever, ends the process with one Spanish line and status 1.
std::optional<int> preparePlatform(std::string_view programName, int argc, char** argv);

// Once QApplication exists and before the window is built: the buses' answer awaited (see
// bus_probe.hpp); and a platform that found no screen to show the window on, which ends the
// process with one Spanish line and status 1.
void finishPlatformChecks(std::string_view programName);

// Once the window is shown: without a font that draws letters every glyph is an empty box,
// which one line on standard error says; the window stays open.
void checkFonts(std::string_view programName);

}  // namespace frame
