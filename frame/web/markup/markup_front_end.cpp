/*
 * Runs a program's Load without a browser and writes the resulting page and style sheet to files.
 * buildWindow fills a FormWidgets with the controls as described, and the handle setters then
 * change that list in place. Once openWindow returns, runEventLoop turns the list into markup and
 * puts it into the template. Reading a text box, printing or reporting an error clears asMarkup,
 * which nothing here sets again, and the page then gets an empty, busy window element.
 */
#include "frame/web/markup/markup_front_end.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/forms/form.hpp"
#include "frame/forms/text_box_contents.hpp"
#include "frame/runtime/errors.hpp"

namespace frame {
namespace {

// Only the first marker is replaced; a text without one comes back unchanged.
std::string replaced(std::string text, std::string_view marker, const std::string& by) {
    const std::size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), by);
    return text;
}

// The flush pushes buffered bytes out before the result is taken, so a failed write counts as well
// as a failed open.
bool written(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

// The page: the template with the window's caption as its title and the window's element.
std::string page(const std::string& templateText, const FormWidgets& widgets) {
    const WindowDescription& window = *widgets.window;
    const std::string element = widgets.asMarkup
                                    ? windowElement(window, widgets.shown)
                                    : "<main id=\"frame-window\" aria-busy=\"true\"></main>";
    return replaced(replaced(templateText, "@CAPTION@", escapedText(window.caption)), "@WINDOW@",
                    element);
}

}  // namespace

// The index found in the description also serves for shown, which keeps the same order.
std::size_t FormWidgets::find(std::string_view name, std::string_view property) const {
    for (std::size_t index = 0; index < window->controls.size(); ++index)
        if (window->controls[index].name == name) return index;
    raiseControlCall(name, property);
}

std::size_t FormWidgets::find(std::string_view name, ControlKind kind,
                              std::string_view property) const {
    const std::size_t index = find(name, property);
    // A control of the right name but another kind fails just as a missing one does.
    if (window->controls[index].kind != kind) raiseControlCall(name, property);
    return index;
}

// The page's own front end defines this function too, so a program links one or the other.
FrontEnd& frontEnd() {
    static MarkupFrontEnd markup;
    return markup;
}

int MarkupFrontEnd::runEventLoop(std::string_view program, int& argc, char** argv,
                                 const std::function<void()>& openWindow,
                                 const std::function<void()>&) {
    // Three paths after the program's name make four; any other count returns 2, while a failed
    // read or write returns 1.
    if (argc != 4) {
        std::cerr << "Uso: " << program << " PLANTILLA PÁGINA HOJA_DE_ESTILO\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    std::stringstream templateText;
    templateText << source.rdbuf();
    openWindow();
    // The null test must come before page(), which dereferences widgets_; it is null when
    // openWindow never reached buildWindow. The style sheet is written only after the page
    // succeeded.
    if (!source || widgets_ == nullptr || !written(argv[2], page(templateText.str(), *widgets_)) ||
        !written(argv[3], windowStyle(*widgets_->window))) {
        std::cerr << program << ": no se pudo escribir la página\n";
        return 1;
    }
    return 0;
}

void MarkupFrontEnd::buildWindow(FormWidgets& widgets, std::string_view,
                                 const WindowDescription& window) {
    // Both are kept as pointers, so the description and the widgets must outlive openWindow, until
    // the files are written.
    widgets.window = &window;
    widgets.shown = describedControls(window);
    widgets_ = &widgets;
}

void MarkupFrontEnd::showErrorMessage(const ReportedError&) {
    // An error reported before buildWindow has no widgets to mark.
    if (widgets_ != nullptr) widgets_->asMarkup = false;
}

Form::Form() : widgets_(std::make_unique<FormWidgets>()) {}
Form::~Form() = default;

// The handle API on what the markup shows.

void ControlHandle::setEnabled(bool enabled) const {
    FormWidgets& widgets = form_->widgets();
    widgets.shown[widgets.find(name_, "Enabled")].enabled = enabled;
}

void ControlHandle::setVisible(bool visible) const {
    FormWidgets& widgets = form_->widgets();
    widgets.shown[widgets.find(name_, "Visible")].visible = visible;
}

// Load runs again in the page, on the window as the markup shows it: a text it reads there
// may be one it set here, so a Load that reads one leaves the window to the page.
std::string TextBox::text() const {
    FormWidgets& widgets = form_->widgets();
    const std::size_t index = widgets.find(name_, ControlKind::TextBox, "Text");
    widgets.asMarkup = false;
    return widgets.shown[index].text;
}

void TextBox::setText(std::string_view text) const {
    FormWidgets& widgets = form_->widgets();
    const std::size_t index = widgets.find(name_, ControlKind::TextBox, "Text");
    // When textBoxContents gives no value, the box keeps the text it had.
    if (const std::optional<std::string> contents = textBoxContents(text))
        widgets.shown[index].text = *contents;
}

void Label::setCaption(std::string_view caption) const {
    FormWidgets& widgets = form_->widgets();
    widgets.shown[widgets.find(name_, ControlKind::Label, "Caption")].caption = caption;
}

void CommandButton::setCaption(std::string_view caption) const {
    FormWidgets& widgets = form_->widgets();
    widgets.shown[widgets.find(name_, ControlKind::CommandButton, "Caption")].caption = caption;
}

// A printout is drawn by the page's script into its canvas: no markup holds it.
void PictureBox::print(std::span<const std::uint16_t>, std::initializer_list<PrintArgument>) const {
    FormWidgets& widgets = form_->widgets();
    // Called only for its error: the index is not needed.
    widgets.find(name_, ControlKind::PictureBox, "Print");
    widgets.asMarkup = false;
}

}  // namespace frame
