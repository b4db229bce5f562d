#pragma once
// What a text box holds, the same on every front end: one line of at most textBoxLimit
// UTF-16 code units (what both toolkits count). Line breaks and byte-order marks are taken
// out of whatever comes in (typed, pasted, set by a client or by the program): a box shows
// one line, and a mark that nobody sees must not change the value read. A text that still
// does not fit is refused whole, and the box keeps what it held, so that no cut changes the
// value either.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

inline constexpr std::size_t textBoxLimit = 32767;

// The characters a box leaves out of what it is given, in UTF-8: line feed, carriage return
// and the byte-order mark.
inline constexpr std::string_view droppedFromTextBox = "\n\r\uFEFF";

// The UTF-8 text a box holds when given text, or nothing when that does not fit.
std::optional<std::string> textBoxContents(std::string_view text);

// The length of UTF-8 text in the UTF-16 code units that both toolkits' strings count.
std::size_t utf16Length(std::string_view text);

// Whether every byte of text is ASCII.
bool isAscii(std::string_view text);

}  // namespace frame
