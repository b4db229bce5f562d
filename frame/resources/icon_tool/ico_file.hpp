#pragma once
// Writes an ICO file: one icon group whose images are device-independent bitmaps (BMP in ICO)
// at their own bit depth, each followed by its 1-bit AND mask.

#include "indexed_image.hpp"

#include <QByteArray>

#include <vector>

namespace frame::icon_tool {

// The whole file, the images in the order given.
QByteArray icoFile(const std::vector<IndexedImage>& images);

}  // namespace frame::icon_tool
