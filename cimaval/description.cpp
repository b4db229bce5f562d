// The window of cimaval and its bound event. The window stores the 24 pt font and the
// controls store none, so every control shows in the window's font.

#include "cimaval/form1.hpp"

namespace cimaval {
namespace {

using frame::ControlKind;
using frame::noFontStored;

constexpr frame::ControlDescription controls[] = {
    {"Command1", ControlKind::CommandButton, "Consigue Mayor", 3840, 2760, 3855, 615, 10, noFontStored},
    {"EBmayor", ControlKind::TextBox, "", 6360, 600, 1215, 555, 9, noFontStored},
    {"EBvalor4", ControlKind::TextBox, "", 2160, 2760, 1215, 555, 7, noFontStored},
    {"EBvalor3", ControlKind::TextBox, "", 2160, 2040, 1215, 555, 5, noFontStored},
    {"EBvalor2", ControlKind::TextBox, "", 2160, 1320, 1215, 555, 3, noFontStored},
    {"EBvalor1", ControlKind::TextBox, "", 2160, 600, 1215, 555, 1, noFontStored},
    {"Label5", ControlKind::Label, "Mayor", 4680, 600, 1455, 495, 8, noFontStored},
    {"Label4", ControlKind::Label, "Valor4", 480, 2760, 1455, 495, 6, noFontStored},
    {"Label3", ControlKind::Label, "Valor3", 480, 2040, 1455, 495, 4, noFontStored},
    {"Label2", ControlKind::Label, "Valor2", 480, 1320, 1455, 495, 2, noFontStored},
    {"Label1", ControlKind::Label, "Valor1", 480, 600, 1455, 495, 0, noFontStored},
};

const frame::EventBinding<Form1> bindings[] = {
    {"Command1", frame::Event::Click, Command1_Click},
};

}  // namespace

const frame::ProjectDescription<Form1> project{
    .name = "cimaval",
    .helpFile = "",
    .threads = 1,
    .startUpObject = "Form1",
    .window = {.name = "Form1",
               .caption = "Conseguir el mayor de cuatro valores",
               .left = 60, .top = 450, .width = 10605, .height = 8040,
               .startUpPosition = 3,
               .font = frame::sansSerif24,
               .controls = controls},
    .bindings = bindings,
};

}  // namespace cimaval
