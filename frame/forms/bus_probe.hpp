#pragma once
// The desktop's buses checked before the application starts. Qt's accessibility bridge connects
// to the session bus, and then to the accessibility bus, on the main thread and waits for their
// answer without a deadline: a bus that accepts the connection and never answers would keep
// the window from ever showing. The probe asks both buses, in a process of its own, for the
// greeting every client makes, and gives each a deadline. A bus that does not answer in time
// turns accessibility off for this run, with one line on standard error saying so.

#include <chrono>
#include <string_view>

namespace frame {

// How long each bus has to answer the probe.
inline constexpr std::chrono::milliseconds busAnswerDeadline{2000};

// Probes the session bus and the accessibility bus; when one does not answer within the
// deadline, points this process's session bus at nothing, which leaves the bridge without
// buses to connect to, and says so on standard error. Call before QApplication exists.
void probeDesktopBuses(std::string_view programName);

}  // namespace frame
