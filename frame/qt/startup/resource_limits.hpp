#pragma once
// The limits the system sets on the process, checked before Qt starts: below what start-up
// needs, Qt fails part way, in ways that range from a wait that never ends or a wrong cause
// blamed (no display) to a crash; the program refuses to start instead, naming the limit.

#include <cstdint>
#include <optional>
#include <string_view>

namespace frame {

// The address space start-up needs: the libraries, Qt's threads with their stacks and heaps,
// the window's images and a full text box's editing.
inline constexpr std::uint64_t minimumAddressSpace = std::uint64_t{192} << 20;

// The open files start-up needs: a program holds about a dozen once its window shows with
// accessibility on (the display, the buses, the event loops' wake-ups), and more for a moment
// while Qt opens its plugins and fonts. Below a handful GLib traps and Qt blames the display.
inline constexpr std::uint64_t minimumOpenFiles = 64;

// The stack the main thread needs, and which the system gives each of Qt's threads too: with
// room above what the programs use while a screen reader reads them, so that a deeper call in
// Qt or in a screen reader's request still fits (tests/faults holds a smaller stack to a clear
// exit).
inline constexpr std::uint64_t minimumStack = std::uint64_t{256} << 10;

// Returns the exit status when a limit is below what start-up needs, with one Spanish line on
// standard error. A limit on open files that its hard limit lets rise is raised instead.
std::optional<int> refuseSmallLimits(std::string_view programName);

}  // namespace frame
