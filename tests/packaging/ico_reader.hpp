#pragma once
// Reads an ICO file and decodes its BMP images (1 to 8 bits a pixel, with their AND masks) into
// colours, written for these tests independently of the tool that writes the file.

#include "binary_reader.hpp"

#include <QRgb>

#include <vector>

namespace packaging_test {

struct IcoEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

struct DecodedBitmap {
    int width = 0;
    int height = 0;  // of the image, half of the header's height, which counts the mask too
    int bitCount = 0;
    std::vector<QRgb> palette;
    std::vector<QRgb> pixels;       // top row first; transparent pixels are 0 (alpha 0)
    std::size_t bytesUsed = 0;      // header, palette, colour rows and mask rows
    bool maskedPixelsBlack = true;  // every pixel that the mask clears has colour index 0
};

struct IcoFile {
    int type = 0;  // 1 for icons
    std::vector<IcoEntry> entries;
    std::vector<Bytes> images;  // each entry's bytes
};

IcoFile readIco(const Bytes& file);

// Decodes one image as an ICO entry (or an icon resource) stores it.
DecodedBitmap decodeIconBitmap(const Bytes& image);

}  // namespace packaging_test
