// The window of contador and its one bound event.

#include "contador/form1.hpp"

namespace contador {
namespace {

using frame::ControlKind;

constexpr frame::ControlDescription controls[] = {
    {.name = "Bcorre", .kind = ControlKind::CommandButton, .caption = "Genera Valores",
     .left = 4200, .top = 5640, .width = 1455, .height = 495, .tabIndex = 1,
     .font = frame::noFontStored},
    {.name = "PicResultados", .kind = ControlKind::PictureBox, .caption = "",
     .left = 120, .top = 360, .width = 9855, .height = 4935, .tabIndex = 0,
     .font = frame::noFontStored, .autoRedraw = true, .autoSize = true},
};

const frame::EventBinding<Form1> bindings[] = {
    {"Bcorre", frame::Event::Click, Bcorre_Click},
};

}  // namespace

const frame::ProjectDescription<Form1> project{
    .name = "contador",
    .helpFile = "",
    .threads = 1,
    .startUpObject = "Form1",
    .window = {.name = "Form1",
               .caption = "Form1",
               .left = 60, .top = 450, .width = 10500, .height = 7065,
               .startUpPosition = 3,
               .font = frame::noFontStored,
               .controls = controls},
    .bindings = bindings,
};

}  // namespace contador
