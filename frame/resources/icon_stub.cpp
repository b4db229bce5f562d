/*
 * Defines an icon lookup that gives an empty span throughout.
 */
#include "frame/resources/icon.hpp"

namespace frame {

std::span<const unsigned char> iconPng(int) { return {}; }

}  // namespace frame
