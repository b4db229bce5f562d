#pragma once
// What every program says of itself outside its window: the version of its version record and
// the prefix of the name its desktop entry, its metainfo and its Wayland app id share.

#include <string>
#include <string_view>

namespace frame {

// The product version of the version record ("1.00").
std::string_view productVersion();

// The desktop entry's name without ".desktop" for the program, "org.example.cinco.cincoval"
// for "cincoval"; Wayland compositors match a window to its entry by it.
std::string desktopId(std::string_view programName);

}  // namespace frame
