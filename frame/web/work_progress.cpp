// The page's side of long work: the observer that the counting loop calls every few
// milliseconds. Each call gives the browser one turn of its event loop, in which the page
// repaints, scrolls, answers the progress dialog and can be closed: the running handler is
// suspended there and resumed right after (Asyncify, which compiles the functions that may be
// on the stack then to save and restore themselves; see web_page.cmake). So the work runs in
// slices on the page's one thread, and the handler stays a plain function.
//
// While the work runs the window takes no input: clicks and keys meant for it are dropped,
// so no second press starts beside the running one, and the focus stays where it was. After a
// second a modal dialog of the program shows the share of passes done and a button Cancelar.

#include <emscripten.h>

#include <string>

#include "frame/forms/progress_pace.hpp"
#include "frame/web/dom.hpp"
#include "frame/web/form_widgets.hpp"
#include "frame/web/front_end.hpp"
#include "frame/web/page_dialog.hpp"
#include "frame/web/page_turns.hpp"
#include "frame/runtime/long_work.hpp"

namespace frame {
namespace {

using namespace std::chrono_literals;
using emscripten::val;

// A quick run shows nothing; one that goes on shows the dialog after a second.
constexpr auto dialogDelay = 1s;

// One turn of the browser's event loop, tied to its frames (page_turns.cpp).
// clang-format off
EM_ASYNC_JS(void, frame_give_the_page_a_turn, (), {
    await Module.frameTurn();
});

// While the handler is suspended no call from the page may enter the compiled code: its
// bindings would take the call for one that suspends too, and two suspended runs at once are
// more than Asyncify keeps apart. So what answers the user meanwhile is the page's own script:
// the window's input dropped on its way down to the controls (holdWindowInput), and the
// dialog's ways of stopping the work, which only mark the dialog; the observer reads the mark
// when it resumes.
//
// Cancelar (clicked, or Enter on it), Escape, or the dialog closed any other way while the
// work has it open.
EM_JS(void, frame_watch_progress_dialog, (), {
    const dialog = document.getElementById("frame-progress");
    const cancel = () => { if (dialog.frameShowing) dialog.frameCancelled = true; };
    dialog.querySelector("button").addEventListener("click", cancel);
    dialog.addEventListener("cancel", cancel);
    dialog.addEventListener("close", cancel);
});
// clang-format on

struct Progress {
    PageDialog parts;
    val bar = val::undefined();
};

Progress& progress() {
    static Progress state;
    return state;
}

void buildDialog(Progress& state) {
    state.bar = dom::create("progress");
    state.bar.set("id", "frame-progress-bar");
    state.bar.set("max", progressSteps);
    state.bar.set("value", 0);
    dom::setAttribute(state.bar, "aria-labelledby", "frame-progress-line");
    state.parts.build("frame-progress", "Cancelar", state.bar);
    state.parts.line.set("textContent", std::string("Calculando el resultado…"));
    frame_watch_progress_dialog();
}

}  // namespace

// Outside the anonymous namespace: workGoesOn is on the stack when the page gets its turn, and
// the page names it among the functions that long work suspends (web_page.cmake).
class PageWorkProgress final : public InstalledWorkObserver {
public:
    explicit PageWorkProgress(FormWidgets& widgets) : widgets_(widgets) { installPageTurns(); }
    ~PageWorkProgress() override { workEnded(); }

    void workGoesOn(const WorkState& state) override {
        if (!guarding_) guardWindow(true);
        Progress& shown = progress();
        if (!showing_ && state.duration >= dialogDelay) showDialog(shown);
        if (showing_)
            if (const auto step = pace_.stepNow(state)) shown.bar.set("value", *step);
        widgets_.drawPrintouts();
        frame_give_the_page_a_turn();
        if (showing_ && shown.parts.dialog["frameCancelled"].as<bool>()) throw WorkCancelled{};
    }

    void workEnded() noexcept override {
        if (guarding_) guardWindow(false);
        if (!showing_) return;
        showing_ = false;
        Progress& shown = progress();
        shown.parts.dialog.set("frameShowing", false);  // the close that follows is no cancel
        if (shown.parts.dialog["open"].as<bool>()) shown.parts.dialog.call<void>("close");
        shown.parts.restoreFocus();
    }

private:
    void guardWindow(bool guard) {
        guarding_ = guard;
        holdWindowInput(guard);
        if (guard) {
            dom::setAttribute(widgets_.window, "aria-busy", "true");
        } else {
            dom::removeAttribute(widgets_.window, "aria-busy");
        }
    }

    void showDialog(Progress& shown) {
        if (!shown.parts.built()) buildDialog(shown);
        shown.parts.title.set("textContent", widgets_.programName);
        shown.bar.set("value", 0);
        shown.parts.dialog.set("frameCancelled", false);
        shown.parts.dialog.set("frameShowing", true);
        showing_ = true;
        shown.parts.open();
    }

    FormWidgets& widgets_;
    bool guarding_ = false;
    bool showing_ = false;
    ProgressPace pace_;
};

std::unique_ptr<WorkObserver> PageFrontEnd::observeWork(FormWidgets& widgets) {
    return std::make_unique<PageWorkProgress>(widgets);
}

}  // namespace frame
