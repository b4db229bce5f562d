/*
 * Builds the window's icon from PNGs of 16 and 32 pixels; a size that is empty or fails to load is
 * left out, and with neither the window's icon stays untouched.
 */
#include "frame/forms/window_icon.hpp"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include "frame/resources/icon.hpp"

namespace frame {

void applyWindowIcon(QWidget& window) {
    QIcon icon;
    for (int size : {16, 32}) {
        const auto png = iconPng(size);
        QPixmap pixmap;
        if (!png.empty() && pixmap.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG"))
            icon.addPixmap(pixmap);
    }
    if (!icon.isNull()) window.setWindowIcon(icon);
}

}  // namespace frame
