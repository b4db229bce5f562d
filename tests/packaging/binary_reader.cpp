/*
 * Loads a whole file into memory for the parsers, throwing when it cannot be opened, and widens
 * ASCII text character by character to UTF-16.
 */
#include "binary_reader.hpp"

#include <fstream>
#include <iterator>

namespace packaging_test {

Bytes readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be opened");
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::u16string utf16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace packaging_test
