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

// An observer that is the observer of long work for as long as it lives, and then puts back
// the one it replaced. A derived observer whose work may still be running when it goes calls
// workEnded in its own destructor, where the call still reaches it.
class InstalledWorkObserver : public WorkObserver {
protected:
    InstalledWorkObserver() noexcept : replaced_(setWorkObserver(this)) {}
    ~InstalledWorkObserver() override { setWorkObserver(replaced_); }
    InstalledWorkObserver(const InstalledWorkObserver&) = delete;
    InstalledWorkObserver& operator=(const InstalledWorkObserver&) = delete;

private:
    WorkObserver* replaced_;
};

namespace detail {

// One run of a loop, as its observer sees it, from the construction of its WorkScope to its
// end: where the counter started and where it stops give the share done, and the clock says
// when the observer is due. The scope holds nothing itself, so that the loop around it keeps
// its values in registers; the runs of loops nested in each other are kept in the runtime.
class WorkScope {
public:
    WorkScope(double first, double last, double step) noexcept;
    ~WorkScope();
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;
};

// The passes before the first checkpoint of a run.
inline constexpr unsigned firstCheckpointPasses = 64;

// The innermost running loop has reached counter: tells the observer when it is due, and
// returns the passes until the next checkpoint, kept to about a millisecond of work whatever
// a pass costs, so that the clock is read rarely and the observer never waits long. Out of
// line and cold, so that the loop stays in registers. In the browser's build it is kept in
// every program, with or without loops, because the pages name it among the functions their
// long work may suspend (frame/web/web_page.cmake).
#if defined(__EMSCRIPTEN__)
[[gnu::used]]
#endif
// clang-format off
[[gnu::noinline, gnu::cold]] unsigned checkpoint(double counter);
// clang-format on

}  // namespace detail
}  // namespace frame
