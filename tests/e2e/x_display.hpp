#pragma once
// The test client's hands and eyes on the X server: real keyboard and mouse events through
// the XTest extension, the program's top-level windows, the window manager's close request,
// and pictures of a window.

// Qt's headers must come before Xlib's, whose macros (Status, Bool) clash with them.
#include <QImage>

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "accessible.hpp"

namespace e2e {

enum Modifier : unsigned { NoModifier = 0, Shift = 1, Control = 2 };

class XDisplay {
public:
    explicit XDisplay(const char* name = nullptr);  // connects to $DISPLAY when none is named
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Types each character as a press and release of its key, with Shift where the keyboard
    // map puts the character on the shifted level. Throws for a character the map lacks.
    void typeText(const std::string& text);
    // Presses and releases one key (an X keysym such as XK_Tab) with the given modifiers.
    void pressKey(unsigned long keysym, unsigned modifiers = NoModifier);
    // Holds one key down for that long, the server's auto-repeat on, then lets it go.
    void holdKey(unsigned long keysym, std::chrono::milliseconds heldFor);
    void moveTo(int x, int y);
    void click(int x, int y);

    // The viewable top-level windows of a process, by their _NET_WM_PID.
    std::vector<Window> windowsOf(int pid);
    std::string titleOf(Window window);
    // The window's inside on the screen.
    Rect geometryOf(Window window);
    Window inputFocus();
    // Gives a window the keyboard, as a window manager does with a window it activates.
    void giveFocus(Window window);
    // Asks the window to close as a window manager does: WM_DELETE_WINDOW in WM_PROTOCOLS.
    void requestClose(Window window);
    // The window's pixels once they have stopped changing (two looks 200 ms apart alike), or a
    // null image when they have not within five seconds.
    QImage settledPicture(Window window);
    // Writes the window's pixels as a PNG file, once they have settled; false when that fails.
    bool savePicture(Window window, const std::string& path);

private:
    QImage capture(Window window);
    unsigned keycodeOf(unsigned long keysym, bool& shifted);
    void sendKey(unsigned keycode, bool press);

    Display* display_ = nullptr;
};

}  // namespace e2e
