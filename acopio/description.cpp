// The window of acopio and its bound events. Each control stores the 24 pt font; the window
// stores none.

#include "acopio/form1.hpp"

namespace acopio {
namespace {

using frame::ControlKind;
using frame::sansSerif24;

// One row a control, as the window stores them.
// clang-format off
constexpr frame::ControlDescription controls[] = {
    {.name = "Bsuma", .kind = ControlKind::CommandButton, .caption = "Suma",
     .left = 2280, .top = 1800, .width = 3135, .height = 735, .tabIndex = 2, .font = sansSerif24},
    {.name = "EBvalor", .kind = ControlKind::TextBox,
     .left = 4080, .top = 360, .width = 2295, .height = 855, .tabIndex = 1, .font = sansSerif24},
    {.name = "Lresultado", .kind = ControlKind::Label, .caption = "Label2",
     .left = 1440, .top = 2880, .width = 4575, .height = 735, .tabIndex = 3, .font = sansSerif24},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "Entre un valor",
     .left = 480, .top = 480, .width = 3375, .height = 615, .tabIndex = 0, .font = sansSerif24},
};

constexpr frame::EventBinding<Form1> bindings[] = {
    {frame::windowObjectName, frame::Event::Load, Form_Load},
    {"Bsuma", frame::Event::Click, Bsuma_Click},
};

}  // namespace

constexpr frame::ProjectDescription<Form1> project{
    .name = "acopio",
    .window = {.caption = "Suma todos los valores entrados antes de un 0",
               .width = 6900, .height = 4530,
               .controls = controls},
    .bindings = bindings,
};

// clang-format on

}  // namespace acopio
