/*
 * Turns a pixel map file into palette indices plus transparency flags, and turns that form back
 * into a 32-bit image. Reading loads the map, checks its dimensions, then looks up each pixel in
 * the palette for the requested depth; the first mismatch throws, so no partly filled image is
 * returned. Converting back uses the palette stored in the image, so it needs no file and no
 * second lookup.
 */
#include "indexed_image.hpp"

#include <QImage>
#include <QString>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace frame::icon_tool {

// A colour's position here is the index stored for its pixels, so reordering entries changes the
// indices. A depth other than 1 or 4 throws std::invalid_argument, not the std::runtime_error of a
// bad map.
std::vector<std::uint32_t> standardPalette(int bitDepth) {
    if (bitDepth == 1) return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    if (bitDepth == 4) {
        return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
                qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
                qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80),
                qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
                qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF),
                qRgb(0xFF, 0xFF, 0xFF)};
    }
    throw std::invalid_argument("bit depth " + std::to_string(bitDepth) + " has no palette");
}

namespace {

[[noreturn]] void fail(const QString& path, const std::string& what) {
    throw std::runtime_error(path.toStdString() + ": " + what);
}

}  // namespace

IndexedImage readPixelMap(const QString& path, int size, int bitDepth) {
    QImage map(path, "XPM");
    if (map.isNull()) fail(path, "cannot be read as an XPM pixel map");
    if (map.width() != size || map.height() != size) {
        fail(path, "is not " + std::to_string(size) + " x " + std::to_string(size) + " pixels");
    }
    map = map.convertToFormat(QImage::Format_ARGB32);

    IndexedImage image{size, bitDepth, standardPalette(bitDepth), {}, {}};
    image.indices.reserve(size * size);
    image.transparent.reserve(size * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = map.pixel(x, y);
            const bool clear = qAlpha(pixel) == 0;
            // qRgb sets alpha to 255, as in the palette entries, so only the colour decides the
            // match: 0xFF800000 at depth 4 is found at position 1 and stores index 1.
            const auto found = std::find(image.palette.begin(), image.palette.end(),
                                         qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            // A partly transparent pixel fails even when its colour is in the palette, since one
            // mask bit cannot hold it.
            if (!clear && (qAlpha(pixel) != 255 || found == image.palette.end())) {
                fail(path, "pixel " + std::to_string(x) + "," + std::to_string(y) +
                               " has a colour outside the palette");
            }
            // A transparent pixel stores index 0 (black), so that the ICO's XOR image leaves the
            // background unchanged where the AND mask lets it through.
            image.indices.push_back(
                clear ? 0 : static_cast<unsigned char>(found - image.palette.begin()));
            image.transparent.push_back(clear);
        }
    }
    return image;
}

QImage toArgbImage(const IndexedImage& image) {
    QImage argb(image.size, image.size, QImage::Format_ARGB32);
    for (int y = 0; y < image.size; ++y) {
        for (int x = 0; x < image.size; ++x) {
            // Palette entries are opaque already, so they go in unchanged.
            argb.setPixel(
                x, y,
                image.isTransparent(x, y) ? qRgba(0, 0, 0, 0) : image.palette[image.index(x, y)]);
        }
    }
    return argb;
}

}  // namespace frame::icon_tool
