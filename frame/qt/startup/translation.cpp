/*
 * Reads a catalogue from Qt's own translations folder and installs it, once the application object
 * exists.
 */
#include "frame/qt/startup/translation.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace frame {

bool installQtTranslation() {
    // The application owns it as parent, because installTranslator takes no ownership.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace frame
