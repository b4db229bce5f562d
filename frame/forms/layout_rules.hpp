#pragma once
// Rules of a window description that every front end applies alike: which controls take the
// focus and in what order, and which label names which text box.

#include <cstddef>
#include <optional>
#include <vector>

#include "frame/forms/description.hpp"

namespace frame {

// The runtime's default font size, for windows and controls that store no font.
inline constexpr int defaultFontPoints = 8;

// Labels never take the focus; buttons, text boxes and picture boxes do.
constexpr bool takesFocus(ControlKind kind) { return kind != ControlKind::Label; }

// The indices of the controls that take the focus, in ascending tab position.
std::vector<std::size_t> tabChain(const WindowDescription& window);

// The label standing just left of the text box at index box on the same row, which names the
// box for screen readers (its buddy); none when no label stands there.
std::optional<std::size_t> buddyLabel(const WindowDescription& window, std::size_t box);

}  // namespace frame
