// The desktop's part in opening a window and running its handlers: the window built with its
// accessible interfaces and icon, the buttons' clicks connected, and the upkeep after each
// handler.

#include "frame/qt/front_end.hpp"

#include <QPushButton>

#include "frame/forms/start.hpp"
#include "frame/qt/build_window.hpp"
#include "frame/qt/form_widgets.hpp"
#include "frame/qt/form_window.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/qt/text_box_widget.hpp"
#include "frame/qt/window_icon.hpp"

namespace frame {

FrontEnd& frontEnd() {
    static QtFrontEnd desktop;
    return desktop;
}

void QtFrontEnd::buildWindow(FormWidgets& widgets, std::string_view program,
                             const WindowDescription& window) {
    widgets.programName = std::string(program);
    installFormWindowAccessibility();
    installPictureBoxAccessibility();
    installTextBoxAccessibility();
    installNoticeAccessibility();
    frame::buildWindow(widgets, window);
    widgets.announcer.attach(*widgets.window);
    applyWindowIcon(*widgets.window);
}

void QtFrontEnd::bindClick(FormWidgets& widgets, const BoundEvent& click) {
    auto* button = qobject_cast<QPushButton*>(
        &widgets.find(click.object, ControlKind::CommandButton, "Click"));
    QObject::connect(button, &QPushButton::clicked, button, [&click] { runHandler(click); });
}

void QtFrontEnd::showWindow(FormWidgets& widgets, const WindowDescription& /*window*/) {
    widgets.window->show();
}

void QtFrontEnd::startAnnouncing(FormWidgets& widgets) { widgets.announcer.begin(); }

void QtFrontEnd::finishPrinting(FormWidgets& widgets) {
    for (const ControlEntry& entry : widgets.controls)
        if (entry.kind == ControlKind::PictureBox && entry.widget)
            static_cast<PictureBoxWidget*>(entry.widget.data())->finishPrinting();
}

// A handler that disables the control holding the focus leaves the focus nowhere, where no
// key reaches the window and a screen reader has nothing to go on from; the window itself
// takes it then.
void QtFrontEnd::keepFocusInWindow(FormWidgets& widgets) {
    QWidget& window = *widgets.window;
    if (!window.isVisible()) return;
    const QWidget* focus = window.focusWidget();
    if (focus != nullptr && focus->isEnabled() && focus->isVisible()) return;
    window.setFocus(Qt::OtherFocusReason);
}

void QtFrontEnd::announce(FormWidgets& widgets, bool completed) {
    widgets.announcer.finish(completed);
}

}  // namespace frame
