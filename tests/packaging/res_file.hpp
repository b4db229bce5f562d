#pragma once
// Reads a compiled resource file (.res): its resources, and the tree of a version resource,
// as the test of the resource script needs them. Malformed input throws.

#include "binary_reader.hpp"

#include <optional>
#include <string>
#include <vector>

namespace packaging_test {

inline constexpr std::uint16_t kResourceIcon = 3;
inline constexpr std::uint16_t kResourceGroupIcon = 14;
inline constexpr std::uint16_t kResourceVersion = 16;

struct Resource {
    std::optional<std::uint16_t> typeNumber;  // empty when the type is named
    std::optional<std::uint16_t> nameNumber;  // empty when the resource is named
    std::uint16_t language = 0;
    Bytes data;
};

std::vector<Resource> readResFile(const Bytes& file);

// The resource of that type and number, or nullptr.
const Resource* findResource(const std::vector<Resource>& resources, std::uint16_t type,
                             std::uint16_t name);

// A node of a version resource: its key, whether its value is text (type 1) or binary, its
// value's bytes and its children.
struct VersionNode {
    std::u16string key;
    std::uint16_t type = 0;
    Bytes value;
    std::vector<VersionNode> children;

    const VersionNode* child(const std::u16string& childKey) const;
    // A text value without its terminating NUL.
    std::u16string text() const;
};

VersionNode readVersionInfo(const Bytes& data);

}  // namespace packaging_test
