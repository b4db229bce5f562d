// The page elements behind a Form: its controls looked up by name, and what a handler's
// return brings up to date.

#include "frame/web/form_widgets.hpp"

#include <emscripten.h>

#include "frame/forms/form.hpp"
#include "frame/web/picture_box_canvas.hpp"
#include "frame/runtime/errors.hpp"

namespace frame {

using emscripten::val;

ControlEntry::ControlEntry(std::string_view name, ControlKind kind, val element)
    : name(name), kind(kind), element(std::move(element)) {}
ControlEntry::ControlEntry(ControlEntry&&) noexcept = default;
ControlEntry::~ControlEntry() = default;

namespace {

// One call into the page for the look that every announcement takes at its control, rather
// than embind's several for a property and its conversion.
// clang-format off
EM_JS(bool, frame_element_hidden, (emscripten::EM_VAL element), {
    return Emval.toValue(element).hidden;
});
// clang-format on

}  // namespace

bool ControlEntry::visible() const { return !frame_element_hidden(element.as_handle()); }

ControlEntry& FormWidgets::find(std::string_view name, ControlKind kind,
                                std::string_view property) {
    // A handler names its controls with the literals of its window's description, which the
    // linker keeps once: most calls find their control by where its name lies, and compare
    // no letters.
    for (ControlEntry& entry : controls) {
        if (entry.kind == kind && (entry.name.data() == name.data() || entry.name == name))
            return entry;
    }
    raiseControlCall(name, property);
}

ControlEntry& FormWidgets::find(std::string_view name, std::string_view property) {
    for (ControlEntry& entry : controls) {
        if (entry.name == name) return entry;
    }
    raiseControlCall(name, property);
}

namespace {

// A text as a screen reader speaks it: runs of blanks and line ends as one blank, none at
// either end.
std::string spoken(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank) {
            result += c;
        } else if (!result.empty() && result.back() != ' ') {
            result += ' ';
        }
    }
    if (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

}  // namespace

void FormWidgets::drawPrintouts() {
    for (ControlEntry& entry : controls)
        if (entry.picture) entry.picture->draw();
}

void FormWidgets::finishPrinting() {
    for (ControlEntry& entry : controls)
        if (entry.picture) entry.picture->publish();
}

void FormWidgets::announce(bool completed) {
    std::vector<std::string> texts;
    for (const Announcer::Noted& noted : announcer.take()) {
        const ControlEntry& entry = controls.at(noted.control);
        if (!completed || !entry.visible()) continue;
        std::string text = spoken(noted.printout ? entry.picture->lastLine() : noted.text);
        if (!text.empty()) texts.push_back(std::move(text));
    }
    announcer.announce(texts);
}

Form::Form() : widgets_(std::make_unique<FormWidgets>()) {}
Form::~Form() = default;

}  // namespace frame
