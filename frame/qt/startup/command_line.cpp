#include "frame/qt/startup/command_line.hpp"

#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/qt/startup/platform_choice.hpp"
#include "frame/qt/to_qstring.hpp"
#include "frame/resources/identity.hpp"

namespace frame {
namespace {

// Qt's own start-up options, which QApplication takes from the command line after this reader
// has let them pass: those that take a value, then those that stand alone.
constexpr const char* kQtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Writes the text whole and at once; false, with errno set, when it could not be.
bool say(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool whole = std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
                       static_cast<std::size_t>(bytes.size());
    const bool flushed = std::fflush(stream) == 0;
    return whole && flushed && !std::ferror(stream);
}

QString whyNotWritten(int error) {
    switch (error) {
    case ENOSPC: return QStringLiteral("no queda espacio en el dispositivo");
    case EBADF: return QStringLiteral("la salida estándar está cerrada");
    case EPIPE: return QStringLiteral("nadie lee la salida (la tubería está cerrada)");
    default: return QStringLiteral("error de escritura %1").arg(error);
    }
}

// The answer to --help or --version on standard output: status 0 once it is written, and 1,
// with one line on standard error, when it could not be, so that a lost answer is never taken
// for one given. A pipe closed at the other end fails the write rather than ending the
// process in silence.
int answer(const QString& program, const QString& text) {
    std::signal(SIGPIPE, SIG_IGN);
    if (say(stdout, text)) return 0;
    const int error = errno;
    say(stderr, QStringLiteral("%1: no se puede escribir la respuesta: %2\n")
                    .arg(program, whyNotWritten(error)));
    return 1;
}

QString usage(const QString& program) {
    return QStringLiteral(
               "Uso: %1 [opción]\n"
               "Abre la ventana de %1.\n"
               "\n"
               "Opciones:\n"
               "  -h, --help     muestra esta ayuda y termina\n"
               "  -v, --version  muestra el nombre y la versión del programa y termina\n"
               "\n"
               "Los números llevan punto decimal (1.5); una coma termina el número: 1,5 es 1.\n"
               "También acepta las opciones de Qt, como -platform o -style.\n"
               "Sin pantalla gráfica, ábralo en una virtual: xvfb-run %1\n")
        .arg(program);
}

// The parser's complaint in Spanish. Qt words it in English (its translations cannot be loaded
// before the application exists) and quotes the option it means: "Missing value after
// '-style'.", "Unexpected value after '--help'.".
QString whatIsWrong(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString dashes = unknown.front().size() == 1 ? "-" : "--";
        return QStringLiteral("opción desconocida: %1").arg(dashes + unknown.front());
    }
    const QString text = parser.errorText();
    const QString option = text.section('\'', 1, 1);
    if (text.startsWith("Missing value")) return QStringLiteral("falta el valor de %1").arg(option);
    if (text.startsWith("Unexpected value")) return QStringLiteral("%1 no lleva valor").arg(option);
    return QStringLiteral("opción mal escrita: %1").arg(option);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

QString whyNoDisplay(const QString& program) {
    return QStringLiteral(
               "%1: no hay pantalla en la que abrir la ventana (DISPLAY y WAYLAND_DISPLAY están "
               "vacías); ábralo desde una sesión gráfica o en una pantalla virtual: xvfb-run %1\n")
        .arg(program);
}

QString whyDisplayUnreachable(const QString& program) {
    // Another platform than X's failed to start (eglfs without a graphics device, say): the
    // X display, which may well work, is not the cause.
    if (const std::string& platform = chosenPlatform().name; !platform.empty() && platform != "xcb")
        return QStringLiteral(
                   "%1: no se puede abrir la ventana: la plataforma gráfica «%2» no ha podido "
                   "arrancar en este sistema\n")
            .arg(program, QString::fromStdString(platform));
    const std::string& display = chosenPlatform().xDisplay;
    const QString named =
        !display.empty() ? QStringLiteral("la pantalla «%1»").arg(QString::fromLocal8Bit(display))
                         : QStringLiteral("ninguna pantalla");
    return QStringLiteral(
               "%1: no se puede abrir la ventana: no hay conexión con %2; ábralo desde una sesión "
               "gráfica o en una pantalla virtual: xvfb-run %1\n")
        .arg(program, named);
}

// What the guard in force holds back; there is one at a time, around QApplication's start.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
QString guardedProgram;
std::vector<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The platform plugin could not start (the display named is not there, or refuses
        // the connection): Qt would abort and leave a core behind. What it said before is
        // in English and for developers; the user gets one line saying what to do.
        say(stderr, whyDisplayUnreachable(guardedProgram));
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.category != nullptr ? context.category : "default", text});
}

// The answer to what the arguments ask for (help, the version) or to a mistake in them;
// nothing when the program is to start. namedByOption says whether -platform or -display is
// among them, as Qt reads them.
std::optional<int> answerArguments(const QString& program, int argc, char** argv,
                                   bool& namedByOption) {
    QCommandLineParser parser;
    // "-platform" is one option, as Qt itself reads it, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("muestra esta ayuda"));
    const QCommandLineOption version({"v", "version"}, QStringLiteral("muestra la versión"));
    parser.addOptions({help, version});
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("valor"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments)) {
        say(stderr, QStringLiteral("%1: %2 (vea %1 --help)\n").arg(program, whatIsWrong(parser)));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        say(stderr, QStringLiteral("%1: no admite argumentos: %2 (vea %1 --help)\n")
                        .arg(program, parser.positionalArguments().front()));
        return 2;
    }
    if (parser.isSet(help)) return answer(program, usage(program));
    if (parser.isSet(version))
        return answer(program, QStringLiteral("%1 %2\n").arg(program, toQString(productVersion())));
    // As Qt reads them: -platform, and the X display of -display.
    namedByOption = !qtOptionValue(argc, argv, "platform").empty() ||
                    !qtOptionValue(argc, argv, "display").empty();
    return std::nullopt;
}

}  // namespace

std::optional<int> readCommandLine(std::string_view programName, int argc, char** argv) {
    const QString program = toQString(programName);
    bool namedByOption = false;
    // A program started with no arguments, as from its desktop entry, has nothing to parse;
    // setting up the parser's options is then work that no such start would use.
    if (argc > 1) {
        if (const std::optional<int> answered = answerArguments(program, argc, argv, namedByOption))
            return answered;
    }
    // Only the platform that Qt picks by itself needs a display named in the environment or by
    // -display; a platform chosen by option or variable (offscreen, say) may need none, and
    // platform_choice.cpp judges what it needs.
    if (!namedByOption && !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") &&
        !isSet("WAYLAND_DISPLAY")) {
        say(stderr, whyNoDisplay(program));
        return 1;
    }
    return std::nullopt;
}

DisplayFailureGuard::DisplayFailureGuard(std::string_view programName) : previous_(nullptr) {
    guardedProgram = toQString(programName);
    heldMessages.clear();
    previous_ = qInstallMessageHandler(&holdMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        previous_(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace frame
