#pragma once
// contador: each press of Bcorre prints the multiples of 5 from 0 to 2000 into PicResultados,
// twenty to a line, then a line with their sum. The window has no form-level variables; the
// picture box keeps every printout, one below the other.

#include <cstdint>

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace contador {

struct Form1 : frame::Form {};

void Bcorre_Click(Form1& form);

extern const frame::ProjectDescription<Form1> project;

// The handler's print lists as stored: the item count, then one code per item (its type code,
// plus 0x40 for ";" after it or 0x80 for the end of the line after it).
namespace printLists {
inline constexpr std::uint16_t number[] = {1, 0x0043};     // valor, a 32-bit integer;
inline constexpr std::uint16_t lineBreak[] = {1, 0x0080};  // nothing, then end of line
inline constexpr std::uint16_t closing[] = {1, 0x0088};    // "", then end of line
inline constexpr std::uint16_t sumLabel[] = {1, 0x0048};   // "suma = ";
inline constexpr std::uint16_t sum[] = {1, 0x0083};        // suma, then end of line
}  // namespace printLists

}  // namespace contador
