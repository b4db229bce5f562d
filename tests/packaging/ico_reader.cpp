/*
 * Parses an ICO directory, cuts out each image's bytes and decodes a palette bitmap with its mask
 * into colours. The two steps are separate: readIco() does not look inside the images, and
 * decodeIconBitmap() takes one image's bytes without its directory entry, so that a test can
 * compare what the two say. Malformed or truncated input throws.
 */
#include "ico_reader.hpp"

namespace packaging_test {

IcoFile readIco(const Bytes& file) {
    BinaryReader reader(file);
    if (reader.u16() != 0) throw std::runtime_error("ICO reserved word is not 0");
    IcoFile ico;
    ico.type = reader.u16();
    const int count = reader.u16();
    for (int i = 0; i < count; ++i) {
        IcoEntry entry;
        entry.width = reader.u8();
        entry.height = reader.u8();
        entry.colourCount = reader.u8();
        reader.u8();  // reserved
        entry.planes = reader.u16();
        entry.bitCount = reader.u16();
        entry.size = reader.u32();
        entry.offset = reader.u32();
        ico.entries.push_back(entry);
    }
    // Image offsets count from the start of the file, so each gets its own reader once the
    // directory is complete.
    for (const IcoEntry& entry : ico.entries) {
        BinaryReader image(file, entry.offset);
        ico.images.push_back(image.bytes(entry.size));
    }
    return ico;
}

namespace {

// Bytes in a row, padded to a multiple of four: 32 pixels at 4 bits are 128 bits, 16 bytes; 16
// pixels at 1 bit still take 4 bytes.
int stride(int width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }

// The leftmost pixel sits in the highest bits. At 4 bits, x = 1 starts at bit 4, so the shift is 0
// and the low half of the byte is read.
int bitsAt(const Bytes& bytes, std::size_t rowStart, int x, int bitCount) {
    const int bit = x * bitCount;
    const int shift = 8 - bitCount - bit % 8;
    return bytes.at(rowStart + bit / 8) >> shift & ((1 << bitCount) - 1);
}

}  // namespace

DecodedBitmap decodeIconBitmap(const Bytes& image) {
    BinaryReader reader(image);
    const std::uint32_t headerSize = reader.u32();
    DecodedBitmap bitmap;
    bitmap.width = static_cast<int>(reader.u32());
    const auto fullHeight = static_cast<int>(reader.u32());
    if (reader.u16() != 1) throw std::runtime_error("bitmap planes are not 1");
    bitmap.bitCount = reader.u16();
    if (reader.u32() != 0) throw std::runtime_error("bitmap is compressed");
    if (headerSize != 40 || fullHeight % 2 != 0 || bitmap.bitCount < 1 || bitmap.bitCount > 8) {
        throw std::runtime_error("not a palette bitmap with a mask");
    }
    bitmap.height = fullHeight / 2;
    reader.seek(32);
    const std::uint32_t coloursUsed = reader.u32();
    // A count of 0 stands for the full palette of the depth, 16 colours at 4 bits.
    const std::uint32_t paletteSize = coloursUsed != 0 ? coloursUsed : 1u << bitmap.bitCount;
    reader.seek(headerSize);
    for (std::uint32_t i = 0; i < paletteSize; ++i) {
        const int blue = reader.u8(), green = reader.u8(), red = reader.u8();
        reader.u8();
        bitmap.palette.push_back(qRgb(red, green, blue));
    }
    const std::size_t colourStart = reader.offset();
    const int colourStride = stride(bitmap.width, bitmap.bitCount);
    // The mask follows the colour rows. For 32 x 32 at 4 bits with 16 colours, colours start at 40
    // + 64 = 104, the mask at 104 + 512 = 616, and the bitmap ends at 616 + 128 = 744.
    const std::size_t maskStart =
        colourStart + static_cast<std::size_t>(colourStride) * bitmap.height;
    const int maskStride = stride(bitmap.width, 1);
    bitmap.bytesUsed = maskStart + static_cast<std::size_t>(maskStride) * bitmap.height;
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stored bottom row first.
        const auto row = static_cast<std::size_t>(bitmap.height - 1 - y);
        for (int x = 0; x < bitmap.width; ++x) {
            const bool clear = bitsAt(image, maskStart + row * maskStride, x, 1) == 1;
            const int index = bitsAt(image, colourStart + row * colourStride, x, bitmap.bitCount);
            // A set mask bit means transparent, whatever the colour index; a nonzero index there
            // is recorded, not rejected. An opaque index beyond the palette throws.
            if (clear && index != 0) bitmap.maskedPixelsBlack = false;
            bitmap.pixels.push_back(clear ? 0 : bitmap.palette.at(static_cast<std::size_t>(index)));
        }
    }
    return bitmap;
}

}  // namespace packaging_test
