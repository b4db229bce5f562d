#include "frame/forms/text_box_contents.hpp"

#include <cstdint>
#include <cstring>

namespace frame {
namespace {

// Where the run of ASCII bytes that starts at `at` ends, read eight bytes at a time: the
// texts counted, printouts most of all, are mostly digits and blanks.
std::size_t asciiRunEnd(std::string_view text, std::size_t at) {
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    for (std::uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & highBits) break;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

// The bytes of the UTF-8 character that starts with the byte (a stray continuation byte or a
// character cut short counts alone).
std::size_t characterBytes(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return at + bytes <= text.size() ? bytes : 1;
}

// A character beyond the basic plane, four bytes in UTF-8, is a surrogate pair in UTF-16.
std::size_t utf16Units(std::size_t bytes) { return bytes == 4 ? 2 : 1; }

bool dropped(std::string_view character) {
    for (std::size_t at = 0; at < droppedFromTextBox.size();) {
        const std::size_t bytes = characterBytes(droppedFromTextBox, at);
        if (droppedFromTextBox.substr(at, bytes) == character) return true;
        at += bytes;
    }
    return false;
}

}  // namespace

std::optional<std::string> textBoxContents(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::size_t units = 0;  // UTF-16 code units: two for a character beyond the basic plane
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = characterBytes(text, at);
        const std::string_view character = text.substr(at, bytes);
        at += bytes;
        if (dropped(character)) continue;
        units += utf16Units(bytes);
        if (units > textBoxLimit) return std::nullopt;
        kept += character;
    }
    return kept;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t run = asciiRunEnd(text, at);
        units += run - at;
        at = run;
        if (at == text.size()) break;
        const std::size_t bytes = characterBytes(text, at);
        units += utf16Units(bytes);
        at += bytes;
    }
    return units;
}

bool isAscii(std::string_view text) { return asciiRunEnd(text, 0) == text.size(); }

}  // namespace frame
