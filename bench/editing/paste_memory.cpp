// What 200 pastes of a full text box add to a program's peak resident memory: Ctrl+A, Ctrl+V
// of 32,767 characters into acopio's EBvalor through the frame, or into a plain QLineEdit with
// the argument bare; a different text each time, or with the second argument same, the text
// the box already holds, pasted over itself. Prints the growth in KiB, from the window shown
// with one full text in its box to the two hundredth paste.
//
//   paste_memory frame|bare [different|same]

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

QString fullText(int paste) { return QString(fullBox, QChar(u'0' + paste % 10)); }

void pasteOver(QLineEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool same = argc > 2 && std::strcmp(argv[2], "same") == 0;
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
    const auto text = [same](int paste) { return fullText(same ? 0 : paste); };
    pasteOver(*box, text(pastes));  // one text's worth, which any box holding it needs
    const long before = peakResidentKiB();
    for (int paste = 0; paste < pastes; ++paste) pasteOver(*box, text(paste));
    if (box->text() != text(pastes - 1)) return 1;
    std::printf("%ld\n", peakResidentKiB() - before);
    return 0;
}
