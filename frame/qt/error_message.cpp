#include "frame/forms/error_reporting.hpp"
#include "frame/qt/front_end.hpp"
#include "frame/qt/held_close_request.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <algorithm>

namespace frame {
namespace {

// The window that the box stands over and that takes the keyboard back after it: the active
// one, or, when none is, the program's own. None is when the error closed the progress
// dialog of long work: Qt forgets the active window as it goes, and hears that the program's
// window has the keyboard again only once the display has said so, after the box opened.
QWidget* windowBeneath() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [](const QWidget* widget) {
        return widget->isVisible() && widget->windowType() == Qt::Window;
    });
    return found != windows.end() ? *found : nullptr;
}

}  // namespace

void QtFrontEnd::showErrorMessage(const ReportedError& report) {
    const QPointer<QWidget> window = windowBeneath();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.program),
                    QString::fromStdString(report.message), QMessageBox::Ok, window);
    // The button's word is the program's own, not Qt's: Qt's Spanish translation is only
    // recommended, and without it the box would say "OK".
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box.setWindowModality(Qt::ApplicationModal);
    HeldCloseRequest closeRequest(window);
    box.exec();
    // The user who asked the window to close meanwhile has it closed, without asking again.
    if (closeRequest.honour()) return;
    // The window takes the keyboard back itself once the box is gone, so that the focus
    // returns where it was even where no window manager hands it back.
    if (window && window->isVisible()) window->activateWindow();
}

}  // namespace frame
