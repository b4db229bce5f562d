#include "frame/forms/error_reporting.hpp"

#include <QApplication>
#include <QMessageBox>

namespace frame {
namespace {

ErrorReporter& installedReporter() {
    static ErrorReporter reporter;
    return reporter;
}

void showMessageBox(const ReportedError& report) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(report.program),
                    QString::fromStdString(report.message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void report(const ReportedError& error) {
    if (installedReporter()) {
        installedReporter()(error);
    } else {
        showMessageBox(error);
    }
}

}  // namespace

void setErrorReporter(ErrorReporter reporter) { installedReporter() = std::move(reporter); }

bool dispatch(std::string_view program, const std::function<void()>& handler) {
    const std::string name(program);
    try {
        handler();
        return true;
    } catch (const RuntimeError& error) {
        report({name, error.what(), error});
    } catch (const std::exception& error) {
        std::string message = "Error interno: ";
        message += error.what();
        report({name, message, std::nullopt});
    }
    return false;
}

}  // namespace frame
