#pragma once
// The declarative description of a program: its project, its one window and that window's
// controls, as plain constant data, checked as the program compiles (validate.hpp). Positions
// and sizes are in twips (1/1440 inch), in the order the controls are created. Nothing here
// knows about widgets.

#include <span>
#include <string_view>

namespace frame {

enum class ControlKind { CommandButton, TextBox, Label, PictureBox };

// The only events that occur: Load of the window and Click of a button.
enum class Event { Load, Click };

// A stored font; points == 0 means that no font is stored and the owner's font applies.
struct FontDescription {
    // The stored face. Every stored font is "Sans Serif", which each front end shows in its
    // sans-serif family (frame/qt/fonts.hpp; the page's Liberation Sans), so only the size
    // is read; the name keeps the font as it is described.
    std::string_view name;
    int points = 0;
    constexpr bool stored() const { return points > 0; }
};

inline constexpr FontDescription noFontStored{};
inline constexpr FontDescription sansSerif24{"Sans Serif", 24};

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    std::string_view caption = "";  // buttons and labels; empty for the other kinds
    int left, top, width, height;
    int tabIndex;
    FontDescription font = noFontStored;
    // What screen readers call the control where neither its caption nor a label beside it
    // names it; empty for the controls that are so named.
    std::string_view accessibleName = "";
    // Picture boxes only, and stored for the description's sake: every picture box keeps its
    // drawing whatever autoRedraw says, since a printout that vanishes when the window is
    // covered serves no one; autoSize fits a box to its picture, and these boxes hold none,
    // so they keep their described size.
    bool autoRedraw = false;
    bool autoSize = false;
};

// The defaults are what every program's window has; a description states the rest.
struct WindowDescription {
    std::string_view name = "Form1";
    std::string_view caption;  // the title bar
    // The client area's stored position. It has no effect, since startUpPosition places the
    // window; it is kept so that the description holds the whole stored client area.
    int left = 60, top = 450;
    int width, height;  // the client area, without frame and title bar
    // 3: where the window system puts a new window, which is what the frame leaves it to do
    // (it never moves a window); kept, unread, as the stored property that says so.
    int startUpPosition = 3;
    FontDescription font = noFontStored;
    std::span<const ControlDescription> controls;
};

// The name under which a binding refers to the window's own events.
inline constexpr std::string_view windowObjectName = "Form";

// One bound event: the object (windowObjectName or a control's name), the event, the handler.
template <class Window>
struct EventBinding {
    std::string_view object;
    Event event;
    void (*handler)(Window&);
};

// The defaults are what every program's project has; a description states the rest.
template <class Window>
struct ProjectDescription {
    std::string_view name;  // also the executable's name
    // No program has a help file; kept, unread, so that the project says so.
    std::string_view helpFile = "";
    int threads = 1;  // the programs are single-threaded (checked as the program compiles)
    // The window "Form1"; there is no start-up routine (checked as the program compiles).
    std::string_view startUpObject = "Form1";
    WindowDescription window;
    std::span<const EventBinding<Window>> bindings;
};

// Twips to device-independent pixels: 1440 twips an inch at 96 pixels an inch.
constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace frame
