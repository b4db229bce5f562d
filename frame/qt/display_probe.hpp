#pragma once
// The X display checked before the application connects to it. Qt's platform connects on the
// main thread and waits for the server's greeting without a deadline: a display that accepts
// the connection and never answers would leave the program waiting for ever, with no window
// and no word. The probe makes the same connection on a thread of its own and gives the
// greeting a deadline, as the buses are given one (see bus_probe.hpp).

#include <chrono>
#include <string>

namespace frame {

// How long the display has to greet the probe. Longer than the buses' deadline: a display
// that misses it ends the program, where a bus only costs accessibility.
inline constexpr std::chrono::milliseconds displayAnswerDeadline{3000};

// False when the display named takes the connection and does not greet it within the
// deadline; true when it greets it, and when it cannot be reached at all, which Qt says
// itself.
bool displayAnswers(const std::string& display);

}  // namespace frame
