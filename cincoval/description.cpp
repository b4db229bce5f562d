// The window of cincoval and its bound events.

#include "cincoval/form1.hpp"

namespace cincoval {
namespace {

using frame::ControlKind;
using frame::sansSerif24;

constexpr frame::ControlDescription controls[] = {
    {"Bsumador", ControlKind::CommandButton, "Suma Valor 1", 600, 1320, 3615, 735, 2, sansSerif24},
    {"EBvalor", ControlKind::TextBox, "", 2640, 480, 1695, 555, 1, sansSerif24},
    {"LmayoresQue100", ControlKind::Label, "Label1", 600, 3720, 5415, 615, 5, sansSerif24},
    {"Lpromedio", ControlKind::Label, "Label1", 600, 3000, 5415, 615, 4, sansSerif24},
    {"LsumaTotal", ControlKind::Label, "Label1", 600, 2280, 3615, 615, 3, sansSerif24},
    {"LValor", ControlKind::Label, "valor 1:", 600, 480, 1935, 495, 0, sansSerif24},
};

const frame::EventBinding<Form1> bindings[] = {
    {frame::windowObjectName, frame::Event::Load, Form_Load},
    {"Bsumador", frame::Event::Click, Bsumador_Click},
};

}  // namespace

const frame::ProjectDescription<Form1> project{
    .name = "cincoval",
    .helpFile = "",
    .threads = 1,
    .startUpObject = "Form1",
    .window = {.name = "Form1",
               .caption = "Calcula Suma, Promedio y Mayores que 100",
               .left = 60, .top = 450, .width = 6390, .height = 4965,
               .startUpPosition = 3,
               .font = frame::noFontStored,
               .controls = controls},
    .bindings = bindings,
};

}  // namespace cincoval
