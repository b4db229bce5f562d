// Building a window from its description: the window, then its controls in the listed order
// with their stored properties, the tab chain, the label buddies and the fonts.

#include "frame/qt/build_window.hpp"

#include <QLabel>
#include <QLineEdit>

#include "frame/forms/control_kinds.hpp"
#include "frame/forms/layout_rules.hpp"
#include "frame/qt/caption_tips.hpp"
#include "frame/qt/command_button_widget.hpp"
#include "frame/qt/fonts.hpp"
#include "frame/qt/form_window.hpp"
#include "frame/qt/label_widget.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/qt/text_box_widget.hpp"
#include "frame/qt/to_qstring.hpp"

namespace frame {
namespace {

// The widget of the control's kind; what the kind can do (control_kinds.hpp) is set by
// buildWindow for every kind alike.
QWidget* createControl(const ControlDescription& control, const QString& caption, QWidget* window) {
    switch (control.kind) {
    case ControlKind::CommandButton: return new CommandButtonWidget(caption, window);
    case ControlKind::TextBox: return new TextBoxWidget(window);
    case ControlKind::Label: return new LabelWidget(caption, window);
    case ControlKind::PictureBox: return new PictureBoxWidget(window);
    }
    return nullptr;
}

// A label standing just left of a text box on the same row names that box for screen
// readers: it becomes the box's buddy, whose caption is the box's accessible name.
void attachBuddies(const WindowDescription& description,
                   const std::vector<ControlEntry>& controls) {
    for (std::size_t box = 0; box < description.controls.size(); ++box) {
        if (const auto label = buddyLabel(description, box))
            static_cast<QLabel*>(controls[*label].widget.data())->setBuddy(controls[box].widget);
    }
}

}  // namespace

void buildWindow(FormWidgets& widgets, const WindowDescription& description) {
    widgets.window = std::make_unique<FormWindow>();
    QWidget* window = widgets.window.get();
    window->setObjectName(toQString(description.name));
    window->setWindowTitle(toQString(description.caption));
    window->setFont(windowFont(description.font));
    // The description's size is the client area; the window system places the window.
    window->resize(twipsToPixels(description.width), twipsToPixels(description.height));

    auto* tips = new CaptionTips(window);
    for (const ControlDescription& control : description.controls) {
        const ControlKindRow kind = controlKindRow(control.kind);
        QWidget* widget = createControl(
            control, kind.hasCaption ? toQString(control.caption) : QString(), window);
        widget->setFocusPolicy(kind.takesFocus ? Qt::StrongFocus : Qt::NoFocus);
        // A text box shows the cut caption of the label that names it when it takes the focus.
        if (kind.hasCaption || control.kind == ControlKind::TextBox) widget->installEventFilter(tips);
        widget->setObjectName(toQString(control.name));
        if (!control.accessibleName.empty())
            widget->setAccessibleName(toQString(control.accessibleName));
        if (control.font.stored()) widget->setFont(storedFont(control.font));
        // Controls keep their stored place and size whatever the window's size.
        widget->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top),
                            twipsToPixels(control.width), twipsToPixels(control.height));
        widgets.controls.push_back({control.name, control.kind, widget});
    }

    // The tab chain runs through the controls that take the focus, in ascending tab position.
    const auto chain = tabChain(description);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(widgets.controls[chain[i - 1]].widget,
                             widgets.controls[chain[i]].widget);
    if (!chain.empty()) widgets.controls[chain.front()].widget->setFocus(Qt::OtherFocusReason);
    attachBuddies(description, widgets.controls);
}

}  // namespace frame
