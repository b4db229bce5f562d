// The window of cimaval and its bound event. The window stores the 24 pt font and the
// controls store none, so every control shows in the window's font.

#include "cimaval/form1.hpp"

namespace cimaval {
namespace {

using frame::ControlKind;

// One row a control, as the window stores them.
// clang-format off
constexpr frame::ControlDescription controls[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .caption = "Consigue Mayor",
     .left = 3840, .top = 2760, .width = 3855, .height = 615, .tabIndex = 10},
    {.name = "EBmayor", .kind = ControlKind::TextBox,
     .left = 6360, .top = 600, .width = 1215, .height = 555, .tabIndex = 9},
    {.name = "EBvalor4", .kind = ControlKind::TextBox,
     .left = 2160, .top = 2760, .width = 1215, .height = 555, .tabIndex = 7},
    {.name = "EBvalor3", .kind = ControlKind::TextBox,
     .left = 2160, .top = 2040, .width = 1215, .height = 555, .tabIndex = 5},
    {.name = "EBvalor2", .kind = ControlKind::TextBox,
     .left = 2160, .top = 1320, .width = 1215, .height = 555, .tabIndex = 3},
    {.name = "EBvalor1", .kind = ControlKind::TextBox,
     .left = 2160, .top = 600, .width = 1215, .height = 555, .tabIndex = 1},
    {.name = "Label5", .kind = ControlKind::Label, .caption = "Mayor",
     .left = 4680, .top = 600, .width = 1455, .height = 495, .tabIndex = 8},
    {.name = "Label4", .kind = ControlKind::Label, .caption = "Valor4",
     .left = 480, .top = 2760, .width = 1455, .height = 495, .tabIndex = 6},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "Valor3",
     .left = 480, .top = 2040, .width = 1455, .height = 495, .tabIndex = 4},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "Valor2",
     .left = 480, .top = 1320, .width = 1455, .height = 495, .tabIndex = 2},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "Valor1",
     .left = 480, .top = 600, .width = 1455, .height = 495, .tabIndex = 0},
};

constexpr frame::EventBinding<Form1> bindings[] = {
    {"Command1", frame::Event::Click, Command1_Click},
};

}  // namespace

constexpr frame::ProjectDescription<Form1> project{
    .name = "cimaval",
    .window = {.caption = "Conseguir el mayor de cuatro valores",
               .width = 10605, .height = 8040,
               .font = frame::sansSerif24,
               .controls = controls},
    .bindings = bindings,
};

// clang-format on

}  // namespace cimaval
