#include "frame/qt/platform_choice.hpp"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "frame/qt/platform_checks.hpp"

namespace frame {
namespace {

Platform chosen;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The value after the option on the command line (-name or --name, as Qt reads both).
std::string optionValue(int argc, char** argv, std::string_view name) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name) return argv[i + 1];
    }
    return {};
}

// What was asked for, and by whom: a list of names separated by semicolons, each with its
// arguments after a colon ("vnc:size=800x600;xcb").
struct Request {
    std::string list;
    std::string askedBy;  // empty for Qt's own default
};

Request requested(int argc, char** argv) {
    if (std::string list = optionValue(argc, argv, "platform"); !list.empty())
        return {list, "la opción -platform"};
    if (std::string list = environment("QT_QPA_PLATFORM"); !list.empty())
        return {list, "QT_QPA_PLATFORM"};
    const bool wayland =
        !environment("WAYLAND_DISPLAY").empty() || environment("XDG_SESSION_TYPE") == "wayland";
    return {wayland ? "wayland;xcb" : "xcb", ""};
}

std::vector<std::string> namesIn(const std::string& list) {
    std::vector<std::string> names;
    for (const QString& entry : QString::fromStdString(list).split(';', Qt::SkipEmptyParts))
        names.push_back(entry.section(':', 0, 0).trimmed().toLower().toStdString());
    return names;
}

// The folders Qt looks for platform plugins in, as it looks.
QStringList pluginFolders(int argc, char** argv) {
    QStringList folders;
    if (std::string path = optionValue(argc, argv, "platformpluginpath"); !path.empty())
        folders << QString::fromStdString(path);
    folders << QString::fromStdString(environment("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString& path :
         QString::fromStdString(environment("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts))
        folders << path + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    folders << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + "/platforms";
    return folders;
}

// The names the installed platform plugins answer to, read from each plugin's metadata
// without loading it.
std::vector<std::string> installedPlatforms(int argc, char** argv) {
    std::vector<std::string> names;
    for (const QString& folder : pluginFolders(argc, argv)) {
        if (folder.isEmpty()) continue;
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QPluginLoader plugin(dir.filePath(file));
            const QJsonObject data = plugin.metaData().value("MetaData").toObject();
            for (const QJsonValue key : data.value("Keys").toArray())
                names.push_back(key.toString().toLower().toStdString());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool isSocket(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

// Why the platform's display is not there, as its client library looks for it; nothing when
// it may be.
std::optional<std::string> missingDisplay(const Platform& platform) {
    if (platform.name == "xcb") {
        if (!platform.xDisplay.empty()) return std::nullopt;
        return "no hay pantalla X en la que abrirla (DISPLAY está vacía)";
    }
    if (!platform.name.starts_with("wayland") || !environment("WAYLAND_SOCKET").empty())
        return std::nullopt;
    std::string socket = environment("WAYLAND_DISPLAY");
    if (socket.empty()) socket = "wayland-0";
    if (!socket.starts_with('/')) {
        const std::string runtime = environment("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "no hay pantalla Wayland en la que abrirla (XDG_RUNTIME_DIR está vacía)";
        socket = runtime + "/" + socket;
    }
    if (isSocket(socket)) return std::nullopt;
    return "no hay pantalla Wayland en la que abrirla (no hay ninguna en «" + socket + "»)";
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::optional<int> choosePlatform(std::string_view programName, int argc, char** argv) {
    const Request request = requested(argc, argv);
    std::vector<std::string> names = namesIn(request.list);
    // Qt's default is installed with Qt; only a platform asked for by name may not be.
    if (!request.askedBy.empty()) {
        const std::vector<std::string> installed = installedPlatforms(argc, argv);
        std::erase_if(names, [&](const std::string& name) {
            return !std::binary_search(installed.begin(), installed.end(), name);
        });
        if (names.empty()) {
            sayLine(programName, "no se puede abrir la ventana: la plataforma gráfica «" +
                                     request.list + "» que pide " + request.askedBy +
                                     " no está instalada (las instaladas son " + joined(installed) +
                                     ")");
            return 1;
        }
    }
    std::string xDisplay = optionValue(argc, argv, "display");
    if (xDisplay.empty()) xDisplay = environment("DISPLAY");
    // Qt tries each in turn; the first whose display is there is the one it starts on.
    std::optional<std::string> firstReason;
    for (const std::string& name : names) {
        const Platform platform{name, xDisplay};
        const std::optional<std::string> reason = missingDisplay(platform);
        if (!reason) {
            chosen = platform;
            return std::nullopt;
        }
        if (!firstReason) firstReason = reason;
    }
    sayLine(programName, "no se puede abrir la ventana: " + *firstReason);
    return 1;
}

const Platform& chosenPlatform() { return chosen; }

}  // namespace frame
