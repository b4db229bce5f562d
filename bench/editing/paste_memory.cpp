// What 200 pastes of a full text box add to a program's peak resident memory: Ctrl+A, Ctrl+V
// of 32,767 characters, a different text each time, into acopio's EBvalor through the frame,
// or into a plain QLineEdit with the bare argument. Prints the growth in KiB, from the window
// shown with one full text in its box to the two hundredth paste.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "acopio/form1.hpp"
#include "frame/qt/form_widgets.hpp"
#include "frame/forms/start.hpp"

namespace {

constexpr int pastes = 200;
constexpr int fullBox = 32767;

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

void pasteOver(QLineEdit& box, int paste) {
    QGuiApplication::clipboard()->setText(QString(fullBox, QChar(u'0' + paste % 10)));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    acopio::Form1 form;
    QLineEdit plain;
    QLineEdit* box = &plain;
    if (bare) {
        plain.show();
    } else {
        frame::openForm(form, acopio::project);
        box = form.widgets().window->findChild<QLineEdit*>("EBvalor");
    }
    if (box == nullptr || !QTest::qWaitForWindowExposed(box->window())) return 1;
    box->setFocus(Qt::OtherFocusReason);
    pasteOver(*box, pastes);  // one text's worth, which any box holding it needs
    const long before = peakResidentKiB();
    for (int paste = 0; paste < pastes; ++paste) pasteOver(*box, paste);
    if (box->text() != QString(fullBox, QChar(u'0' + (pastes - 1) % 10))) return 1;
    std::printf("%ld\n", peakResidentKiB() - before);
    return 0;
}
