/*
 * Builds the runtime's errors and throws them. Each raiser calls the factory for its kind, which
 * picks or assembles the Spanish text and hands it to the private constructor, so that kind, cause
 * and message are set together.
 */
#include "frame/runtime/errors.hpp"

namespace frame {

namespace {

// Every message the runtime shows lives here, so that the wording stays consistent.
constexpr std::string_view overflowText = "Desbordamiento: el resultado no cabe en la variable.";
constexpr std::string_view divisionByZeroText = "División por cero.";
constexpr std::string_view floatOverflowText =
    "Desbordamiento de coma flotante: el resultado es demasiado grande.";
constexpr std::string_view invalidText =
    "Operación de coma flotante no válida: el resultado no es un número.";
// A cause of None is never raised by the runtime itself; it still gets a sensible text.
constexpr std::string_view floatGenericText = "Error de coma flotante.";

std::string floatText(FloatCause cause) {
    // Without a default label, compilers can warn when a new cause has no case here.
    switch (cause) {
    case FloatCause::DivisionByZero: return std::string(divisionByZeroText);
    case FloatCause::Overflow: return std::string(floatOverflowText);
    case FloatCause::Invalid: return std::string(invalidText);
    case FloatCause::None: break;
    }
    return std::string(floatGenericText);
}

// For control "Caja" and property "Texto" the result is "Error al usar un control: «Caja» no tiene
// la propiedad «Texto».".
std::string controlCallText(std::string_view control, std::string_view property) {
    std::string text = "Error al usar un control: «";
    text += control;
    text += "» no tiene la propiedad «";
    text += property;
    text += "».";
    return text;
}

}  // namespace

// std::runtime_error keeps its own copy of the message, so the factories may pass temporaries.
RuntimeError::RuntimeError(ErrorKind kind, FloatCause cause, const std::string& message)
    : std::runtime_error(message), kind_(kind), cause_(cause) {}

// Distinct from a floating-point overflow, which has kind FloatingPoint and cause Overflow.
RuntimeError RuntimeError::overflow() {
    return RuntimeError(ErrorKind::Overflow, FloatCause::None, std::string(overflowText));
}

RuntimeError RuntimeError::floatingPoint(FloatCause cause) {
    return RuntimeError(ErrorKind::FloatingPoint, cause, floatText(cause));
}

RuntimeError RuntimeError::controlCall(std::string_view control, std::string_view property) {
    return RuntimeError(ErrorKind::ControlCall, FloatCause::None,
                        controlCallText(control, property));
}

[[gnu::cold]] void raiseOverflow() { throw RuntimeError::overflow(); }

// Throws even for None, with the generic text; raiseIf filters that cause out beforehand.
[[gnu::cold]] void raiseFloatingPoint(FloatCause cause) {
    throw RuntimeError::floatingPoint(cause);
}

[[gnu::cold]] void raiseControlCall(std::string_view control, std::string_view property) {
    throw RuntimeError::controlCall(control, property);
}

}  // namespace frame
