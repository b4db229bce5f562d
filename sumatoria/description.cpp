// The window of sumatoria and its one bound event.

#include "sumatoria/form1.hpp"

namespace sumatoria {
namespace {

using frame::ControlKind;
using frame::sansSerif24;

constexpr frame::ControlDescription controls[] = {
    {"Csuma", ControlKind::CommandButton, "Calcula Sumatoria", 2640, 1440, 6015, 675, 8, sansSerif24},
    {"EBsuma", ControlKind::TextBox, "", 5520, 360, 3135, 495, 7, sansSerif24},
    {"EBx", ControlKind::TextBox, "", 1200, 1560, 855, 495, 5, sansSerif24},
    {"EBb", ControlKind::TextBox, "", 1200, 960, 855, 495, 3, sansSerif24},
    {"EBa", ControlKind::TextBox, "", 1200, 360, 855, 495, 2, sansSerif24},
    {"Label4", ControlKind::Label, "Sumatoria = ", 2640, 360, 2655, 615, 6, sansSerif24},
    {"Label3", ControlKind::Label, "x", 600, 1560, 375, 615, 4, sansSerif24},
    {"Label2", ControlKind::Label, "b", 600, 960, 375, 615, 1, sansSerif24},
    {"Label1", ControlKind::Label, "a", 600, 360, 375, 615, 0, sansSerif24},
};

const frame::EventBinding<Form1> bindings[] = {
    {"Csuma", frame::Event::Click, Csuma_Click},
};

}  // namespace

const frame::ProjectDescription<Form1> project{
    .name = "sumatoria",
    .helpFile = "",
    .threads = 1,
    .startUpObject = "Form1",
    .window = {.name = "Form1",
               .caption = "Form1",
               .left = 60, .top = 450, .width = 9960, .height = 5250,
               .startUpPosition = 3,
               .font = frame::noFontStored,
               .controls = controls},
    .bindings = bindings,
};

}  // namespace sumatoria
