#pragma once
// What the fuzz targets of the programs share beside the window driver of the tests: one
// application on the offscreen platform, made by the LLVMFuzzerInitialize defined here, the
// split of an input into rounds of box texts and presses, and the checks of the errors that
// stopped a handler.
//
// An input is a sequence of segments separated by the byte 0xFF, which never occurs in UTF-8.
// They are taken in rounds of boxes + 1: one text for each box, in the order the target names
// the boxes, then a press segment whose first byte modulo 8 is the number of presses of that
// round (an empty press segment presses once). Texts are decoded as UTF-8, so an invalid
// sequence becomes U+FFFD, as it would on its way from the clipboard into a text box.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "form_driver.hpp"

namespace fuzz {

struct Round {
    std::vector<std::optional<QString>> texts;  // one per box; none keeps the box as it is
    int presses = 1;
};

// At most eight rounds; a last round without all its texts keeps the boxes it lacks as they
// were.
std::vector<Round> splitInput(const std::uint8_t* data, std::size_t size, std::size_t boxes);

// Stops the fuzzer with a message when an invariant does not hold.
void require(bool condition, const char* what);

// Pastes a round's text into a box, replacing its whole contents; no text leaves it as it is.
void enter(const frame::testing::FormDriverBase& window, std::string_view box,
           const std::optional<QString>& text);
// Clicks the button and returns the errors that press reported.
std::vector<frame::ReportedError> press(const frame::testing::FormDriverBase& window,
                                        std::string_view button);

// Checks the error a press reported: exactly one of the runtime's errors, of a kind the
// program can raise, reported under the program's name.
void requireRuntimeError(const frame::ReportedError& reported, std::string_view program,
                         std::initializer_list<frame::ErrorKind> possible);

}  // namespace fuzz
