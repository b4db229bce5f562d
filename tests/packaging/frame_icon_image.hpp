#pragma once
// The window icon that the frame sets, as an image, for comparing with the icon's files.

#include <QImage>

#include "frame/resources/icon.hpp"

namespace packaging_test {

// A copy of the frame's icon at size x size pixels; a null image at a size it has none of.
inline QImage frameIconImage(int size) {
    const std::span<const std::uint32_t> pixels = frame::iconPixels(size);
    if (size <= 0 || pixels.size() != static_cast<std::size_t>(size) * size) return {};
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4,
                  QImage::Format_ARGB32)
        .copy();
}

}  // namespace packaging_test
