#pragma once
// The declarative description of a program: its project, its one window and that window's
// controls, as plain constant data. Positions and sizes are in twips (1/1440 inch), in the
// order the controls are created. Nothing here knows about widgets.

#include <span>
#include <string_view>

namespace frame {

enum class ControlKind { CommandButton, TextBox, Label, PictureBox };

// The only events that occur: Load of the window and Click of a button.
enum class Event { Load, Click };

// A stored font; points == 0 means that no font is stored and the owner's font applies.
struct FontDescription {
    std::string_view name;
    int points = 0;
    constexpr bool stored() const { return points > 0; }
};

inline constexpr FontDescription noFontStored{};
inline constexpr FontDescription sansSerif24{"Sans Serif", 24};

struct ControlDescription {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;  // buttons and labels; empty for the other kinds
    int left, top, width, height;
    int tabIndex;
    FontDescription font = noFontStored;
    bool autoRedraw = false;  // picture boxes only
    bool autoSize = false;    // picture boxes only
};

struct WindowDescription {
    std::string_view name;     // "Form1" in every program
    std::string_view caption;  // the title bar
    int left, top, width, height;  // the client area; left and top have no effect
    int startUpPosition;       // 3: where the window system puts a new window
    FontDescription font;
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

template <class Window>
struct ProjectDescription {
    std::string_view name;  // also the executable's name
    std::string_view helpFile;  // none: empty
    int threads;                // the programs are single-threaded: 1
    std::string_view startUpObject;  // the window "Form1"; there is no start-up routine
    WindowDescription window;
    std::span<const EventBinding<Window>> bindings;
};

// Twips to device-independent pixels: 1440 twips an inch at 96 pixels an inch.
constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace frame
