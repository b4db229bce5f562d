#include "frame/qt/platform_checks.hpp"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "frame/qt/bus_probe.hpp"
#include "frame/qt/display_probe.hpp"
#include "frame/qt/fonts.hpp"
#include "frame/qt/platform_choice.hpp"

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

std::optional<int> refuseSmallAddressSpace(std::string_view programName) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= minimumAddressSpace)
        return std::nullopt;
    sayLine(programName, "no se puede abrir la ventana: el límite de memoria virtual (" +
                             std::to_string(limit.rlim_cur >> 20) + " MiB) es menor que los " +
                             std::to_string(minimumAddressSpace >> 20) +
                             " MiB que necesita el programa");
    return 1;
}

std::optional<int> refuseSilentDisplay(std::string_view programName) {
    const Platform& platform = chosenPlatform();
    if (platform.name != "xcb" || displayAnswers(platform.xDisplay)) return std::nullopt;
    sayLine(programName, "no se puede abrir la ventana: la pantalla «" + platform.xDisplay +
                             "» acepta la conexión pero no responde");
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
    if (auto refused = refuseSmallAddressSpace(programName)) return refused;
    if (auto refused = choosePlatform(programName, argc, argv)) return refused;
    if (auto refused = refuseSilentDisplay(programName)) return refused;
    startBusProbe();
    watchedProgram() = std::string(programName);
    previousHandler = qInstallMessageHandler(&watchThreadFailures);
    return std::nullopt;
}

void finishPlatformChecks(std::string_view programName) {
    awaitBusProbe(programName);
    // The font database is filled on first use, which the window's build makes anyway. The
    // face asked for is the windows' own, which they load next: the application's default face
    // is one no window shows, and loading it only to look for a letter cost every start-up.
    const QFontMetrics metrics(windowFont(noFontStored));
    if (!QFontDatabase::families().isEmpty() && metrics.inFont(QLatin1Char('A'))) return;
    sayLine(programName,
            "no hay ninguna fuente utilizable (la configuración de fuentes no da ninguna); "
            "los textos de la ventana se verán como cuadros vacíos");
}

}  // namespace frame
