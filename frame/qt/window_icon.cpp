#include "frame/qt/window_icon.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include "frame/resources/icon.hpp"

namespace frame {
namespace {

// Decodes the icon's PNG bytes with Qt's own PNG reader. With format detection left on, the
// reader first offers the bytes to every image-format plugin installed, loading each of them
// (and the JPEG, SVG, ... libraries they pull in) into a program that shows no such image;
// that costs every start-up a few milliseconds and the process some memory.
QImage decodePng(std::span<const unsigned char> png) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(png.data()),
                                                     static_cast<qsizetype>(png.size()));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

void applyWindowIcon(QWidget& window) {
    QIcon icon;
    for (int size : {16, 32}) {
        const auto png = iconPng(size);
        if (png.empty()) continue;
        const QImage image = decodePng(png);
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull()) window.setWindowIcon(icon);
}

}  // namespace frame
