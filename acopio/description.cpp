// The window of acopio and its bound events. Each control stores the 24 pt font; the window
// stores none.

#include "acopio/form1.hpp"

namespace acopio {
namespace {

using frame::ControlKind;
using frame::sansSerif24;

constexpr frame::ControlDescription controls[] = {
    {"Bsuma", ControlKind::CommandButton, "Suma", 2280, 1800, 3135, 735, 2, sansSerif24},
    {"EBvalor", ControlKind::TextBox, "", 4080, 360, 2295, 855, 1, sansSerif24},
    {"Lresultado", ControlKind::Label, "Label2", 1440, 2880, 4575, 735, 3, sansSerif24},
    {"Label1", ControlKind::Label, "Entre un valor", 480, 480, 3375, 615, 0, sansSerif24},
};

const frame::EventBinding<Form1> bindings[] = {
    {frame::windowObjectName, frame::Event::Load, Form_Load},
    {"Bsuma", frame::Event::Click, Bsuma_Click},
};

}  // namespace

const frame::ProjectDescription<Form1> project{
    .name = "acopio",
    .helpFile = "",
    .threads = 1,
    .startUpObject = "Form1",
    .window = {.name = "Form1",
               .caption = "Suma todos los valores entrados antes de un 0",
               .left = 60, .top = 450, .width = 6900, .height = 4530,
               .startUpPosition = 3,
               .font = frame::noFontStored,
               .controls = controls},
    .bindings = bindings,
};

}  // namespace acopio
