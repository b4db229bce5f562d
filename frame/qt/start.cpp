/*
 * Takes a program from its command line to its exit status, and turns a window description into a
 * shown window with its handlers bound. runProgram settles the command line and the platform
 * before QApplication exists, then calls openWindow, runs the event loop and calls closeWindow.
 * openForm builds the widgets into the form's own FormWidgets, which the click connections go on
 * using for as long as the buttons live.
 */
#include "frame/forms/start.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <optional>

#include "frame/qt/build_window.hpp"
#include "frame/qt/command_line.hpp"
#include "frame/forms/error_reporting.hpp"
#include "frame/qt/form_window.hpp"
#include "frame/qt/handler_run.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/qt/platform_checks.hpp"
#include "frame/qt/text_box_widget.hpp"
#include "frame/qt/to_qstring.hpp"
#include "frame/qt/translation.hpp"
#include "frame/qt/window_icon.hpp"
#include "frame/resources/identity.hpp"

namespace frame {
namespace {

void connectClick(FormWidgets& widgets, const BoundEvent& event) {
    auto* button = qobject_cast<QPushButton*>(
        &widgets.find(event.object, ControlKind::CommandButton, "Click"));
    // The button is also the context object, so the connection ends with it. The handler is
    // copied, but widgets is held by reference and must outlive the button.
    QObject::connect(button, &QPushButton::clicked, button,
                     [&widgets, handler = event.handler] { runHandler(widgets, handler); });
}

}  // namespace

void openForm(Form& form, std::string_view programName, const WindowDescription& window,
              std::vector<BoundEvent> bindings) {
    FormWidgets& widgets = form.widgets();
    widgets.programName = std::string(programName);
    installFormWindowAccessibility();
    installPictureBoxAccessibility();
    installTextBoxAccessibility();
    installNoticeAccessibility();
    buildWindow(widgets, window);
    widgets.announcer.attach(*widgets.window);
    applyWindowIcon(*widgets.window);

    // Clicks are connected before Load runs, so a button clicked from code during Load already
    // reaches its handler.
    for (const BoundEvent& event : bindings) {
        if (event.event == Event::Click) connectClick(widgets, event);
    }
    // Load runs once, after the controls exist and before the window is first shown, so
    // what it hides is never seen.
    for (const BoundEvent& event : bindings) {
        if (event.event == Event::Load) runHandler(widgets, event.handler);
    }
    widgets.window->show();
}

int runProgram(std::string_view programName, int& argc, char** argv,
               const std::function<void()>& openWindow, const std::function<void()>& closeWindow) {
    // The test is for an answer, not for a nonzero one: --help gives 0 and still ends here.
    if (const std::optional<int> answered = readCommandLine(programName, argc, argv))
        return *answered;
    // The desktop entry's name doubles as the Wayland app id, by which the compositor finds
    // the entry's icon and name for the window.
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId(programName)));
    if (const std::optional<int> refused = preparePlatform(programName, argc, argv))
        return *refused;
    // Optional so that it can end before the function does: reset() puts back the previous message
    // handler and hands on the held messages. Were it still in force during exec(), a later fatal
    // message would be reported as a display failure.
    std::optional<DisplayFailureGuard> guard(std::in_place, programName);
    QApplication application(argc, argv);
    guard.reset();
    finishPlatformChecks(programName);
    QApplication::setApplicationName(toQString(programName));
    QApplication::setQuitOnLastWindowClosed(true);
    installQtTranslation();
    openWindow();
    const int status = QApplication::exec();
    // Runs while application still exists, since widgets must not outlive it.
    closeWindow();
    return status;
}

}  // namespace frame
