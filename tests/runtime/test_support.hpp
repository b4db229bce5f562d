/*
 * Turns the outcome of a call into a comparable value, so a test can check it against a named
 * error, or against nullopt for none, with one equality.
 */
#pragma once
// Functions that run a call and report which runtime error, if any, it raised.

#include <optional>

#include "frame/runtime/errors.hpp"

namespace runtime_test {

struct Raised {
    frame::ErrorKind kind;
    frame::FloatCause cause;
    bool operator==(const Raised&) const = default;
};

inline constexpr Raised overflowError{frame::ErrorKind::Overflow, frame::FloatCause::None};
inline constexpr Raised floatOverflow{frame::ErrorKind::FloatingPoint, frame::FloatCause::Overflow};
inline constexpr Raised floatInvalid{frame::ErrorKind::FloatingPoint, frame::FloatCause::Invalid};
inline constexpr Raised divisionByZero{frame::ErrorKind::FloatingPoint,
                                       frame::FloatCause::DivisionByZero};

// Only frame::RuntimeError is turned into a result; an exception of another type passes through to
// the test.
template <class Call>
std::optional<Raised> raisedBy(Call&& call) {
    try {
        call();
    } catch (const frame::RuntimeError& error) {
        return Raised{error.kind(), error.cause()};
    }
    return std::nullopt;
}

}  // namespace runtime_test
