#include "frame/forms/layout_rules.hpp"

#include <algorithm>

namespace frame {
namespace {

bool sameRow(const ControlDescription& a, const ControlDescription& b) {
    const int centre = a.top + a.height / 2;
    return centre >= b.top && centre < b.top + b.height;
}

}  // namespace

std::vector<std::size_t> tabChain(const WindowDescription& window) {
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        if (controlKindRow(window.controls[i].kind).takesFocus) chain.push_back(i);
    }
    std::stable_sort(chain.begin(), chain.end(), [&](std::size_t a, std::size_t b) {
        return window.controls[a].tabIndex < window.controls[b].tabIndex;
    });
    return chain;
}

std::optional<std::size_t> buddyLabel(const WindowDescription& window, std::size_t box) {
    const auto& controls = window.controls;
    if (!controlKindRow(controls[box].kind).namedByALabel) return std::nullopt;
    std::optional<std::size_t> best;
    for (std::size_t label = 0; label < controls.size(); ++label) {
        const ControlDescription& control = controls[label];
        if (!controlKindRow(control.kind).namesABox || !sameRow(control, controls[box])) continue;
        if (control.left + control.width > controls[box].left) continue;
        if (!best || control.left > controls[*best].left) best = label;
    }
    return best;
}

}  // namespace frame
