/*
 * Checks what a runtime error tells its catcher: its kind, its floating-point cause and its
 * Spanish message. The errors are first built directly by the factory functions and then caught
 * from the functions that raise them.
 */
#include <gtest/gtest.h>

#include "frame/runtime/errors.hpp"

namespace {

using frame::ErrorKind;
using frame::FloatCause;
using frame::RuntimeError;

TEST(RuntimeError, OverflowSpeaksSpanish) {
    const RuntimeError error = RuntimeError::overflow();
    EXPECT_EQ(error.kind(), ErrorKind::Overflow);
    // An integer overflow has a kind of its own and no floating-point cause; a floating-point
    // overflow shares only the word in its message.
    EXPECT_EQ(error.cause(), FloatCause::None);
    EXPECT_STREQ(error.what(), "Desbordamiento: el resultado no cabe en la variable.");
}

TEST(RuntimeError, FloatingPointNamesItsCause) {
    struct Case {
        FloatCause cause;
        const char* text;
    };
    for (const Case& c : {Case{FloatCause::DivisionByZero, "División por cero."},
                          Case{FloatCause::Overflow,
                               "Desbordamiento de coma flotante: el resultado es demasiado "
                               "grande."},
                          Case{FloatCause::Invalid,
                               "Operación de coma flotante no válida: el resultado no es un "
                               "número."}}) {
        const RuntimeError error = RuntimeError::floatingPoint(c.cause);
        EXPECT_EQ(error.kind(), ErrorKind::FloatingPoint);
        EXPECT_EQ(error.cause(), c.cause);
        // EXPECT_STREQ compares bytes, so the accented letters must be encoded alike here and
        // where the messages are defined.
        EXPECT_STREQ(error.what(), c.text);
    }
}

TEST(RuntimeError, ControlCallNamesControlAndProperty) {
    const RuntimeError error = RuntimeError::controlCall("EBvalor", "Caption");
    EXPECT_EQ(error.kind(), ErrorKind::ControlCall);
    EXPECT_STREQ(error.what(),
                 "Error al usar un control: «EBvalor» no tiene la propiedad «Caption».");
}

TEST(RuntimeError, RaisersThrowTheMatchingError) {
    EXPECT_THROW(frame::raiseOverflow(), RuntimeError);
    try {
        frame::raiseFloatingPoint(FloatCause::Invalid);
        // Without this line a raiser that simply returned would skip the catch block and the test
        // would pass.
        FAIL() << "raiseFloatingPoint returned";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.cause(), FloatCause::Invalid);
    }
    try {
        frame::raiseControlCall("Bsuma", "Text");
        FAIL() << "raiseControlCall returned";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::ControlCall);
        EXPECT_STREQ(error.what(),
                     "Error al usar un control: «Bsuma» no tiene la propiedad «Text».");
    }
}

}  // namespace
