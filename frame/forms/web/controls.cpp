// The handle API on the page's elements; every property call looks its control up by name.

#include "frame/forms/controls.hpp"

#include "frame/forms/form.hpp"
#include "frame/forms/web/form_widgets.hpp"
#include "frame/forms/web/picture_box_canvas.hpp"
#include "frame/runtime/errors.hpp"

namespace frame {

using emscripten::val;

ControlEntry::ControlEntry(std::string_view name, ControlKind kind, val element)
    : name(name), kind(kind), element(std::move(element)) {}
ControlEntry::ControlEntry(ControlEntry&&) noexcept = default;
ControlEntry::~ControlEntry() = default;

bool ControlEntry::visible() const { return !element["hidden"].as<bool>(); }

// An entry matches only when name and kind both agree, so a Label asked for as a TextBox fails
// like an unknown name. Nothing is returned after raiseControlCall, which therefore must not come
// back.
ControlEntry& FormWidgets::find(std::string_view name, ControlKind kind,
                                std::string_view property) {
    for (ControlEntry& entry : controls) {
        if (entry.name == name && entry.kind == kind) return entry;
    }
    raiseControlCall(name, property);
}

ControlEntry& FormWidgets::find(std::string_view name, std::string_view property) {
    for (ControlEntry& entry : controls) {
        if (entry.name == name) return entry;
    }
    raiseControlCall(name, property);
}

// Picture lines are noted only here, so they follow the texts the handler set, even one set after
// the printing. A hidden box is published and its line taken all the same, but not noted.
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

// disabled is a boolean attribute: its mere presence disables the control, whatever its value, so
// enabling has to remove it.
void ControlHandle::setEnabled(bool enabled) const {
    val& element = form_->widgets().find(name_, "Enabled").element;
    if (enabled) {
        element.call<void>("removeAttribute", std::string("disabled"));
    } else {
        element.call<void>("setAttribute", std::string("disabled"), std::string());
    }
}

void ControlHandle::setVisible(bool visible) const {
    form_->widgets().find(name_, "Visible").element.set("hidden", !visible);
}

std::string TextBox::text() const {
    return form_->widgets().find(name_, ControlKind::TextBox, "Text").element["value"].as<std::string>();
}

// The value changes on a hidden box too; only the announcement is skipped. Showing the box later
// in the same handler does not make up for it: setVisible(true) must come before setText for the
// text to be noted.
void TextBox::setText(std::string_view text) const {
    FormWidgets& widgets = form_->widgets();
    ControlEntry& box = widgets.find(name_, ControlKind::TextBox, "Text");
    box.element.set("value", std::string(text));
    if (box.visible()) widgets.announcer.note(text);
}

void Label::setCaption(std::string_view caption) const {
    FormWidgets& widgets = form_->widgets();
    ControlEntry& label = widgets.find(name_, ControlKind::Label, "Caption");
    // textContent shows the caption as it is, never read as markup.
    label.element.set("textContent", std::string(caption));
    if (label.visible()) widgets.announcer.note(caption);
}

// Unlike a label's, a button's new caption is not noted for announcement.
void CommandButton::setCaption(std::string_view caption) const {
    form_->widgets()
        .find(name_, ControlKind::CommandButton, "Caption")
        .element.set("textContent", std::string(caption));
}

// The picture is dereferenced unchecked: a PictureBox entry must have been given one before a
// handler prints to it.
void PictureBox::print(std::span<const std::uint16_t> stored,
                       std::initializer_list<Value> values) const {
    ControlEntry& box = form_->widgets().find(name_, ControlKind::PictureBox, "Print");
    printList(*box.picture, stored, values);
}

}  // namespace frame
