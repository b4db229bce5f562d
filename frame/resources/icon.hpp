#pragma once
// The programs' icon as PNG images, built from the pixel maps kept beside this file.

#include <span>

namespace frame {

// PNG bytes of the icon at size x size pixels (16 or 32); empty for any other size.
std::span<const unsigned char> iconPng(int size);

}  // namespace frame
