// Builds the programs' icon from its pixel maps: the ICO file with its three images, the PNG
// files at 16 and 32 pixels and a C++ header that holds their bytes for the frame, and the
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
#include <QSaveFile>

#include <cstdio>
#include <exception>
#include <stdexcept>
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

QByteArray cppArray(const char* name, const QByteArray& bytes) {
    QByteArray out = QByteArray("inline constexpr unsigned char ") + name + "[] = {";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out += (i % 16 == 0 ? "\n    " : " ");
        out += "0x" +
               QByteArray::number(static_cast<unsigned char>(bytes[i]), 16).rightJustified(2, '0');
        out += ",";
    }
    return out + "\n};\n";
}

QByteArray header(const QByteArray& png16, const QByteArray& png32) {
    return "// The icon's PNG files, written by frame_icon_tool from the pixel maps; do not edit.\n"
           "#pragma once\n\n"
           "namespace frame::icon_data {\n\n" +
           cppArray("png16", png16) + "\n" + cppArray("png32", png32) +
           "\n}  // namespace frame::icon_data\n";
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
        const QByteArray png32 = png(images[1]);
        const QByteArray png16 = png(images[2]);
        save(out.filePath("cinco.ico"), frame::icon_tool::icoFile(images));
        save(out.filePath("cinco-32.png"), png32);
        save(out.filePath("cinco-16.png"), png16);
        save(out.filePath("icon_png_data.hpp"), header(png16, png32));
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
