#include "frame/resources/icon.hpp"

#include "icon_png_data.hpp"

namespace frame {

std::span<const unsigned char> iconPng(int size) {
    switch (size) {
    case 16: return icon_data::png16;
    case 32: return icon_data::png32;
    default: return {};
    }
}

}  // namespace frame
