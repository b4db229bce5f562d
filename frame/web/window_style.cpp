// The window's style sheet, in two layouts. Where the page has room for the window, the
// client area has its stored size and every control its stored place, size and font. Where it
// has not (a narrow window, a desktop zoomed in), on a touch screen in either orientation, and
// where the page finds that the user's text spacing cuts a caption (captions.js), the window
// is one column as wide as the page in reading order: each label just before the box it
// names, text of at least 16 px that wraps rather than being cut, boxes and buttons at least
// 44 px high, the button as wide as the column. The page's own container query on the body's
// width and a media query on the pointer choose it, so it follows rotation, resizing and zoom
// at once, with nothing rewritten by a script.

#include <cstdio>

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/layout_rules.hpp"
#include "frame/web/window_markup.hpp"

namespace frame {
namespace {

// The smallest text the column shows, in CSS pixels (at 96 to the inch, 0.75 pt each).
constexpr int columnTextPixels = 16;

// A control's name as a CSS identifier: letters, digits, '_' and '-' as they are, except a
// digit or a '-' and digit at its start; anything else by its code.
std::string cssIdentifier(std::string_view name) {
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool digit = c >= '0' && c <= '9';
        const bool plain = digit || c == '_' || c == '-' || c >= 0x80 || (c >= 'a' && c <= 'z') ||
                           (c >= 'A' && c <= 'Z');
        const bool leading = i == 0 || (i == 1 && name[0] == '-');
        if (plain && !(digit && leading)) {
            text += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\%x ", c);
            text += code;
        }
    }
    return text;
}

std::string pixels(int twips) { return std::to_string(twipsToPixels(twips)) + "px"; }

int fontPoints(const FontDescription& font) {
    return font.stored() ? font.points : defaultFontPoints;
}

// The controls in the column's order: the tab order, with each label that names a box moved
// to just before that box.
std::vector<std::size_t> columnOrder(const WindowDescription& window) {
    std::vector<std::optional<std::size_t>> buddies(window.controls.size());
    std::vector<bool> named(window.controls.size(), false);
    for (std::size_t box = 0; box < window.controls.size(); ++box) {
        buddies[box] = buddyLabel(window, box);
        if (buddies[box]) named[*buddies[box]] = true;
    }
    std::vector<std::size_t> order;
    for (std::size_t index : tabOrder(window)) {
        if (named[index]) continue;
        if (buddies[index]) order.push_back(*buddies[index]);
        order.push_back(index);
    }
    return order;
}

// What every window's column shares; the page's body is the container that it asks about.
constexpr std::string_view columnLook = R"(  #frame-window { display: block; }
  #frame-window .frame-title-bar { font-size: 16px; white-space: pre-wrap; overflow-wrap: anywhere; }
  #frame-window .frame-client-area { width: auto; height: auto; display: flex;
    flex-direction: column; gap: 8px; padding: 12px; }
  #frame-window .frame-control { position: static; width: auto; height: auto; min-height: 44px; }
  #frame-window label.frame-control { min-height: 0; line-height: normal; }
  #frame-window label.frame-control, #frame-window button.frame-control {
    white-space: pre-wrap; overflow-wrap: anywhere; }
  #frame-window .frame-picture-room { display: block; max-width: 100%; overflow-x: auto; }
  #frame-window canvas.frame-control { display: block; min-height: 0; }
  .frame-dialog, .frame-dialog h2 { font-size: 16px; }
  .frame-dialog button { min-height: 44px; }
)";

// One control's rule in the column: its place in the order, its text enlarged to the least
// size, and a picture box enlarged with its printout's font, so that its lines keep twenty
// values (the box scrolls within its room where it is wider than the page).
std::string columnRule(const WindowDescription& window, std::size_t index, int place) {
    const ControlDescription& control = window.controls[index];
    const int points = fontPoints(control.font.stored() ? control.font : window.font);
    const bool small = points * 4 < columnTextPixels * 3;
    const std::string selector = "#frame-window #" + cssIdentifier(control.name);
    std::string text = "  ";
    if (controlKindRow(control.kind).keepsAPicture)
        text += ".frame-picture-room:has(> #" + cssIdentifier(control.name) + ") { order: " +
                std::to_string(place) + "; }\n  ";
    text += selector + " { order: " + std::to_string(place) + ";";
    if (small) text += " font-size: " + std::to_string(columnTextPixels) + "px;";
    if (small && controlKindRow(control.kind).keepsAPicture) {
        const std::string scale = " * " + std::to_string(columnTextPixels * 3) + " / " +
                                  std::to_string(points * 4) + ")";
        text += " width: calc(" + pixels(control.width) + scale + "; height: calc(" +
                pixels(control.height) + scale + ";";
    }
    return text + " }\n";
}

// The column's rules, written once and given under each of the conditions that choose it:
// the page narrower than the window, a coarse pointer (a finger, which needs the larger text
// and targets whatever room there is), and the page's mark of a caption that the user's text
// spacing cuts, whose rules nest under the root's attribute.
std::string columnStyle(const WindowDescription& window) {
    std::string rules(columnLook);
    int place = 0;
    for (std::size_t index : columnOrder(window)) rules += columnRule(window, index, place++);
    // The window fits where the body's content is as wide as the client area and its border.
    const int needed = twipsToPixels(window.width) + 2;
    return "@container frame-page (width < " + std::to_string(needed) + "px) {\n" + rules +
           "}\n@media (pointer: coarse) {\n" + rules + "}\n:root[data-frame-column] {\n" +
           rules + "}\n";
}

}  // namespace

std::string cssFont(const FontDescription& font) {
    return std::to_string(fontPoints(font)) + "pt \"Liberation Sans\", sans-serif";
}

std::string windowStyle(const WindowDescription& window) {
    const std::string windowFont = cssFont(window.font);
    std::string text = "/* Written from the window's description by the build. */\n";
    text += "#frame-window .frame-client-area { width: " + pixels(window.width) +
            "; height: " + pixels(window.height) + "; font: " + windowFont + "; }\n";
    for (const ControlDescription& control : window.controls) {
        text += "#" + cssIdentifier(control.name) + " { left: " + pixels(control.left) +
                "; top: " + pixels(control.top) + "; width: " + pixels(control.width) +
                "; height: " + pixels(control.height) +
                "; font: " + (control.font.stored() ? cssFont(control.font) : windowFont) + "; }\n";
    }
    return text + columnStyle(window);
}

}  // namespace frame
