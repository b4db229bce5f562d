#pragma once
// The icon as a scalable SVG file, for the icon theme's scalable folder: the pixel map drawn
// as squares of its colours, one rectangle for each run of like pixels along a row, so that
// it stays sharp at any size.

#include "indexed_image.hpp"

#include <QByteArray>

namespace frame::icon_tool {

QByteArray svgFile(const IndexedImage& image);

}  // namespace frame::icon_tool
