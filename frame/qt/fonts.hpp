#pragma once
// Fonts of the descriptions on the platform: a stored "Sans Serif" is the platform's
// sans-serif family at the stored size, regular weight, without italic, underline or
// strike-out; a window that stores no font uses the runtime's default font.

#include <QFont>

#include "frame/forms/description.hpp"
#include "frame/forms/layout_rules.hpp"

namespace frame {

QFont storedFont(const FontDescription& font);
// The window's own font: its stored font, or the runtime's default.
QFont windowFont(const FontDescription& font);

}  // namespace frame
