#include "frame/qt/startup/platform_choice.hpp"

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
#include <iterator>
#include <memory>
#include <vector>

#include "frame/qt/startup/platform_checks.hpp"

namespace frame {
namespace {

Platform chosen;
QPluginLoader* keptPlugin = nullptr;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// What was asked for, and by whom: a list of names separated by semicolons, each with its
// arguments after a colon ("vnc:size=800x600;xcb").
struct Request {
    std::string list;
    std::string askedBy;  // empty for Qt's own default
};

Request requested(int argc, char** argv) {
    if (std::string list = qtOptionValue(argc, argv, "platform"); !list.empty())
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
    if (std::string path = qtOptionValue(argc, argv, "platformpluginpath"); !path.empty())
        folders << QString::fromStdString(path);
    folders << QString::fromStdString(environment("QT_QPA_PLATFORM_PLUGIN_PATH"));
    for (const QString& path :
         QString::fromStdString(environment("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts))
        folders << path + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    folders << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + "/platforms";
    return folders;
}

// The names a plugin answers to, read from its metadata without loading it.
std::vector<std::string> pluginKeys(const QPluginLoader& plugin) {
    std::vector<std::string> keys;
    const QJsonObject data = plugin.metaData().value("MetaData").toObject();
    for (const QJsonValue key : data.value("Keys").toArray())
        keys.push_back(key.toString().toLower().toStdString());
    return keys;
}

// The names the installed platform plugins answer to.
std::vector<std::string> installedPlatforms(const QStringList& folders) {
    std::vector<std::string> names;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files))
            std::ranges::copy(pluginKeys(QPluginLoader(dir.filePath(file))),
                              std::back_inserter(names));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Whether the plugin file that Qt names after a platform (libqxcb.so for xcb) is there and
// answers to it. Reading that one file spares reading every plugin's, which cost a start-up
// about a millisecond and a half; a platform whose file is named otherwise ("wayland" lies in
// libqwayland-generic.so) is looked for among all of them.
bool ownPluginAnswers(const QStringList& folders, const std::string& name) {
    const bool plainName = !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (!plainName) return false;
    const QString file = QStringLiteral("libq%1.so").arg(QString::fromStdString(name));
    for (const QString& folder : folders) {
        if (folder.isEmpty() || !QFileInfo::exists(folder + '/' + file)) continue;
        auto plugin = std::make_unique<QPluginLoader>(folder + '/' + file);
        if (std::ranges::count(pluginKeys(*plugin), name) == 0) continue;
        // Kept for the process: Qt, looking the same file up as the application starts, then
        // finds its metadata read rather than reading it again.
        if (keptPlugin == nullptr) keptPlugin = plugin.release();
        return true;
    }
    return false;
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

std::string qtOptionValue(int argc, char** argv, std::string_view name) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.starts_with('-') && argument.substr(1) == name) value = argv[++i];
    }
    return value;
}

std::optional<int> choosePlatform(std::string_view programName, int argc, char** argv) {
    const Request request = requested(argc, argv);
    std::vector<std::string> names = namesIn(request.list);
    // Qt's default is installed with Qt; only a platform asked for by name may not be.
    if (!request.askedBy.empty()) {
        const QStringList folders = pluginFolders(argc, argv);
        std::optional<std::vector<std::string>> installed;  // read when first needed
        const auto allInstalled = [&]() -> const std::vector<std::string>& {
            if (!installed) installed = installedPlatforms(folders);
            return *installed;
        };
        const auto isInstalled = [&](const std::string& name) {
            return ownPluginAnswers(folders, name) ||
                   std::ranges::binary_search(allInstalled(), name);
        };
        std::erase_if(names, [&](const std::string& name) { return !isInstalled(name); });
        if (names.empty()) {
            sayLine(programName, "no se puede abrir la ventana: la plataforma gráfica «" +
                                     request.list + "» que pide " + request.askedBy +
                                     " no está instalada (las instaladas son " +
                                     joined(allInstalled()) + ")");
            return 1;
        }
    }
    std::string xDisplay = qtOptionValue(argc, argv, "display");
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
