#include "frame/web/window_markup.hpp"

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/layout_rules.hpp"

namespace frame {
namespace {

std::string attribute(std::string_view name, std::string_view value) {
    std::string text = " ";
    text.append(name).append("=\"").append(escapedText(value)).append("\"");
    return text;
}

// The element's tag and the attributes its kind always has; what the kind can do
// (control_kinds.hpp) is added by controlElement for every kind alike.
std::pair<std::string_view, std::string_view> kindElement(ControlKind kind) {
    switch (kind) {
    case ControlKind::CommandButton: return {"button", " type=\"button\""};
    case ControlKind::TextBox:
        return {"input", " type=\"text\" autocomplete=\"off\" spellcheck=\"false\""};
    case ControlKind::Label: return {"label", ""};
    // A canvas takes the focus only when told.
    case ControlKind::PictureBox: return {"canvas", " role=\"img\" tabindex=\"0\""};
    }
    return {"div", ""};
}

std::string controlElement(const WindowDescription& window, std::size_t index,
                           const ShownControl& shown, bool autofocus) {
    const ControlDescription& control = window.controls[index];
    const ControlKindRow kind = controlKindRow(control.kind);
    const auto [tag, always] = kindElement(control.kind);
    std::string text = "<";
    text.append(tag).append(always);
    text += attribute("id", control.name) + " class=\"frame-control\"";
    if (kind.namesABox) {
        for (std::size_t box = 0; box < window.controls.size(); ++box)
            if (buddyLabel(window, box) == index)
                text += attribute("for", window.controls[box].name);
    }
    // A box that no label names, such as a picture box, is named by its description.
    if (!control.accessibleName.empty()) text += attribute("aria-label", control.accessibleName);
    if (control.kind == ControlKind::TextBox && !shown.text.empty())
        text += attribute("value", shown.text);
    if (!shown.visible) text += " hidden";
    if (!shown.enabled) text += " disabled";
    if (autofocus) text += " autofocus";
    text += ">";
    if (control.kind == ControlKind::TextBox) return text;  // a void element
    if (kind.hasCaption) text += escapedText(shown.caption);
    text.append("</").append(tag).append(">");
    // A picture box stands in a room of its own, which lets it scroll within itself where the
    // window is laid out as one column (window_style.cpp); elsewhere the room makes no box.
    if (kind.keepsAPicture) return "<div class=\"frame-picture-room\">" + text + "</div>";
    return text;
}

}  // namespace

std::string escapedText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        // The parser would make a carriage return a line feed; a reference keeps it.
        case '\r': escaped += "&#13;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::vector<ShownControl> describedControls(const WindowDescription& window) {
    std::vector<ShownControl> shown;
    for (const ControlDescription& control : window.controls)
        shown.push_back({.caption = std::string(control.caption)});
    return shown;
}

std::optional<std::size_t> firstFocusable(const WindowDescription& window,
                                          std::span<const ShownControl> shown) {
    for (std::size_t index : tabChain(window))
        if (shown[index].visible && shown[index].enabled) return index;
    return std::nullopt;
}

std::string windowContents(const WindowDescription& window, std::span<const ShownControl> shown,
                           std::optional<std::size_t> autofocus) {
    // The caption is the page's one heading, shown as the window's title bar.
    std::string text = "<h1 class=\"frame-title-bar\">" + escapedText(window.caption) + "</h1>";
    text += "<div class=\"frame-client-area\">";
    for (std::size_t index : tabOrder(window))
        text += controlElement(window, index, shown[index], autofocus == index);
    return text + "</div>";
}

std::string windowElement(const WindowDescription& window, std::span<const ShownControl> shown) {
    // The window holds the focus itself only when no control of it can.
    std::string text = "<main id=\"frame-window\" aria-busy=\"true\" tabindex=\"-1\"";
    text += attribute("aria-label", window.caption) + ">";
    return text + windowContents(window, shown, firstFocusable(window, shown)) + "</main>";
}

}  // namespace frame
