#pragma once
// What the end-to-end tests share besides the client: the option that asks the main scenarios
// for pictures of their windows.

#include <optional>
#include <string>

namespace e2e {

// The folder given with --screenshots=DIR, if any.
std::optional<std::string> screenshotDir();

}  // namespace e2e
