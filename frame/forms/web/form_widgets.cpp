// The page elements behind a Form: its controls looked up by name, and what a handler's
// return brings up to date.

#include "frame/forms/web/form_widgets.hpp"

#include "frame/forms/form.hpp"
#include "frame/forms/web/picture_box_canvas.hpp"
#include "frame/runtime/errors.hpp"

namespace frame {

using emscripten::val;

ControlEntry::ControlEntry(std::string_view name, ControlKind kind, val element)
    : name(name), kind(kind), element(std::move(element)) {}
ControlEntry::ControlEntry(ControlEntry&&) noexcept = default;
ControlEntry::~ControlEntry() = default;

// Reads the element's own hidden property; a hidden ancestor is not taken into account.
bool ControlEntry::visible() const { return !element["hidden"].as<bool>(); }

ControlEntry& FormWidgets::find(std::string_view name, ControlKind kind,
                                std::string_view property) {
    for (ControlEntry& entry : controls) {
        if (entry.name == name && entry.kind == kind) return entry;
    }
    raiseControlCall(name, property);
}

// For properties looked up without regard to kind. The first entry of that name wins, so names
// must be unique for the right control to be found.
ControlEntry& FormWidgets::find(std::string_view name, std::string_view property) {
    for (ControlEntry& entry : controls) {
        if (entry.name == name) return entry;
    }
    raiseControlCall(name, property);
}

// To be called once the handler has finished: each picture is published, then its last line is
// noted if there is one and the box is visible. announce() follows the loop so that all lines go
// out together.
void FormWidgets::handlerReturned() {
    for (ControlEntry& entry : controls) {
        if (!entry.picture) continue;
        entry.picture->publish();
        const std::string line = entry.picture->takeLastLine();
        if (!line.empty() && entry.visible()) announcer.note(line);
    }
    announcer.announce();
}

Form::Form() : widgets_(std::make_unique<FormWidgets>()) {}
Form::~Form() = default;

}  // namespace frame
