#pragma once
// The programs' icon as pixels, built from the pixel maps kept beside this file.

#include <cstdint>
#include <span>

namespace frame {

// The icon at size x size pixels (16 or 32), as 32-bit ARGB values (0xAARRGGBB, transparent
// pixels with alpha 0), top row first; empty for any other size.
std::span<const std::uint32_t> iconPixels(int size);

}  // namespace frame
