// The main of every widget test: one application on the offscreen platform for all tests,
// with Qt's Spanish translation loaded as the programs load it.

#include <QApplication>
#include <gtest/gtest.h>

#include "frame/qt/startup/translation.hpp"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Qt's own texts in Spanish, as the programs load them at start.
    frame::installQtTranslation();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
