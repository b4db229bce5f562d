/*
 * Drives an X server through one connection, opened in the constructor and closed in the
 * destructor, and reads windows back through it. Text becomes keysyms, keysyms become keycodes,
 * and these go out as XTest events, which the server delivers like real input. The input methods
 * finish with XSync, so the server has processed the events on return, although the receiving
 * program may not have reacted yet. Pictures pass from capture through settledPicture, which
 * compares successive captures, to savePicture.
 */
#include "x_display.hpp"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

// Latin-1 characters have keysyms equal to their codes; a line break is the Return key.
unsigned long keysymOf(char c) {
    if (c == '\n') return XK_Return;
    if (c == '\t') return XK_Tab;
    // The cast keeps bytes above 0x7F positive where char is signed: 0xE9 stays 0xE9 instead of
    // widening to a huge keysym.
    return static_cast<unsigned char>(c);
}

// Asks for a single item and yields nothing when the property is absent or has another type or
// format. Xlib hands over 32-bit items as longs, even where a long has 64 bits, hence the cast to
// unsigned long.
std::optional<unsigned long> cardinalProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> result;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        result = *reinterpret_cast<unsigned long*>(data);
    if (data != nullptr) XFree(data);
    return result;
}

}  // namespace

XDisplay::XDisplay(const char* name) {
    display_ = XOpenDisplay(name);
    if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        throw std::runtime_error("the X server lacks the XTest extension");
}

XDisplay::~XDisplay() { XCloseDisplay(display_); }

unsigned XDisplay::keycodeOf(unsigned long keysym, bool& shifted) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(keysym));
    // Compares the key's unshifted and shifted levels in the first group. For "A" the key gives
    // "a" at level 0 and "A" at level 1, so shifted is true; for "a" level 0 already matches and
    // it is false.
    shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != keysym &&
              XkbKeycodeToKeysym(display_, code, 0, 1) == keysym;
    return code;
}

// Only queues the event; the caller must call XSync to make sure it has reached the server.
void XDisplay::sendKey(unsigned keycode, bool press) {
    XTestFakeKeyEvent(display_, keycode, press ? True : False, CurrentTime);
}

void XDisplay::pressKey(unsigned long keysym, unsigned modifiers) {
    bool shifted = false;
    const unsigned code = keycodeOf(keysym, shifted);
    const unsigned shift = XKeysymToKeycode(display_, XK_Shift_L);
    const unsigned control = XKeysymToKeycode(display_, XK_Control_L);
    const bool withShift = shifted || (modifiers & Shift) != 0;
    const bool withControl = (modifiers & Control) != 0;
    // Modifiers go down before the key and come up after it, in reverse order, so that the program
    // sees them held during the press and none stays down for the next key.
    if (withControl) sendKey(control, true);
    if (withShift) sendKey(shift, true);
    sendKey(code, true);
    sendKey(code, false);
    if (withShift) sendKey(shift, false);
    if (withControl) sendKey(control, false);
    XSync(display_, False);
}

void XDisplay::holdKey(unsigned long keysym, std::chrono::milliseconds heldFor) {
    bool shifted = false;
    const unsigned code = keycodeOf(keysym, shifted);
    XAutoRepeatOn(display_);
    sendKey(code, true);
    // Without this sync the press could wait in Xlib's buffer during the sleep and reach the
    // server together with the release, leaving no time for repeats.
    XSync(display_, False);
    std::this_thread::sleep_for(heldFor);
    sendKey(code, false);
    XSync(display_, False);
}

void XDisplay::typeText(const std::string& text) {
    for (char c : text) pressKey(keysymOf(c));
}

void XDisplay::moveTo(int x, int y) {
    // The -1 stands for the screen the pointer is on; x and y are root coordinates, as geometryOf
    // returns them.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void XDisplay::click(int x, int y) {
    moveTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

// Looks only at direct children of the root window, which XQueryTree lists from the bottom of the
// stack to the top, so the last result is the uppermost.
std::vector<Window> XDisplay::windowsOf(int pid) {
    const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> result;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
        return result;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        // An empty optional never equals a number, so windows without the property are left out.
        if (cardinalProperty(display_, children[i], pidAtom) == static_cast<unsigned long>(pid))
            result.push_back(children[i]);
    }
    if (children != nullptr) XFree(children);
    return result;
}

std::string XDisplay::titleOf(Window window) {
    const Atom nameAtom = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string result;
    // The length counts 32-bit units, so at most 4096 bytes of the title are read.
    if (XGetWindowProperty(display_, window, nameAtom, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr)
        result.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr) XFree(data);
    return result;
}

Rect XDisplay::geometryOf(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, so the window's own origin is
    // translated to the root instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

// The result may be None or PointerRoot, which are not real windows.
Window XDisplay::inputFocus() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

void XDisplay::giveFocus(Window window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
}

void XDisplay::requestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the message to the client that created the window.
    // That client decides whether to close, so returning from here does not mean the window is
    // gone.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

QImage XDisplay::capture(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    // The virtual screen is 24-bit true colour, with red, green and blue in that order.
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Keeps the 24 colour bits and forces the top byte to opaque: 0x00336699 becomes
            // 0xff336699. Stray bits in the unused byte therefore cannot make two equal pictures
            // differ.
            picture.setPixel(x, y, static_cast<QRgb>(0xff000000u | (pixel & 0xffffffu)));
        }
    }
    XDestroyImage(image);
    return picture;
}

QImage XDisplay::settledPicture(Window window) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    QImage previous = capture(window);
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QImage current = capture(window);
        // Two null images compare equal, so the null check keeps failed captures from counting as
        // settled; the loop goes on trying until the deadline.
        if (!current.isNull() && current == previous) return current;
        previous = std::move(current);
    }
    return {};
}

bool XDisplay::savePicture(Window window, const std::string& path) {
    // The program paints after it has told the accessibility bus of a change, so the picture
    // is taken once the window's pixels have stopped changing.
    const QImage picture = settledPicture(window);
    return !picture.isNull() && picture.save(QString::fromStdString(path), "PNG");
}

}  // namespace e2e
