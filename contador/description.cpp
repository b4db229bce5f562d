// The window of contador and its one bound event.

#include "contador/form1.hpp"

namespace contador {
namespace {

using frame::ControlKind;

// One row a control, as the window stores them.
// clang-format off
constexpr frame::ControlDescription controls[] = {
    {.name = "Bcorre", .kind = ControlKind::CommandButton, .caption = "Genera Valores",
     .left = 4200, .top = 5640, .width = 1455, .height = 495, .tabIndex = 1},
    {.name = "PicResultados", .kind = ControlKind::PictureBox,
     .left = 120, .top = 360, .width = 9855, .height = 4935, .tabIndex = 0,
     .accessibleName = "Resultados", .autoRedraw = true, .autoSize = true},
};

constexpr frame::EventBinding<Form1> bindings[] = {
    {"Bcorre", frame::Event::Click, Bcorre_Click},
};

}  // namespace

constexpr frame::ProjectDescription<Form1> project{
    .name = "contador",
    .window = {.caption = "Form1",
               .width = 10500, .height = 7065,
               .controls = controls},
    .bindings = bindings,
};

// clang-format on

}  // namespace contador
