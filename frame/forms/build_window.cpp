// Building a window from its description: the window, then its controls in the listed order
// with their stored properties, the tab chain, the label buddies and the fonts.

#include "frame/forms/build_window.hpp"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "frame/forms/command_button_widget.hpp"
#include "frame/forms/fonts.hpp"
#include "frame/forms/form_window.hpp"
#include "frame/forms/picture_box_widget.hpp"
#include "frame/forms/to_qstring.hpp"

namespace frame {
namespace {

QWidget* createControl(const ControlDescription& control, QWidget* window) {
    switch (control.kind) {
    case ControlKind::CommandButton: {
        return new CommandButtonWidget(toQString(control.caption), window);
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(window);
        box->setFocusPolicy(Qt::StrongFocus);
        return box;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(toQString(control.caption), window);
        // Captions are shown as they are, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    }
    case ControlKind::PictureBox:
        return new PictureBoxWidget(window);
    }
    return nullptr;
}

bool takesFocus(ControlKind kind) { return kind != ControlKind::Label; }

// The tab chain runs through the controls that take the focus, in ascending tab position.
std::vector<const ControlEntry*> tabChain(const WindowDescription& description,
                                          const std::vector<ControlEntry>& controls) {
    std::vector<std::pair<int, const ControlEntry*>> ordered;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (takesFocus(controls[i].kind))
            ordered.emplace_back(description.controls[i].tabIndex, &controls[i]);
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const ControlEntry*> chain;
    for (const auto& [tab, entry] : ordered) chain.push_back(entry);
    return chain;
}

bool sameRow(const ControlDescription& a, const ControlDescription& b) {
    const int centre = a.top + a.height / 2;
    return centre >= b.top && centre < b.top + b.height;
}

// A label standing just left of a text box on the same row names that box for screen
// readers: it becomes the box's buddy, whose caption is the box's accessible name.
void attachBuddies(const WindowDescription& description, const std::vector<ControlEntry>& controls) {
    const auto& rows = description.controls;
    for (std::size_t box = 0; box < rows.size(); ++box) {
        if (rows[box].kind != ControlKind::TextBox) continue;
        std::size_t best = rows.size();
        for (std::size_t label = 0; label < rows.size(); ++label) {
            const auto& row = rows[label];
            if (row.kind != ControlKind::Label || !sameRow(row, rows[box])) continue;
            if (row.left + row.width > rows[box].left) continue;
            if (best == rows.size() || row.left > rows[best].left) best = label;
        }
        if (best != rows.size())
            static_cast<QLabel*>(controls[best].widget.data())->setBuddy(controls[box].widget);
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

    for (const ControlDescription& control : description.controls) {
        QWidget* widget = createControl(control, window);
        widget->setObjectName(toQString(control.name));
        if (!control.accessibleName.empty()) widget->setAccessibleName(toQString(control.accessibleName));
        if (control.font.stored()) widget->setFont(storedFont(control.font));
        // Controls keep their stored place and size whatever the window's size.
        widget->setGeometry(twipsToPixels(control.left), twipsToPixels(control.top),
                            twipsToPixels(control.width), twipsToPixels(control.height));
        widgets.controls.push_back({control.name, control.kind, widget});
    }

    const auto chain = tabChain(description, widgets.controls);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->widget, chain[i]->widget);
    if (!chain.empty()) chain.front()->widget->setFocus(Qt::OtherFocusReason);
    attachBuddies(description, widgets.controls);
}

}  // namespace frame
