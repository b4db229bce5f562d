/*
 * Turns one program's entry in a JSON file into a ProgramScenarios: it parses the whole file,
 * picks the entry by program name, then copies the title, controls, texts and scenarios. Controls
 * and scenarios keep the order of their arrays.
 */
#include "scenario_table.hpp"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

namespace e2e {
namespace {

// A value that is missing or not a string gives an empty text, not an error.
std::string text(const QJsonValue& value) { return value.toString().toStdString(); }

}  // namespace

ProgramScenarios loadScenarios(const std::string& path, const std::string& program) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isNull())
        throw std::runtime_error(path + ": " + error.errorString().toStdString());
    // A missing key leads to an empty object, so an unknown program and an empty entry both end in
    // the throw below.
    const QJsonObject entry = document["programs"][QString::fromStdString(program)].toObject();
    if (entry.isEmpty()) throw std::runtime_error(path + " has no program " + program);

    ProgramScenarios table{program, text(entry["title"]), {}, {}, {}};
    for (const QJsonValue control : entry["controls"].toArray())
        table.controls.push_back(
            {text(control["id"]), text(control["role"]), text(control["name"])});
    const QJsonObject texts = entry["texts"].toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it)
        table.texts[it.key().toStdString()] = text(it.value());
    for (const QJsonValue scenario : entry["scenarios"].toArray()) {
        // A scenario without a string in "only" is kept.
        if (scenario["only"].isString() && scenario["only"].toString() != QLatin1String("desktop"))
            continue;
        table.scenarios.push_back(
            {text(scenario["name"]), scenario["screenshot"].toBool(), scenario["steps"].toArray()});
    }
    return table;
}

}  // namespace e2e
