// A print statement with the one fault that FAULT chooses (0: none), which must not compile and
// whose message names it (tests/runtime/CMakeLists.txt compiles it once a fault).

#include "frame/runtime/print_statement.hpp"

using namespace frame::printing;

#if FAULT == 1
constexpr auto statement = frame::printStatement(semicolon, text);
#elif FAULT == 2
constexpr auto statement = frame::printStatement(text, semicolon, semicolon);
#elif FAULT == 3
constexpr auto statement = frame::printStatement(text, 5);
#else
constexpr auto statement = frame::printStatement(text, semicolon, longInteger);
#endif
