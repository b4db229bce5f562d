// The window of sumatoria and its one bound event.

#include "sumatoria/form1.hpp"

namespace sumatoria {
namespace {

using frame::ControlKind;
using frame::sansSerif24;

// One row a control, as the window stores them.
// clang-format off
constexpr frame::ControlDescription controls[] = {
    {.name = "Csuma", .kind = ControlKind::CommandButton, .caption = "Calcula Sumatoria",
     .left = 2640, .top = 1440, .width = 6015, .height = 675, .tabIndex = 8, .font = sansSerif24},
    {.name = "EBsuma", .kind = ControlKind::TextBox,
     .left = 5520, .top = 360, .width = 3135, .height = 495, .tabIndex = 7, .font = sansSerif24},
    {.name = "EBx", .kind = ControlKind::TextBox,
     .left = 1200, .top = 1560, .width = 855, .height = 495, .tabIndex = 5, .font = sansSerif24},
    {.name = "EBb", .kind = ControlKind::TextBox,
     .left = 1200, .top = 960, .width = 855, .height = 495, .tabIndex = 3, .font = sansSerif24},
    {.name = "EBa", .kind = ControlKind::TextBox,
     .left = 1200, .top = 360, .width = 855, .height = 495, .tabIndex = 2, .font = sansSerif24},
    {.name = "Label4", .kind = ControlKind::Label, .caption = "Sumatoria = ",
     .left = 2640, .top = 360, .width = 2655, .height = 615, .tabIndex = 6, .font = sansSerif24},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "x",
     .left = 600, .top = 1560, .width = 375, .height = 615, .tabIndex = 4, .font = sansSerif24},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "b",
     .left = 600, .top = 960, .width = 375, .height = 615, .tabIndex = 1, .font = sansSerif24},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "a",
     .left = 600, .top = 360, .width = 375, .height = 615, .tabIndex = 0, .font = sansSerif24},
};

// Ties a control to its handler by name, so "Csuma" must match the name in the controls table. The
// handler finds EBx, EBb, EBa and EBsuma by their names too, so renaming a control means changing
// both places. The text boxes have no binding: typing in them computes nothing until the button is
// pressed.
constexpr frame::EventBinding<Form1> bindings[] = {
    {"Csuma", frame::Event::Click, Csuma_Click},
};

}  // namespace

// A constexpr at namespace scope is normally local to its source file; the extern declaration in
// form1.hpp, included above, gives this one external linkage so that main can use it. The name is
// also what the fuzz target expects in each reported error, separately from the window's caption.
constexpr frame::ProjectDescription<Form1> project{
    .name = "sumatoria",
    .window = {.caption = "Form1",
               .width = 9960, .height = 5250,
               .controls = controls},
    .bindings = bindings,
};

// clang-format on

}  // namespace sumatoria
