// The handle API on the page's elements; every property call looks its control up by name.

#include "frame/forms/controls.hpp"

#include "frame/forms/form.hpp"
#include "frame/forms/text_box_contents.hpp"
#include "frame/web/dom.hpp"
#include "frame/web/form_widgets.hpp"
#include "frame/web/picture_box_canvas.hpp"

namespace frame {

using emscripten::val;

void ControlHandle::setEnabled(bool enabled) const {
    FormWidgets& widgets = form_->widgets();
    val& element = widgets.find(name_, "Enabled").element;
    if (enabled) {
        dom::removeAttribute(element, "disabled");
    } else {
        dom::setAttribute(element, "disabled", "");
        widgets.focusMayBeLost = true;
    }
}

void ControlHandle::setVisible(bool visible) const {
    FormWidgets& widgets = form_->widgets();
    widgets.find(name_, "Visible").element.set("hidden", !visible);
    if (!visible) widgets.focusMayBeLost = true;
}

std::string TextBox::text() const {
    return form_->widgets()
        .find(name_, ControlKind::TextBox, "Text")
        .element["value"]
        .as<std::string>();
}

void TextBox::setText(std::string_view text) const {
    FormWidgets& widgets = form_->widgets();
    ControlEntry& box = widgets.find(name_, ControlKind::TextBox, "Text");
    // A text that does not fit leaves the box as it was, as it would a paste.
    const std::optional<std::string> contents = textBoxContents(text);
    if (!contents) return;
    box.element.set("value", *contents);
    widgets.announcer.noteText(widgets.indexOf(box), *contents);
}

void Label::setCaption(std::string_view caption) const {
    FormWidgets& widgets = form_->widgets();
    ControlEntry& label = widgets.find(name_, ControlKind::Label, "Caption");
    // textContent shows the caption as it is, never read as markup.
    label.element.set("textContent", std::string(caption));
    widgets.announcer.noteText(widgets.indexOf(label), caption);
}

void CommandButton::setCaption(std::string_view caption) const {
    form_->widgets()
        .find(name_, ControlKind::CommandButton, "Caption")
        .element.set("textContent", std::string(caption));
}

void PictureBox::print(std::span<const std::uint16_t> stored,
                       std::initializer_list<PrintArgument> values) const {
    FormWidgets& widgets = form_->widgets();
    ControlEntry& box = widgets.find(name_, ControlKind::PictureBox, "Print");
    widgets.announcer.notePrinting(widgets.indexOf(box));
    printList(*box.picture, stored, values);
}

}  // namespace frame
