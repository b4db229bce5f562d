#pragma once
// Long work: a counting loop may run for hours, and the program's window has to go on
// answering meanwhile. The loop calls in here every so many passes; every few milliseconds of
// work that reaches the observer that the frame installs, which lets the window repaint, shows
// how far the work has come, and may stop the work by throwing WorkCancelled. The runtime
// itself knows no window: without an observer (its own tests, the benchmarks) a loop only
// counts.

#include <chrono>

namespace frame {

// Thrown from the observer through the running handler when the user stops its work or
// closes its window. It is no error of the program and no std::exception: the frame ends the
// handler without a message, and nothing on the way takes it for a failure.
class WorkCancelled {};

struct WorkState {
    double shareDone;                    // the part of the passes done, 0 to 1
    std::chrono::milliseconds duration;  // since the loop started
};

class WorkObserver {
public:
    virtual ~WorkObserver() = default;
    // The work has run for a while and goes on; called every few milliseconds. May throw
    // WorkCancelled to stop it where it is.
    virtual void workGoesOn(const WorkState& state) = 0;
    // The work has ended: done, stopped by an error or cancelled. Called once after the
    // first workGoesOn, and only then.
    virtual void workEnded() noexcept = 0;
};

// The observer of long work (nullptr for none); returns the one it replaces.
WorkObserver* setWorkObserver(WorkObserver* observer) noexcept;

namespace detail {

// One run of a loop, as its observer sees it: where the counter started and where it ends
// give the share done; the clock says when the observer is due. The loop calls checkpoint
// every passesBeforeCheckpoint() passes, a count kept to about a millisecond of work whatever
// a pass costs, so that the clock is read rarely and the observer is never kept waiting long.
class LongWork {
public:
    LongWork(double first, double last, double step) noexcept;
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    unsigned passesBeforeCheckpoint() const noexcept { return passes_; }
    // The loop has reached counter; tells the observer when it is due. Out of line and cold,
    // so that the loop around it stays in registers.
    [[gnu::noinline, gnu::cold]] void checkpoint(double counter);

private:
    using Clock = std::chrono::steady_clock;
    double first_;
    double step_;
    double passesInAll_;
    Clock::time_point started_;
    Clock::time_point lastCheckpoint_;
    Clock::time_point observerDue_;
    unsigned passes_;
    bool observed_ = false;
};

}  // namespace detail
}  // namespace frame
