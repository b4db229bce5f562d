#pragma once
// The X display watched while the application connects to it. Qt's platform connects on the
// main thread and waits for the server's greeting without a deadline: a display that accepts
// the connection and never answers would leave the program waiting for ever, with no window
// and no word. The probe makes a connection of its own beside Qt's, on a thread of its own,
// and gives the greeting a deadline, as the buses are given one (see bus_probe.hpp); the
// application's start does not wait for it.

#include <chrono>
#include <string>
#include <string_view>

namespace frame {

// How long the display has to greet the probe. Longer than the buses' deadline: a display
// that misses it ends the program, where a bus only costs accessibility.
inline constexpr std::chrono::milliseconds displayAnswerDeadline{3000};

// Starts the probe of the display named. When the display takes the connection and does not
// greet it within the deadline, the process ends with one Spanish line and status 1, wherever
// the application's start is. A display that cannot be reached at all Qt reports itself.
void watchDisplay(std::string_view programName, const std::string& display);

}  // namespace frame
