#pragma once
// What the end-to-end tests share besides the client: the option that asks the main scenarios
// for pictures of their windows, and the watchdog that ends a test which has stopped moving.

#include <optional>
#include <string>

namespace e2e {

// The folder given with --screenshots=DIR, if any.
std::optional<std::string> screenshotDir();

// Tells the watchdog that the test is still getting somewhere (long work's bar has moved):
// it ends a test only after a whole period without such news.
void stillMoving();

}  // namespace e2e
