#pragma once
// The page's modal dialogs, of which the frame has two: the error message and the progress of
// long work. Each is a <dialog> named by its title and described by its line, with one
// button, built once and kept in the page; the focus goes to the button while it is open, Tab
// and Shift+Tab leave it there, Escape closes it, the window under it takes no input, and the
// focus goes back where it was when the dialog closes.

#include <emscripten/val.h>

namespace frame {

// Drops the window's clicks, keys and edits on their way to its controls, or lets them through
// again. The page's own script does it, so that it holds while a handler is suspended.
void holdWindowInput(bool hold);

struct PageDialog {
    emscripten::val dialog = emscripten::val::undefined();
    emscripten::val title = emscripten::val::undefined();
    emscripten::val line = emscripten::val::undefined();
    emscripten::val button = emscripten::val::undefined();
    emscripten::val returnFocus = emscripten::val::null();

    bool built() const { return !dialog.isUndefined(); }
    // Builds the dialog with the element id (its parts' ids begin with it) and the button's
    // caption; extra, when given, goes between the line and the button.
    void build(const char* id, const char* buttonCaption,
               emscripten::val extra = emscripten::val::undefined());
    // Opens it modal over the page, the focus on its button; the focus it had is kept.
    void open();
    // The focus back where it was before open; when that control can no longer take it (the
    // handler disabled or hid it), to the window.
    void restoreFocus();
};

}  // namespace frame
