#include "frame/qt/window_icon.hpp"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "frame/resources/icon.hpp"

namespace frame {

// The icon's pixels go to Qt as they are. Decoding an image file instead (even a PNG with the
// format named) makes Qt read the list of every image-format plugin installed first, which
// cost every start-up about a millisecond and the process some memory.
void applyWindowIcon(QWidget& window) {
    QIcon icon;
    for (int size : {16, 32}) {
        const std::span<const std::uint32_t> pixels = iconPixels(size);
        if (pixels.size() != static_cast<std::size_t>(size * size)) continue;
        const QImage image(reinterpret_cast<const uchar*>(pixels.data()), size, size,
                           size * static_cast<qsizetype>(sizeof(std::uint32_t)),
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) window.setWindowIcon(icon);
}

}  // namespace frame
