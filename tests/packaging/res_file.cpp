/*
 * Takes a compiled resource file apart in two steps. readResFile cuts it into resources with raw
 * data, from which findResource picks one, and readVersionInfo turns the data of a version
 * resource into a tree of nodes. Alignment to 4 bytes counts from the start of whatever bytes the
 * reader was given.
 */
#include "res_file.hpp"

namespace packaging_test {

namespace {

// A type or name is either 0xFFFF and a number, or a NUL-terminated UTF-16 string.
std::optional<std::uint16_t> readId(BinaryReader& reader) {
    const std::size_t start = reader.offset();
    if (reader.u16() == 0xFFFF) return reader.u16();
    // The first unit of a string has been consumed by the test above, so the reader goes back
    // before passing over the whole string.
    reader.seek(start);
    reader.utf16z();
    return std::nullopt;
}

VersionNode readNode(BinaryReader& reader, std::size_t base) {
    const std::size_t start = reader.offset();
    const std::uint16_t length = reader.u16();
    const std::uint16_t valueLength = reader.u16();
    VersionNode node;
    node.type = reader.u16();
    node.key = reader.utf16z();
    reader.alignTo4(base);
    // A text value's length counts 16-bit units, a binary value's counts bytes.
    node.value = reader.bytes(node.type == 1 ? valueLength * 2u : valueLength);
    reader.alignTo4(base);
    const std::size_t end = start + length;
    // The header is three 16-bit fields, 6 bytes. A length of 0 would make the last seek return to
    // the start, and the parent's loop would read the same node for ever.
    if (length < 6) throw std::runtime_error("version node shorter than its header");
    while (reader.offset() < end) {
        node.children.push_back(readNode(reader, base));
        reader.alignTo4(base);
    }
    // Alignment after the last child may pass the end by up to 3 bytes: an end at 50 leaves the
    // reader at 52.
    if (reader.offset() > end + 3) throw std::runtime_error("version node overruns its length");
    reader.seek(end);
    return node;
}

}  // namespace

std::vector<Resource> readResFile(const Bytes& file) {
    std::vector<Resource> resources;
    BinaryReader reader(file);
    while (reader.offset() < file.size()) {
        const std::size_t start = reader.offset();
        const std::uint32_t dataSize = reader.u32();
        const std::uint32_t headerSize = reader.u32();
        Resource resource;
        resource.typeNumber = readId(reader);
        resource.nameNumber = readId(reader);
        reader.alignTo4();
        reader.u32();  // data version
        reader.u16();  // memory flags
        resource.language = reader.u16();
        // Skips the rest of the header by its stated size.
        reader.seek(start + headerSize);
        resource.data = reader.bytes(dataSize);
        reader.alignTo4();
        // The file starts with an empty entry that only marks it as a 32-bit resource file.
        if (!(dataSize == 0 && resource.typeNumber == 0)) resources.push_back(std::move(resource));
    }
    return resources;
}

const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type,
                             std::uint16_t name) {
    for (const Resource& resource : resources) {
        // An empty optional equals no number, so named resources do not match. The pointer is
        // valid only while the vector stays unchanged.
        if (resource.typeNumber == type && resource.nameNumber == name) return &resource;
    }
    return nullptr;
}

const VersionNode* VersionNode::child(const std::u16string& childKey) const {
    for (const VersionNode& node : children) {
        if (node.key == childKey) return &node;
    }
    return nullptr;
}

std::u16string VersionNode::text() const {
    std::u16string result;
    // Units are stored low byte first: 0x41, 0x00 gives "A". An odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const auto unit = static_cast<char16_t>(value[i] | value[i + 1] << 8);
        if (unit == 0) break;
        result.push_back(unit);
    }
    return result;
}

VersionNode readVersionInfo(const Bytes& data) {
    BinaryReader reader(data);
    return readNode(reader, 0);
}

}  // namespace packaging_test
