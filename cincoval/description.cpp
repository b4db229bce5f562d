// The window of cincoval and its bound events.

#include "cincoval/form1.hpp"

namespace cincoval {
namespace {

using frame::ControlKind;
using frame::sansSerif24;

// One row a control, as the window stores them.
// clang-format off
constexpr frame::ControlDescription controls[] = {
    {.name = "Bsumador", .kind = ControlKind::CommandButton, .caption = "Suma Valor 1",
     .left = 600, .top = 1320, .width = 3615, .height = 735, .tabIndex = 2, .font = sansSerif24},
    {.name = "EBvalor", .kind = ControlKind::TextBox,
     .left = 2640, .top = 480, .width = 1695, .height = 555, .tabIndex = 1, .font = sansSerif24},
    {.name = "LmayoresQue100", .kind = ControlKind::Label, .caption = "Label1",
     .left = 600, .top = 3720, .width = 5415, .height = 615, .tabIndex = 5, .font = sansSerif24},
    {.name = "Lpromedio", .kind = ControlKind::Label, .caption = "Label1",
     .left = 600, .top = 3000, .width = 5415, .height = 615, .tabIndex = 4, .font = sansSerif24},
    {.name = "LsumaTotal", .kind = ControlKind::Label, .caption = "Label1",
     .left = 600, .top = 2280, .width = 3615, .height = 615, .tabIndex = 3, .font = sansSerif24},
    {.name = "LValor", .kind = ControlKind::Label, .caption = "valor 1:",
     .left = 600, .top = 480, .width = 1935, .height = 495, .tabIndex = 0, .font = sansSerif24},
};

// Each row ties an object's event to a handler by name, so "Bsumador" here must match the name in
// the controls table. The load event belongs to no control and goes under windowObjectName
// instead.
constexpr frame::EventBinding<Form1> bindings[] = {
    {frame::windowObjectName, frame::Event::Load, Form_Load},
    {"Bsumador", frame::Event::Click, Bsumador_Click},
};

}  // namespace

// The extern declaration in form1.hpp gives this constant external linkage; without that include,
// constexpr would keep it private to this file and main.cpp could not link to it. The window entry
// sets no font, so each control row carries sansSerif24 itself, and a new row has to do the same
// to match.
constexpr frame::ProjectDescription<Form1> project{
    .name = "cincoval",
    .window = {.caption = "Calcula Suma, Promedio y Mayores que 100",
               .width = 6390, .height = 4965,
               .controls = controls},
    .bindings = bindings,
};

// clang-format on

}  // namespace cincoval
