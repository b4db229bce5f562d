// A program's description with the one fault that FAULT chooses (0: none), which the check as
// it compiles has to stop at, naming it (tests/forms/CMakeLists.txt compiles it once a fault).

#include "frame/forms/validate.hpp"

namespace faulty {

struct Form1 {};
void Bok_Click(Form1&) {}

using frame::ControlKind;

constexpr ControlKind boxKind = FAULT == 6 ? static_cast<ControlKind>(9) : ControlKind::TextBox;

// clang-format off
constexpr frame::ControlDescription controls[] = {
    {.name = "Bok", .kind = ControlKind::CommandButton, .caption = "Ok",
     .left = 0, .top = 0, .width = 100, .height = 100, .tabIndex = 0},
    {.name = FAULT == 1 ? "Bok" : "EBx", .kind = boxKind, .caption = FAULT == 3 ? "texto" : "",
     .left = 0, .top = 100, .width = 100, .height = FAULT == 7 ? -1 : 100,
     .tabIndex = FAULT == 2 ? 0 : 1},
};

constexpr frame::EventBinding<Form1> bindings[] = {
    {FAULT == 4 ? "EBx" : FAULT == 5 ? "Bnada" : "Bok", frame::Event::Click, Bok_Click},
};

constexpr frame::ProjectDescription<Form1> project{
    .name = "faulty",
    .window = {.caption = "Ventana", .width = 200, .height = 200, .controls = controls},
    .bindings = bindings,
};
// clang-format on

static_assert(frame::checkDescription(project));

}  // namespace faulty
