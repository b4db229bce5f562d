#pragma once
// Reads the icon's SVG file as the icon tool writes it, a square of rectangles of whole units
// each filled with one colour, and draws it at one pixel a unit, so that a test can compare it
// with the pixel map it was made from.

#include <QImage>
#include <QString>

namespace packaging_test {

// The drawn image; a null image, with the reason in `problem`, when the file is not such an
// SVG file (another element, a fractional or missing attribute, a rectangle off the square).
QImage drawSvgIcon(const QString& path, QString& problem);

}  // namespace packaging_test
