// Builds the programs' icon from its pixel maps: the ICO file with its three images, the PNG
// files at 16 and 32 pixels and a C++ header that holds their pixels for the frame, and the
// larger PNG files of the icon theme (48 to 256 pixels), each a pixel map enlarged by a whole
// factor so that every pixel becomes a sharp square, and the scalable SVG file drawn from the
// 32-pixel 16-colour map.
//
// Usage: frame_icon_tool PIXEL_MAP_DIR OUTPUT_DIR

#include "ico_file.hpp"
#include "indexed_image.hpp"
#include "svg_file.hpp"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using frame::icon_tool::IndexedImage;

namespace {

void save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error(path.toStdString() + ": cannot be written");
    }
}

QByteArray png(const IndexedImage& image, int factor = 1) {
    QImage argb = frame::icon_tool::toArgbImage(image);
    if (factor > 1) {
        // Nearest-neighbour sampling at a whole factor repeats each pixel factor x factor times.
        argb = argb.scaled(argb.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!argb.save(&buffer, "PNG")) {
        throw std::runtime_error("PNG encoding failed");
    }
    return bytes;
}

// The image's pixels as a C++ array of 32-bit ARGB values (0xAARRGGBB), top row first, which
// the frame hands to Qt as they are: a window icon then needs no image decoder, and Qt looks
// for none among its plugins.
QByteArray cppArray(const char* name, const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray out = QByteArray("inline constexpr std::uint32_t ") + name + "[] = {";
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x, ++count) {
            out += (count % 8 == 0 ? "\n    " : " ");
            out += "0x" + QByteArray::number(argb.pixel(x, y), 16).rightJustified(8, '0') + ",";
        }
    }
    return out + "\n};\n";
}

QByteArray header(const IndexedImage& image16, const IndexedImage& image32) {
    using frame::icon_tool::toArgbImage;
    return "// The icon's pixels, written by frame_icon_tool from the pixel maps; do not edit.\n"
           "#pragma once\n\n#include <cstdint>\n\n"
           "namespace frame::icon_data {\n\n" +
           cppArray("pixels16", toArgbImage(image16)) + "\n" +
           cppArray("pixels32", toArgbImage(image32)) + "\n}  // namespace frame::icon_data\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PIXEL_MAP_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir maps(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    try {
        using frame::icon_tool::readPixelMap;
        // The group's images in the order the ICO lists them.
        const std::vector<IndexedImage> images = {
            readPixelMap(maps.filePath("icon-32x32-2colours.xpm"), 32, 1),
            readPixelMap(maps.filePath("icon-32x32-16colours.xpm"), 32, 4),
            readPixelMap(maps.filePath("icon-16x16-16colours.xpm"), 16, 4),
        };
        const std::string ico = frame::icon_tool::icoFile(images);
        save(out.filePath("cinco.ico"), QByteArray::fromStdString(ico));
        save(out.filePath("cinco-32.png"), png(images[1]));
        save(out.filePath("cinco-16.png"), png(images[2]));
        save(out.filePath("icon_pixels.hpp"), header(images[2], images[1]));
        save(out.filePath("cinco.svg"), frame::icon_tool::svgFile(images[1]));
        // The theme's larger sizes, from the 16-colour map that divides each of them.
        for (const auto& [size, image, factor] : {std::tuple{48, 2, 3}, std::tuple{64, 1, 2},
                                                  std::tuple{128, 1, 4}, std::tuple{256, 1, 8}}) {
            save(out.filePath(QString("cinco-%1.png").arg(size)),
                 png(images[static_cast<std::size_t>(image)], factor));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "frame_icon_tool: %s\n", error.what());
        return 1;
    }
    return 0;
}
