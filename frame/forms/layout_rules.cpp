/*
 * Answers questions about a window description with indices into its controls, so the description
 * itself is never reordered. The focus chain is the tab order with the kinds that take no focus
 * removed; the label search uses neither and goes by kind and position.
 */
#include "frame/forms/layout_rules.hpp"

#include <algorithm>
#include <numeric>

namespace frame {
namespace {

bool sameRow(const ControlDescription& a, const ControlDescription& b) {
    // One-sided: the centre of a must lie within b, whose bottom edge is excluded. A label at top
    // 10, height 17 has its centre at 18, inside a box covering 16 to 36.
    const int centre = a.top + a.height / 2;
    return centre >= b.top && centre < b.top + b.height;
}

}  // namespace

std::vector<std::size_t> tabOrder(const WindowDescription& window) {
    std::vector<std::size_t> order(window.controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return window.controls[a].tabIndex < window.controls[b].tabIndex;
    });
    return order;
}

std::vector<std::size_t> tabChain(const WindowDescription& window) {
    std::vector<std::size_t> chain = tabOrder(window);
    std::erase_if(
        chain, [&](std::size_t i) { return !controlKindRow(window.controls[i].kind).takesFocus; });
    return chain;
}

std::optional<std::size_t> buddyLabel(const WindowDescription& window, std::size_t box) {
    const auto& controls = window.controls;
    if (!controlKindRow(controls[box].kind).namedByALabel) return std::nullopt;
    std::optional<std::size_t> best;
    for (std::size_t label = 0; label < controls.size(); ++label) {
        const ControlDescription& control = controls[label];
        if (!controlKindRow(control.kind).namesABox || !sameRow(control, controls[box])) continue;
        // A label may touch the box's left edge but not cross it.
        if (control.left + control.width > controls[box].left) continue;
        // The nearest label is the one starting furthest right; on a tie the earlier one stays.
        if (!best || control.left > controls[*best].left) best = label;
    }
    return best;
}

}  // namespace frame
