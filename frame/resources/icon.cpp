/*
 * Picks the generated pixel array for a size; the spans view static constants.
 */
#include "frame/resources/icon.hpp"

#include "icon_pixels.hpp"

namespace frame {

std::span<const std::uint32_t> iconPixels(int size) {
    switch (size) {
    case 16: return icon_data::pixels16;
    case 32: return icon_data::pixels32;
    default: return {};
    }
}

}  // namespace frame
