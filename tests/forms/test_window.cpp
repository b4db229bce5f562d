/*
 * Defines the small window that the form tests drive, as two descriptions sharing the same
 * controls and handlers. The handlers record what happens in the form's trace and counters, which
 * the tests read back. A test sets onFail before pressing Bfalla to choose what goes wrong inside
 * a handler.
 */
#include "test_window.hpp"

#include <QApplication>

#include "form_driver.hpp"

namespace forms_test {
namespace {

using frame::ControlKind;

// Positions and sizes are in twips, fifteen to a pixel: Bcuenta's 600, 1320, 3615, 735 become 40,
// 88, 241, 49. The array order differs from the tab positions on purpose of neither depending on
// the other.
constexpr frame::ControlDescription controls[] = {
    {"Bcuenta", ControlKind::CommandButton, "Cuenta", 600, 1320, 3615, 735, 3, frame::sansSerif24},
    {"EBdato", ControlKind::TextBox, "", 2640, 480, 1695, 555, 2, frame::noFontStored},
    {"Bfalla", ControlKind::CommandButton, "Falla", 600, 2280, 1500, 495, 5},
    {"Loculta", ControlKind::Label, "oculta", 600, 3000, 1500, 495, 4},
    {"Ldato", ControlKind::Label, "Dato", 600, 480, 1935, 495, 0, frame::sansSerif24},
};

void Form_Load(TestWindow& form) {
    form.windowVisibleAtLoad = form.widgets().window->isVisible();
    form.trace.push_back("Load");
    form.label("Loculta").setVisible(false);
}

void Bcuenta_Click(TestWindow& form) {
    ++form.clicks;
    form.trace.push_back("Click");
}

void Bfalla_Click(TestWindow& form) {
    form.trace.push_back("before");
    // An empty function would throw when called, so without onFail the handler runs through to
    // "after".
    if (form.onFail) form.onFail(form);
    form.trace.push_back("after");
}

constexpr frame::WindowDescription window{.name = "Form1",
                                          .caption = "Ventana de prueba",
                                          .left = 60,
                                          .top = 450,
                                          .width = 6390,
                                          .height = 4965,
                                          .startUpPosition = 3,
                                          .font = frame::noFontStored,
                                          .controls = controls};

// Load has to stay first, because withoutLoad is made by skipping the first element.
const frame::EventBinding<TestWindow> loadBindings[] = {
    {frame::windowObjectName, frame::Event::Load, Form_Load},
    {"Bcuenta", frame::Event::Click, Bcuenta_Click},
    {"Bfalla", frame::Event::Click, Bfalla_Click},
};

}  // namespace

const frame::ProjectDescription<TestWindow> withLoad{"prueba", "",     1,
                                                     "Form1",  window, loadBindings};
const frame::ProjectDescription<TestWindow> withoutLoad{
    "prueba", "", 1, "Form1", window, std::span(loadBindings).subspan(1)};

}  // namespace forms_test
