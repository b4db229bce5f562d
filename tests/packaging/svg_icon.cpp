/*
 * Draws an SVG that consists of a square svg element and filled rectangles on whole units, one
 * unit a pixel. The first svg element sets the size of the image, and fillRect paints each later
 * rect over what is there. Another element or an unusable rectangle ends the drawing with a null
 * image and the reason in problem.
 */
#include "svg_icon.hpp"

#include <QColor>
#include <QFile>
#include <QXmlStreamReader>

namespace packaging_test {
namespace {

// A whole number attribute of the element, or -1 when it is missing or not whole.
int wholeAttribute(const QXmlStreamReader& xml, const char* name) {
    bool whole = false;
    const int value = xml.attributes().value(name).toInt(&whole);
    return whole ? value : -1;
}

// Fills the rectangle the reader stands on; false when it is not one the icon may hold.
bool fillRect(const QXmlStreamReader& xml, QImage& image) {
    const int x = wholeAttribute(xml, "x"), y = wholeAttribute(xml, "y");
    const int width = wholeAttribute(xml, "width"), height = wholeAttribute(xml, "height");
    const QColor colour(xml.attributes().value("fill").toString());
    // Until an svg element has made the image, its rect() is empty and contains nothing, so a
    // rectangle that comes first is refused too.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || !colour.isValid() ||
        !image.rect().contains(QRect(x, y, width, height)))
        return false;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            image.setPixel(column, row, colour.rgb());
    return true;
}

}  // namespace

QImage drawSvgIcon(const QString& path, QString& problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return problem = "cannot be read", QImage();
    QXmlStreamReader xml(&file);
    QImage image;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg"))
            return problem = "an element outside SVG", QImage();
        // A second svg element finds the image made and falls to the branch below, which refuses
        // it.
        if (xml.name() == QLatin1String("svg") && image.isNull()) {
            const int size = wholeAttribute(xml, "width");
            if (size <= 0 || wholeAttribute(xml, "height") != size ||
                xml.attributes().value("viewBox") != QString("0 0 %1 %1").arg(size))
                return problem = "not a square of whole units", QImage();
            image = QImage(size, size, QImage::Format_ARGB32);
            // A new QImage has undefined pixels, so those no rectangle covers must be cleared.
            image.fill(Qt::transparent);
        } else if (xml.name() != QLatin1String("rect") || !fillRect(xml, image)) {
            return problem =
                       "an element other than a rectangle of the square: " + xml.name().toString(),
                   QImage();
        }
    }
    // atEnd() also becomes true on a parse error, so the loop may have left a half-drawn image.
    if (xml.hasError()) return problem = xml.errorString(), QImage();
    if (image.isNull()) problem = "no svg element";
    return image;
}

}  // namespace packaging_test
