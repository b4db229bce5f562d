#include "frame/qt/startup/platform_checks.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QGuiApplication>
#include <QStringList>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "frame/qt/fonts.hpp"
#include "frame/qt/startup/bus_probe.hpp"
#include "frame/qt/startup/display_probe.hpp"
#include "frame/qt/startup/platform_choice.hpp"
#include "frame/qt/startup/resource_limits.hpp"

namespace frame {
namespace {

std::string& watchedProgram() {
    static std::string name;
    return name;
}

QtMessageHandler previousHandler = nullptr;

// Qt reports a thread it could not start only as this warning, and the code that started it
// then waits for it without a deadline (the bus connection's thread, the display's event
// reader): the process ends here instead.
void watchThreadFailures(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1StringView("QThread::start: Thread creation error"))) {
        sayLine(watchedProgram(),
                "no se puede abrir la ventana: el sistema no deja crear otro hilo de ejecución "
                "(se ha alcanzado un límite de procesos o de memoria)");
        std::_Exit(1);
    }
    previousHandler(type, context, text);
}

// Qt multiplies every size by QT_SCALE_FACTOR when it reads as a number (and ignores it when
// not): at zero or below the window has no size or a negative one, and Qt crashes or shows
// nothing; far above, the window outgrows any screen and the memory for its picture.
std::optional<int> refuseScaleFactor(std::string_view programName) {
    const char* text = std::getenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = QString::fromLocal8Bit(text).toDouble(&isNumber);
    if (text == nullptr || !isNumber || (factor >= 0.25 && factor <= 8)) return std::nullopt;
    sayLine(programName, std::string("no se puede abrir la ventana: el factor de escala de "
                                     "QT_SCALE_FACTOR («") +
                             text + "») no está entre 0,25 y 8");
    return 1;
}

}  // namespace

void sayLine(std::string_view programName, std::string_view text) {
    std::string line(programName);
    line += ": ";
    line += text;
    line += '\n';
    [[maybe_unused]] const ssize_t written = write(2, line.data(), line.size());
}

std::optional<int> preparePlatform(std::string_view programName, int argc, char** argv) {
    if (auto refused = refuseSmallLimits(programName)) return refused;
    if (auto refused = refuseScaleFactor(programName)) return refused;
    if (auto refused = choosePlatform(programName, argc, argv)) return refused;
    if (const Platform& platform = chosenPlatform(); platform.name == "xcb")
        watchDisplay(programName, platform.xDisplay);
    startBusProbe();
    watchedProgram() = std::string(programName);
    previousHandler = qInstallMessageHandler(&watchThreadFailures);
    return std::nullopt;
}

void finishPlatformChecks(std::string_view programName) {
    awaitBusProbe(programName);
    // A platform that starts without finding a screen (a frame buffer it cannot open, say)
    // would abort at the window's creation. The process ends here, leaving the platform,
    // half started, as it is.
    if (QGuiApplication::primaryScreen() == nullptr) {
        sayLine(programName, "no se puede abrir la ventana: la plataforma gráfica «" +
                                 QGuiApplication::platformName().toStdString() +
                                 "» no encuentra ninguna pantalla");
        std::_Exit(1);
    }
}

void checkFonts(std::string_view programName) {
    // The face asked for is the windows' own. Filling the font database takes a few
    // milliseconds, which the window's first paint takes anyway; made here, after the window
    // is mapped, they no longer hold the window back.
    const QFontMetrics metrics(windowFont(noFontStored));
    if (QFontDatabase::families().isEmpty() || !metrics.inFont(QLatin1Char('A')))
        sayLine(programName,
                "no hay ninguna fuente utilizable (la configuración de fuentes no da ninguna); "
                "los textos de la ventana se verán como cuadros vacíos");
}

}  // namespace frame
