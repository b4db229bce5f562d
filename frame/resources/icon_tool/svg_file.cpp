/*
 * Draws a palette image as SVG at one unit per pixel, collecting the text in a byte array. svgFile
 * cuts each row into runs of equal colourAt values and passes the visible ones to writeRun;
 * transparent runs write nothing, so the background shows there.
 */
#include "svg_file.hpp"

#include <QBuffer>
#include <QColor>
#include <QXmlStreamWriter>

namespace frame::icon_tool {
namespace {

// The colour of the pixel, or nothing (-1) where it is transparent.
int colourAt(const IndexedImage& image, int x, int y) {
    // Transparent pixels may carry index 0, so -1 keeps them apart from opaque black.
    return image.isTransparent(x, y) ? -1 : image.index(x, y);
}

void writeRun(QXmlStreamWriter& svg, const IndexedImage& image, int x, int y, int length) {
    svg.writeEmptyElement("rect");
    svg.writeAttribute("x", QString::number(x));
    svg.writeAttribute("y", QString::number(y));
    svg.writeAttribute("width", QString::number(length));
    svg.writeAttribute("height", "1");
    svg.writeAttribute("fill", QColor(image.palette[image.index(x, y)]).name());
}

}  // namespace

QByteArray svgFile(const IndexedImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter svg(&buffer);
    svg.setAutoFormatting(true);
    svg.writeStartDocument();
    svg.writeStartElement("svg");
    svg.writeDefaultNamespace("http://www.w3.org/2000/svg");
    const QString size = QString::number(image.size);
    svg.writeAttribute("width", size);
    svg.writeAttribute("height", size);
    svg.writeAttribute("viewBox", "0 0 " + size + " " + size);
    // Edges on whole units, so that neighbouring squares meet without a seam.
    svg.writeAttribute("shape-rendering", "crispEdges");
    for (int y = 0; y < image.size; ++y) {
        for (int x = 0; x < image.size;) {
            // Starting at x + 1 makes every pass advance. A row of indices 9 9 9 0, all opaque,
            // gives a rectangle of width 3 at x 0, then one of width 1 at x 3.
            int end = x + 1;
            while (end < image.size && colourAt(image, end, y) == colourAt(image, x, y)) ++end;
            if (colourAt(image, x, y) >= 0) writeRun(svg, image, x, y, end - x);
            x = end;
        }
    }
    svg.writeEndElement();
    svg.writeEndDocument();
    return bytes;
}

}  // namespace frame::icon_tool
