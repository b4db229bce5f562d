#pragma once
// The desktop's buses checked before the application starts. Qt's accessibility bridge connects
// to the session bus, and then to the accessibility bus, on the main thread and waits for their
// answer without a deadline (or straight to the accessibility bus named by AT_SPI_BUS_ADDRESS,
// when that is set): a bus that accepts the connection and never answers would keep the
// window from ever showing. The probe asks the same buses, on a thread of its own, for the
// greeting every client makes, and gives each a deadline. A bus that does not answer in time
// turns accessibility off for this run, with one line on standard error saying so.

#include <chrono>
#include <string_view>

namespace frame {

// How long each bus has to answer the probe.
inline constexpr std::chrono::milliseconds busAnswerDeadline{2000};

// Starts the probe of the buses the bridge will ask on a thread of its own. Call
// before QApplication exists, so that the probe runs while the application starts.
void startBusProbe();

// Waits for the probe's answer, each bus within the deadline; when one has not answered,
// points this process's session bus at nothing, which leaves the bridge without buses to
// connect to, and says so on standard error. Call before the first window is built, which is
// when the bridge first connects.
void awaitBusProbe(std::string_view programName);

}  // namespace frame
