#pragma once
// A window description as the page's markup and style sheet: the title bar, the client area
// and one element per control, named by the control, in tab order, so that the browser's own
// Tab and Shift+Tab follow the tab positions and screen readers read in that order. The build
// writes it into each program's page with what Load leaves shown (frame/web/markup), so that
// the window is there, its first control focused, before any script runs; the page builds it
// from the same markup where its page does not carry it. Plain C++, no browser.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/forms/description.hpp"

namespace frame {

// What Load may change of a control before the window is shown.
struct ShownControl {
    bool visible = true;
    bool enabled = true;
    std::string text;     // text boxes
    std::string caption;  // buttons and labels
};

// Each control as its description shows it, in the description's order.
std::vector<ShownControl> describedControls(const WindowDescription& window);

// The first control of the tab chain that is shown and enabled, if any.
std::optional<std::size_t> firstFocusable(const WindowDescription& window,
                                          std::span<const ShownControl> shown);

// The window's contents: its title bar, then its client area with the controls as shown (one
// entry each, in the description's order) in tab order; autofocus names the control that
// the browser focuses as the page opens.
std::string windowContents(const WindowDescription& window, std::span<const ShownControl> shown,
                           std::optional<std::size_t> autofocus);

// The window's element with those contents, as the page carries it until its program runs.
std::string windowElement(const WindowDescription& window, std::span<const ShownControl> shown);

// The window's style sheet (window_style.cpp): the client area's size and font, each
// control's place, size and font, and the one column that the window becomes where the page
// is narrower than it (the pages' policy allows no style in the markup).
std::string windowStyle(const WindowDescription& window);

// The font of the window or of a control, as CSS writes it.
std::string cssFont(const FontDescription& font);

// Text as markup shows it, never read as markup; also fit for an attribute's value.
std::string escapedText(std::string_view text);

}  // namespace frame
