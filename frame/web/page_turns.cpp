// A turn of the browser's event loop for long work, tied to the browser's frames. Most turns
// end on a message the page posts to itself, which comes at once, where a timer set again and
// again is held back by the browser. But a stream of such messages keeps some browsers from
// drawing: Firefox draws only a few frames a second under it. So the page also keeps a frame
// asked for, and once one is overdue the turn waits for it and ends right after it is drawn,
// which keeps the page at the browser's frame rate for a small share of the loop's time.
//
// A page that the browser hides, or keeps in its page cache when the user goes Back and shows
// again on Forward, draws no frame meanwhile, and Firefox drops the message a page posted
// just before the cache froze it; either would leave the suspended handler waiting for good,
// its window busy. So the turn also ends when the page is hidden or shown again, and the run
// goes on.

#include "frame/web/page_turns.hpp"

#include <emscripten.h>

namespace frame {
namespace {

// clang-format off
EM_JS(void, frame_install_page_turns, (), {
    if (Module.frameTurn) return;
    const frameInterval = 16;  // ms; a frame not drawn for that long is due
    let resumeWork = null;     // ends the turn the handler waits for
    let waitsForFrame = false;
    let frameAsked = false;
    let frameDrawn = performance.now();
    const endTurn = () => {
        const resume = resumeWork;
        resumeWork = null;
        waitsForFrame = false;
        if (resume) resume();
    };
    const afterThisTask = () => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => { channel.port1.close(); endTurn(); };
        channel.port2.postMessage(null);
    };
    // The callback runs before the frame is drawn; the message it posts comes after.
    const askForFrame = () => {
        if (frameAsked) return;
        frameAsked = true;
        requestAnimationFrame(() => {
            frameAsked = false;
            frameDrawn = performance.now();
            if (waitsForFrame) afterThisTask();
        });
    };
    Module.frameTurn = () => new Promise((resume) => {
        resumeWork = resume;
        askForFrame();
        waitsForFrame = document.visibilityState === "visible" &&
                        performance.now() - frameDrawn >= frameInterval;
        if (!waitsForFrame) afterThisTask();
    });
    document.addEventListener("visibilitychange", endTurn);
    addEventListener("pageshow", (event) => { if (event.persisted) endTurn(); });
});
// clang-format on

}  // namespace

// Once a page: every press that may give the page a turn asks for them.
void installPageTurns() {
    static const bool installed = (frame_install_page_turns(), true);
    (void)installed;
}

}  // namespace frame
