#pragma once
// Little-endian reads from a byte buffer, bounds-checked: a read past the end throws, so
// that a truncated file fails the test that parses it instead of reading garbage.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace packaging_test {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& path);

class BinaryReader {
public:
    explicit BinaryReader(const Bytes& bytes, std::size_t offset = 0)
        : bytes_(bytes), offset_(offset) {}

    std::uint8_t u8() { return bytes_[take(1)]; }
    std::uint16_t u16() {
        const std::size_t at = take(2);
        return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
    }
    std::uint32_t u32() {
        const std::uint32_t low = u16();
        return low | static_cast<std::uint32_t>(u16()) << 16;
    }
    // A NUL-terminated UTF-16 string, the terminator consumed.
    std::u16string utf16z() {
        std::u16string text;
        for (char16_t unit = u16(); unit != 0; unit = u16()) text.push_back(unit);
        return text;
    }
    Bytes bytes(std::size_t count) {
        const std::size_t at = take(count);
        return Bytes(bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
    // Moves to the next multiple of four counted from base.
    void alignTo4(std::size_t base = 0) { offset_ = base + (offset_ - base + 3) / 4 * 4; }
    std::size_t offset() const { return offset_; }
    void seek(std::size_t offset) { offset_ = offset; }

private:
    std::size_t take(std::size_t count) {
        if (offset_ > bytes_.size() || count > bytes_.size() - offset_) {
            throw std::out_of_range("read past the end at offset " + std::to_string(offset_));
        }
        offset_ += count;
        return offset_ - count;
    }

    const Bytes& bytes_;
    std::size_t offset_;
};

std::u16string utf16(const std::string& ascii);

}  // namespace packaging_test
