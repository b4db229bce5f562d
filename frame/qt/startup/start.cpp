// Start-up on the desktop: the command line, the checks of the platform, the application and
// its event loop around the program's window.

#include <QApplication>

#include <optional>

#include "frame/qt/front_end.hpp"
#include "frame/qt/startup/command_line.hpp"
#include "frame/qt/startup/platform_checks.hpp"
#include "frame/qt/startup/translation.hpp"
#include "frame/qt/to_qstring.hpp"
#include "frame/resources/identity.hpp"

namespace frame {

int QtFrontEnd::runEventLoop(std::string_view programName, int& argc, char** argv,
                             const std::function<void()>& openWindow,
                             const std::function<void()>& closeWindow) {
    if (const std::optional<int> answered = readCommandLine(programName, argc, argv))
        return *answered;
    // The desktop entry's name doubles as the Wayland app id, by which the compositor finds
    // the entry's icon and name for the window.
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId(programName)));
    if (const std::optional<int> refused = preparePlatform(programName, argc, argv))
        return *refused;
    std::optional<DisplayFailureGuard> guard(std::in_place, programName);
    QApplication application(argc, argv);
    guard.reset();
    finishPlatformChecks(programName);
    QApplication::setApplicationName(toQString(programName));
    QApplication::setQuitOnLastWindowClosed(true);
    installQtTranslation();
    openWindow();
    checkFonts(programName);
    const int status = QApplication::exec();
    closeWindow();
    return status;
}

}  // namespace frame
