#pragma once
// contador: each press of Bcorre prints the multiples of 5 from 0 to 2000 into PicResultados,
// twenty to a line, then a line with their sum. The window has no form-level variables; the
// picture box keeps every printout, one below the other.

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"
#include "frame/runtime/print_statement.hpp"

namespace contador {

struct Form1 : frame::Form {};

void Bcorre_Click(Form1& form);

extern const frame::ProjectDescription<Form1> project;

// The handler's print statements, each stored as its print list.
namespace printLists {
using namespace frame::printing;
inline constexpr auto number = frame::printStatement(longInteger, semicolon);  // valor;
inline constexpr auto lineBreak = frame::printStatement();                     // (nothing)
inline constexpr auto closing = frame::printStatement(text);                   // ""
inline constexpr auto sumLabel = frame::printStatement(text, semicolon);       // "suma = ";
inline constexpr auto sum = frame::printStatement(longInteger);                // suma
}  // namespace printLists

}  // namespace contador
