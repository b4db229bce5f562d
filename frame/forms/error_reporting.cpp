#include "frame/forms/error_reporting.hpp"

#include <QApplication>
#include <QMessageBox>

namespace frame {

void showErrorMessage(const ReportedError& report) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.program),
                    QString::fromStdString(report.message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace frame
