#include "frame/forms/fonts.hpp"

namespace frame {
namespace {

QFont sansSerif(int points) {
    // "sans-serif" is the generic family the font configuration resolves to the platform's
    // sans-serif face; the style hint covers platforms without that alias.
    QFont font(QStringLiteral("sans-serif"), points, QFont::Normal, false);
    font.setStyleHint(QFont::SansSerif);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace

QFont storedFont(const FontDescription& font) { return sansSerif(font.points); }

QFont windowFont(const FontDescription& font) {
    return font.stored() ? storedFont(font) : sansSerif(defaultFontPoints);
}

}  // namespace frame
