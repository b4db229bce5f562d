#pragma once
// Writes an ICO file: one icon group whose images are device-independent bitmaps (BMP in ICO)
// at their own bit depth, each followed by its 1-bit AND mask. Every number is written byte by
// byte, least significant first, as the format has it on any processor.

#include "indexed_image.hpp"

#include <string>
#include <vector>

namespace frame::icon_tool {

// The whole file, the images in the order given.
std::string icoFile(const std::vector<IndexedImage>& images);

}  // namespace frame::icon_tool
