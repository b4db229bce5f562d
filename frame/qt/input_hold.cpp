/*
 * Keeps held windows in one shared list, which InputHold adds to and removes from and takesInput()
 * searches.
 */
#include "frame/qt/input_hold.hpp"

#include <QApplication>
#include <algorithm>
#include <vector>

namespace frame {
namespace {

// The windows held now; all on the program's one thread.
std::vector<const QWidget*>& heldWindows() {
    static std::vector<const QWidget*> windows;
    return windows;
}

}  // namespace

InputHold::InputHold(const QWidget& window) : window_(window) { heldWindows().push_back(&window_); }

InputHold::~InputHold() {
    auto& held = heldWindows();
    // Only one entry goes, so of two holds on a window the second still holds it.
    held.erase(std::find(held.begin(), held.end(), &window_));
}

bool takesInput(const QWidget& control) {
    const QWidget* window = control.window();
    const auto& held = heldWindows();
    if (std::find(held.begin(), held.end(), window) != held.end()) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    // Controls inside the modal box itself still take input.
    return control.isEnabled() && (modal == nullptr || modal->window() == window);
}

}  // namespace frame
