#pragma once
// The private desktop the start-up measurements run on: a virtual X server on the first free
// display from :80 to :89 and a session bus of its own, as a desktop session has (without one,
// every Qt program would start a bus through the X server first, which is no part of its own
// start-up). Creating it points this process's environment at it; destroying it ends both.
//
// Where the machine has two processors or more, the X server runs on the last but one and this
// process, with all it starts, on the last, each at a raised priority (nice -10) where the
// user may take it, so that other work and moves between processors disturb them less.

#include <memory>
#include <optional>

#include "child_process.hpp"
#include "x_server.hpp"

namespace bench {

class BenchDesktop {
public:
    BenchDesktop();
    BenchDesktop(const BenchDesktop&) = delete;
    BenchDesktop& operator=(const BenchDesktop&) = delete;

private:
    void startXServer();

    // Declared in the order they start: what started last ends first.
    e2e::ScratchFolder runtimeDir_{"cinco-bench"};
    std::unique_ptr<processes::ChildProcess> sessionBus_;
    std::optional<e2e::XServer> xServer_;
};

}  // namespace bench
