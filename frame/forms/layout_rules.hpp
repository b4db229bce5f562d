#pragma once
// Rules of a window description that every front end applies alike: which controls take the
// focus and in what order, and which label names which box.

#include <cstddef>
#include <optional>
#include <vector>

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/description.hpp"

namespace frame {

// The runtime's default font size, for windows and controls that store no font.
inline constexpr int defaultFontPoints = 8;

// The indices of all the controls in ascending tab position, the description's order among
// equal ones.
std::vector<std::size_t> tabOrder(const WindowDescription& window);

// Of those, the controls whose kind takes the focus (control_kinds.hpp).
std::vector<std::size_t> tabChain(const WindowDescription& window);

// The label standing just left of the box at index box on the same row, which names the box
// for screen readers (its buddy); none when no label stands there, or when the kinds are not
// those of a label and a box that one names (control_kinds.hpp).
std::optional<std::size_t> buddyLabel(const WindowDescription& window, std::size_t box);

}  // namespace frame
