#include "ico_file.hpp"

#include <cstdint>

namespace frame::icon_tool {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

void put16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bitDepth) { return (width * bitDepth + 31) / 32 * 4; }

// Sets the bits of pixel x in a row, the leftmost pixel in the most significant bits.
void putPixel(std::string& row, int x, int bitDepth, int value) {
    const int bit = x * bitDepth;
    const int shift = 8 - bitDepth - bit % 8;
    row[bit / 8] = static_cast<char>(static_cast<unsigned char>(row[bit / 8]) | (value << shift));
}

// The image's bitmap: header, palette, colour (XOR) rows and mask (AND) rows, bottom row first.
std::string bitmap(const IndexedImage& image) {
    const int colourRow = rowBytes(image.size, image.bitDepth);
    const int maskRow = rowBytes(image.size, 1);
    std::string out;
    put32(out, kInfoHeaderSize);
    put32(out, image.size);
    put32(out, image.size * 2);  // colour and mask rows together
    put16(out, 1);               // planes
    put16(out, image.bitDepth);
    put32(out, 0);  // no compression
    put32(out, (colourRow + maskRow) * image.size);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);  // every palette entry is used
    put32(out, 0);
    for (const std::uint32_t colour : image.palette) {  // blue, green, red, reserved
        put32(out, colour & 0xFF'FFFFu);
    }
    for (int y = image.size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(colourRow), '\0');
        for (int x = 0; x < image.size; ++x) putPixel(row, x, image.bitDepth, image.index(x, y));
        out += row;
    }
    for (int y = image.size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(maskRow), '\0');
        for (int x = 0; x < image.size; ++x) putPixel(row, x, 1, image.isTransparent(x, y) ? 1 : 0);
        out += row;
    }
    return out;
}

}  // namespace

std::string icoFile(const std::vector<IndexedImage>& images) {
    std::string out;
    put16(out, 0);  // reserved
    put16(out, 1);  // resource type: icon
    put16(out, static_cast<std::uint16_t>(images.size()));

    std::vector<std::string> bitmaps;
    for (const IndexedImage& image : images) bitmaps.push_back(bitmap(image));

    std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IndexedImage& image = images[i];
        out.push_back(static_cast<char>(image.size == 256 ? 0 : image.size));  // width
        out.push_back(static_cast<char>(image.size == 256 ? 0 : image.size));  // height
        out.push_back(static_cast<char>(image.palette.size() < 256 ? image.palette.size() : 0));
        out.push_back('\0');  // reserved
        put16(out, 1);     // planes
        put16(out, image.bitDepth);
        put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const std::string& data : bitmaps) out += data;
    return out;
}

}  // namespace frame::icon_tool
