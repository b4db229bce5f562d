#include "frame/qt/handler_run.hpp"

#include "frame/forms/error_reporting.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/forms/work_progress.hpp"

namespace frame {
namespace {

// A handler that disables the control holding the focus leaves the focus nowhere, where no
// key reaches the window and a screen reader has nothing to go on from; the window itself
// takes it then.
void keepFocusInWindow(QWidget& window) {
    if (!window.isVisible()) return;
    const QWidget* focus = window.focusWidget();
    if (focus != nullptr && focus->isEnabled() && focus->isVisible()) return;
    window.setFocus(Qt::OtherFocusReason);
}

}  // namespace

void runHandler(FormWidgets& widgets, const std::function<void()>& handler) {
    // Refused before anything of the handler that runs is touched (see dispatch()).
    if (handlerRunning()) return;
    widgets.announcer.begin();
    bool completed = false;
    runObservingWork(widgets, [&] { completed = dispatch(widgets.programName, handler); });
    for (const ControlEntry& entry : widgets.controls)
        if (entry.kind == ControlKind::PictureBox && entry.widget)
            static_cast<PictureBoxWidget*>(entry.widget.data())->finishPrinting();
    keepFocusInWindow(*widgets.window);
    widgets.announcer.finish(completed);
}

}  // namespace frame
