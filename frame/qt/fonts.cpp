#include "frame/qt/fonts.hpp"

#include <QStringList>

namespace frame {
namespace {

QFont sansSerif(int points) {
    // The platform's sans-serif face, preferring Liberation Sans where it is installed: its
    // metrics are those of the classic narrow interface sans-serif, so a printout line of
    // twenty 4-digit values fits its picture box at 8 pt and 24 pt captions fit their
    // buttons; the wider default face of some systems does not. "sans-serif" is the generic
    // family the font configuration resolves, and the style hint covers platforms without it.
    QFont font(QStringLiteral("sans-serif"), points, QFont::Normal, false);
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif")});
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
