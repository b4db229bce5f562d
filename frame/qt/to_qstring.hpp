#pragma once
// Texts handed to Qt. The frame holds its texts as UTF-8 in string views, which need not end
// in a NUL, so the conversion takes the length along. Private to the frame.

#include <QString>
#include <string_view>

namespace frame {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace frame
