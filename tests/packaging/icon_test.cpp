// The icon: one ICO group of three images at the right sizes and depths, drawn exactly as the
// pixel maps say, the pixels that the frame sets as the window icon and the PNG files alike.

#include "build_facts.hpp"
#include "frame_icon_image.hpp"
#include "ico_reader.hpp"

#include "frame/resources/icon.hpp"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace packaging_test {
namespace {

// What one image must be: the pixel map it is drawn from, its width and height alike, and the
// colour count and depth that its directory entry states.
struct ExpectedImage {
    const char* pixelMap;
    int size;
    int colours;
    int bitCount;
};

// The group's images in the order the ICO lists them.
constexpr ExpectedImage kImages[] = {
    {"icon-32x32-2colours.xpm", 32, 2, 1},
    {"icon-32x32-16colours.xpm", 32, 16, 4},
    {"icon-16x16-16colours.xpm", 16, 16, 4},
};

// Palettes are compared entry by entry, so the order of the colours matters here as well as their
// values.
const std::vector<QRgb> kMonochrome = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
const std::vector<QRgb> kStandard16 = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// Reads and parses the file afresh on each call; a missing or truncated file throws and so fails
// the calling test.
IcoFile builtIco() { return readIco(readFile(std::string(kIconDir) + "/" + kIconName + ".ico")); }

// The image's pixels top row first, transparent ones as 0, as the bitmap decoder gives them.
std::vector<QRgb> pixelsOf(const QImage& image) {
    // Fully transparent pixels may carry different hidden colours in XPM, PNG and ICO. Reducing
    // them to 0 lets the lists be compared directly, while an opaque black pixel stays 0xFF000000
    // and remains distinct.
    std::vector<QRgb> pixels;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            pixels.push_back(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    return pixels;
}

// A map that cannot be loaded is reported here and gives an empty list, so the caller's comparison
// fails as well instead of stopping the program.
std::vector<QRgb> pixelMap(const char* name) {
    const QImage map(QString(kPixelMapDir) + "/" + name, "XPM");
    EXPECT_FALSE(map.isNull()) << name;
    return pixelsOf(map);
}

TEST(Icon, IcoHoldsOneIconGroupOfThreeImages) {
    const IcoFile ico = builtIco();
    EXPECT_EQ(ico.type, 1);
    // Fatal on a mismatch, because the loop uses the same index for the entries and for kImages.
    ASSERT_EQ(ico.entries.size(), std::size(kImages));
    for (std::size_t i = 0; i < ico.entries.size(); ++i) {
        SCOPED_TRACE(kImages[i].pixelMap);
        const IcoEntry& entry = ico.entries[i];
        EXPECT_EQ(entry.width, kImages[i].size);
        EXPECT_EQ(entry.height, kImages[i].size);
        EXPECT_EQ(entry.colourCount, kImages[i].colours);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, kImages[i].bitCount);
        // Each image must begin at or after the end of the one before it. Gaps are allowed; shared
        // bytes and a different order in the file are not.
        if (i > 0) {
            EXPECT_GE(entry.offset, ico.entries[i - 1].offset + ico.entries[i - 1].size)
                << "overlap";
        }
    }
}

TEST(Icon, EachBitmapHasItsDepthPaletteAndMask) {
    const IcoFile ico = builtIco();
    ASSERT_EQ(ico.images.size(), std::size(kImages));
    for (std::size_t i = 0; i < ico.images.size(); ++i) {
        SCOPED_TRACE(kImages[i].pixelMap);
        const DecodedBitmap bitmap = decodeIconBitmap(ico.images[i]);
        EXPECT_EQ(bitmap.width, kImages[i].size);
        EXPECT_EQ(bitmap.height, kImages[i].size);
        EXPECT_EQ(bitmap.bitCount, kImages[i].bitCount);
        EXPECT_EQ(bitmap.palette, kImages[i].bitCount == 1 ? kMonochrome : kStandard16);
        // bytesUsed is worked out from the bitmap's own header, the size comes from the directory.
        // Equality shows that there are no missing or surplus bytes: 744 for the 32 x 32 image of
        // 16 colours.
        EXPECT_EQ(bitmap.bytesUsed, ico.entries[i].size) << "entry size and bitmap disagree";
        EXPECT_TRUE(bitmap.maskedPixelsBlack) << "a transparent pixel would invert the background";
    }
}

TEST(Icon, ImagesShowThePixelMapsExactly) {
    const IcoFile ico = builtIco();
    ASSERT_EQ(ico.images.size(), std::size(kImages));
    for (std::size_t i = 0; i < ico.images.size(); ++i) {
        SCOPED_TRACE(kImages[i].pixelMap);
        // The pixel map is the reference; size and orientation are checked too, since both lists
        // run from the top row down.
        const std::vector<QRgb> drawn = pixelMap(kImages[i].pixelMap);
        EXPECT_EQ(decodeIconBitmap(ico.images[i]).pixels, drawn);
        // A picture, not a blank: some transparency and at least as many colours as black/white.
        const std::set<QRgb> colours(drawn.begin(), drawn.end());
        EXPECT_TRUE(colours.count(0)) << "no transparent pixel";
        // The set counts transparency as one colour. The monochrome image thus needs all three of
        // transparent, black and white, and the others transparent and at least four more.
        EXPECT_GE(colours.size(), kImages[i].colours == 2 ? 3u : 5u);
    }
}

TEST(Icon, WindowIconAndPngFilesShowTheSixteenColourImages) {
    const IcoFile ico = builtIco();
    ASSERT_EQ(ico.images.size(), std::size(kImages));
    // Pairs each size with its index in kImages. Index 0, the monochrome 32 x 32 image, is left
    // out: the window icon and the PNG show the one of 16 colours.
    for (const auto& [size, image] : {std::pair{32, 1}, std::pair{16, 2}}) {
        SCOPED_TRACE(size);
        const std::vector<QRgb> drawn =
            decodeIconBitmap(ico.images[static_cast<std::size_t>(image)]).pixels;
        const QImage windowIcon = frameIconImage(size);
        // A null image has size 0 x 0, so an absent icon stops the test here, before its pixels
        // are compared.
        ASSERT_EQ(windowIcon.size(), QSize(size, size));
        EXPECT_EQ(pixelsOf(windowIcon), drawn);
        const QImage file(QString("%1/%2-%3.png").arg(kIconDir, kIconName).arg(size), "PNG");
        ASSERT_EQ(file.size(), QSize(size, size));
        EXPECT_EQ(pixelsOf(file), drawn);
    }
}

TEST(Icon, NoWindowIconAtOtherSizes) {
    // Covers zero, a negative size, the neighbours of 16 and 32, and other common icon sizes. Zero
    // depends on the explicit size check in frameIconImage(), because an empty span would match 0
    // x 0 pixels.
    for (int size : {0, -16, 15, 17, 24, 31, 33, 48, 64}) {
        EXPECT_TRUE(frame::iconPixels(size).empty()) << size;
        EXPECT_TRUE(frameIconImage(size).isNull()) << size;
    }
}

}  // namespace
}  // namespace packaging_test
