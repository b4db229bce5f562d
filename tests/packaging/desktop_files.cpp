/*
 * Turns a desktop entry and a metainfo file into flat maps from key to text, so that a test can
 * look values up by name. Both readers report an unusable file by throwing through one helper that
 * puts the path before the reason. GLib's objects are held by smart pointers, which release them
 * on the throwing paths too.
 */
#include "desktop_files.hpp"

#include <glib.h>

#include <QFile>
#include <QXmlStreamReader>

#include <memory>
#include <set>
#include <stdexcept>

namespace packaging_test {
namespace {

struct GFreeDeleter {
    void operator()(void* pointer) const { g_free(pointer); }
};
using OwnedText = std::unique_ptr<char, GFreeDeleter>;

[[noreturn]] void fail(const QString& path, const std::string& why) {
    throw std::runtime_error(path.toStdString() + ": " + why);
}

}  // namespace

std::map<std::string, std::string> readDesktopEntry(const QString& path) {
    // Without the keep-translations flag GLib would drop the "Key[lang]" entries of languages
    // other than the current locale's.
    const std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> file(g_key_file_new(),
                                                                     &g_key_file_free);
    GError* error = nullptr;
    if (!g_key_file_load_from_file(file.get(), QFile::encodeName(path).constData(),
                                   G_KEY_FILE_KEEP_TRANSLATIONS, &error)) {
        // The message is copied before the error is freed, because fail() throws and nothing after
        // it would run.
        const std::string why = error->message;
        g_error_free(error);
        fail(path, why);
    }
    const char* group = G_KEY_FILE_DESKTOP_GROUP;
    const std::unique_ptr<char*, decltype(&g_strfreev)> keys(
        g_key_file_get_keys(file.get(), group, nullptr, nullptr), &g_strfreev);
    if (!keys) fail(path, "no [Desktop Entry] group");
    std::map<std::string, std::string> entry;
    for (char** key = keys.get(); *key; ++key) {
        const OwnedText value(g_key_file_get_string(file.get(), group, *key, nullptr));
        // GLib returns null for a value it cannot decode; such a key is left out of the map.
        if (value) entry[*key] = value.get();
    }
    return entry;
}

std::map<std::string, std::string> readMetainfo(const QString& path) {
    // Only elements that hold plain text belong here: readElementText() raises an error on a child
    // element, which would end the parse.
    static const std::set<QString> single = {
        "id",   "name",   "summary", "metadata_license", "project_license", "launchable",
        "icon", "binary", "image",   "caption",          "developer_name",  "category"};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path, "cannot be read");
    QXmlStreamReader xml(&file);
    std::map<std::string, std::string> texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (!single.count(name)) continue;
        // Attributes are taken first, since readElementText() moves the reader on to the end tag.
        const QString lang = xml.attributes().value("xml:lang").toString();
        const QString type = xml.attributes().value("type").toString();
        const std::string text = xml.readElementText().toStdString();
        // emplace() leaves an existing key alone, which is what makes the first occurrence count.
        texts.emplace((lang.isEmpty() ? name : name + "[" + lang + "]").toStdString(), text);
        if (!type.isEmpty()) texts.emplace((name + "(" + type + ")").toStdString(), text);
    }
    // atEnd() is also true after an error, so only this check tells malformed XML from a finished
    // document.
    if (xml.hasError()) fail(path, xml.errorString().toStdString());
    return texts;
}

}  // namespace packaging_test
