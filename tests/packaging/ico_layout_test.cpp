// The ICO file's layout, byte by byte: every number least significant byte first whatever the
// processor's own order, which the builds for Debian's big-endian s390x hold too. The three
// images have the icon's sizes and depths, with pixels and transparency that tell rows,
// columns and bits apart.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/resources/icon_tool/ico_file.hpp"

namespace {

using frame::icon_tool::IndexedImage;

IndexedImage patterned(int size, int bitDepth) {
    IndexedImage image{size, bitDepth, {}, {}, {}};
    const int colours = 1 << bitDepth;
    for (int i = 0; i < colours; ++i) image.palette.push_back(0xFF11'2233u * (i + 1));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            image.indices.push_back(static_cast<unsigned char>((x + 3 * y) % colours));
            image.transparent.push_back(x == 0);
        }
    }
    return image;
}

std::uint32_t at(const std::string& bytes, std::size_t offset, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    }
    return value;
}

TEST(IcoLayout, EveryNumberIsLittleEndian) {
    const std::vector<IndexedImage> images = {patterned(32, 1), patterned(32, 4),
                                              patterned(16, 4)};
    const std::string file = frame::icon_tool::icoFile(images);
    EXPECT_EQ(at(file, 0, 2), 0u);  // reserved
    EXPECT_EQ(at(file, 2, 2), 1u);  // an icon
    EXPECT_EQ(at(file, 4, 2), 3u);
    std::uint32_t offset = 6 + 16 * 3;
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        const IndexedImage& image = images[i];
        const std::size_t entry = 6 + 16 * i;
        const auto size = static_cast<std::uint32_t>(image.size);
        const std::uint32_t rows = ((size * image.bitDepth + 31) / 32 + (size + 31) / 32) * 4;
        const std::uint32_t bitmapSize = 40 + 4 * (1u << image.bitDepth) + rows * size;
        EXPECT_EQ(at(file, entry, 1), size);
        EXPECT_EQ(at(file, entry + 1, 1), size);
        EXPECT_EQ(at(file, entry + 2, 1), 1u << image.bitDepth);
        EXPECT_EQ(at(file, entry + 4, 2), 1u);  // planes
        EXPECT_EQ(at(file, entry + 6, 2), static_cast<std::uint32_t>(image.bitDepth));
        EXPECT_EQ(at(file, entry + 8, 4), bitmapSize);
        ASSERT_EQ(at(file, entry + 12, 4), offset);
        // The bitmap's header: its size, width, height with the mask's rows, planes, depth.
        EXPECT_EQ(at(file, offset, 4), 40u);
        EXPECT_EQ(at(file, offset + 4, 4), size);
        EXPECT_EQ(at(file, offset + 8, 4), 2 * size);
        EXPECT_EQ(at(file, offset + 12, 2), 1u);
        EXPECT_EQ(at(file, offset + 14, 2), static_cast<std::uint32_t>(image.bitDepth));
        EXPECT_EQ(at(file, offset + 20, 4), rows * size);
        // The second colour, 0x224466 below its alpha, as blue, green, red and a zero.
        EXPECT_EQ(at(file, offset + 44, 4), 0x0022'4466u);
        offset += bitmapSize;
    }
    EXPECT_EQ(file.size(), offset);
}

TEST(IcoLayout, RowsRunFromTheBottomWithTheLeftmostPixelInTheHighBits) {
    const std::string file = frame::icon_tool::icoFile({patterned(32, 1)});
    const std::size_t pixels = 6 + 16 + 40 + 2 * 4;
    // The bottom row, y = 31: index (x + 93) % 2 is 1 at x = 0, then every other pixel.
    EXPECT_EQ(at(file, pixels, 1), 0xAAu);
    // The top row, y = 0, as the 32nd stored: 0 at x = 0.
    EXPECT_EQ(at(file, pixels + 31 * 4, 1), 0x55u);
    // The mask's first row: only the leftmost pixel is transparent.
    EXPECT_EQ(at(file, pixels + 32 * 4, 4), 0x80u);
}

}  // namespace
