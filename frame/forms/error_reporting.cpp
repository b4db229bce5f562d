#include "frame/forms/error_reporting.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace frame {

void showErrorMessage(const ReportedError& report) {
    const QPointer<QWidget> window = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.program),
                    QString::fromStdString(report.message), QMessageBox::Ok, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // The window takes the keyboard back itself once the box is gone, so that the focus
    // returns where it was even where no window manager hands it back.
    if (window && window->isVisible()) window->activateWindow();
}

}  // namespace frame
