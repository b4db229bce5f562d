#pragma once
// The runtime's three errors. A handler never catches them: an error stops the handler where it
// is raised, and the frame's event dispatch reports it with its Spanish message.

#include <stdexcept>
#include <string>
#include <string_view>

namespace frame {

enum class ErrorKind { Overflow, FloatingPoint, ControlCall };

// Why a floating-point result was refused.
enum class FloatCause { None, Overflow, Invalid, DivisionByZero };

// One of the three errors; what() is its Spanish message, the one the user is shown.
class RuntimeError : public std::runtime_error {
public:
    static RuntimeError overflow();
    static RuntimeError floatingPoint(FloatCause cause);
    // A property call that failed: the control does not exist, or is of a kind without it.
    static RuntimeError controlCall(std::string_view control, std::string_view property);

    ErrorKind kind() const noexcept { return kind_; }
    FloatCause cause() const noexcept { return cause_; }

private:
    RuntimeError(ErrorKind kind, FloatCause cause, const std::string& message);
    ErrorKind kind_;
    FloatCause cause_;
};

// Out-of-line raisers, kept cold so that the checked fast paths stay small.
[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseFloatingPoint(FloatCause cause);
[[noreturn]] void raiseControlCall(std::string_view control, std::string_view property);

}  // namespace frame
