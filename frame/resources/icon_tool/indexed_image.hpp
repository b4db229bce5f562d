#pragma once
// A palette image of the icon as the ICO format stores it: one palette index and one
// transparency bit per pixel. It is read from an XPM pixel map whose every colour must be one
// of the palette's, so that a stray colour in the map stops the build instead of being
// rounded to a neighbour. The image itself needs no Qt, so that the ICO writer builds for any
// architecture; reading and converting it do.

#include <cstdint>
#include <vector>

class QImage;
class QString;

namespace frame::icon_tool {

struct IndexedImage {
    int size = 0;      // width and height in pixels
    int bitDepth = 0;  // bits per pixel: 1 (2 colours) or 4 (16 colours)
    std::vector<std::uint32_t> palette;  // colours as 0xAARRGGBB, as Qt's QRgb
    std::vector<unsigned char> indices;  // row by row, top row first
    std::vector<bool> transparent;       // same order as indices

    int index(int x, int y) const { return indices[y * size + x]; }
    bool isTransparent(int x, int y) const { return transparent[y * size + x]; }
};

// Black and white for 1 bit; the standard 16-colour palette for 4 bits.
std::vector<std::uint32_t> standardPalette(int bitDepth);

// Reads the pixel map at path as a square image of the given size and depth; throws
// std::runtime_error when it cannot be read, has another size or uses a foreign colour.
IndexedImage readPixelMap(const QString& path, int size, int bitDepth);

// The image in 32-bit ARGB, transparent pixels with alpha 0, as the PNG files carry it.
QImage toArgbImage(const IndexedImage& image);

}  // namespace frame::icon_tool
