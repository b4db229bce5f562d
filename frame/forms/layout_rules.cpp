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
        if (takesFocus(window.controls[i].kind)) chain.push_back(i);
    }
    std::stable_sort(chain.begin(), chain.end(), [&](std::size_t a, std::size_t b) {
        return window.controls[a].tabIndex < window.controls[b].tabIndex;
    });
    return chain;
}

std::optional<std::size_t> buddyLabel(const WindowDescription& window, std::size_t box) {
    const auto& rows = window.controls;
    if (rows[box].kind != ControlKind::TextBox) return std::nullopt;
    std::optional<std::size_t> best;
    for (std::size_t label = 0; label < rows.size(); ++label) {
        const auto& row = rows[label];
        if (row.kind != ControlKind::Label || !sameRow(row, rows[box])) continue;
        if (row.left + row.width > rows[box].left) continue;
        if (!best || row.left > rows[*best].left) best = label;
    }
    return best;
}

}  // namespace frame
