#include "frame/forms/controls.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/forms/form.hpp"
#include "frame/qt/form_widgets.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/qt/text_box_widget.hpp"
#include "frame/qt/to_qstring.hpp"

namespace frame {

void ControlHandle::setEnabled(bool enabled) const {
    form_->widgets().find(name_, "Enabled").setEnabled(enabled);
}

void ControlHandle::setVisible(bool visible) const {
    form_->widgets().find(name_, "Visible").setVisible(visible);
}

std::string TextBox::text() const {
    return form_->widgets()
        .find<QLineEdit>(name_, ControlKind::TextBox, "Text")
        .text()
        .toStdString();
}

void TextBox::setText(std::string_view text) const {
    auto& box = form_->widgets().find<TextBoxWidget>(name_, ControlKind::TextBox, "Text");
    // A text that does not fit leaves the box as it was, as it would a paste.
    if (!box.setContents(toQString(text))) return;
    // A text set by the program is read from its start: a long result that does not fit
    // shows its first digits, not its last.
    box.setCursorPosition(0);
    form_->widgets().announcer.noteText(box, box.text());
}

void Label::setCaption(std::string_view caption) const {
    auto& label = form_->widgets().find<QLabel>(name_, ControlKind::Label, "Caption");
    label.setText(toQString(caption));
    form_->widgets().announcer.noteText(label, label.text());
}

void CommandButton::setCaption(std::string_view caption) const {
    form_->widgets()
        .find<QPushButton>(name_, ControlKind::CommandButton, "Caption")
        .setText(toQString(caption));
}

void PictureBox::print(std::span<const std::uint16_t> stored,
                       std::initializer_list<PrintArgument> values) const {
    auto& box = form_->widgets().find<PictureBoxWidget>(name_, ControlKind::PictureBox, "Print");
    form_->widgets().announcer.notePrinting(box);
    printList(box, stored, values);
}

}  // namespace frame
