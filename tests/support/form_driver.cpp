#include "form_driver.hpp"

#include <QApplication>
#include <QTest>
#include <stdexcept>

namespace frame::testing {

FormDriverBase::FormDriverBase() : errors_(std::make_shared<std::vector<ReportedError>>()) {
    setErrorReporter([errors = errors_](const ReportedError& error) { errors->push_back(error); });
}

FormDriverBase::~FormDriverBase() { setErrorReporter({}); }

void FormDriverBase::waitUntilShown() const {
    QWidget& top = window();
    if (!QTest::qWaitForWindowExposed(&top)) throw std::runtime_error("window not exposed");
    top.activateWindow();
    QApplication::setActiveWindow(&top);
    if (!QTest::qWaitForWindowActive(&top)) throw std::runtime_error("window not active");
}

QWidget& FormDriverBase::control(std::string_view name) const {
    for (const ControlEntry& entry : form_->widgets().controls) {
        if (entry.name == name && entry.widget) return *entry.widget;
    }
    throw std::logic_error("no control named " + std::string(name));
}

void FormDriverBase::type(std::string_view box, const QString& text) const {
    auto& edit = control<QLineEdit>(box);
    edit.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

void FormDriverBase::paste(std::string_view box, const QString& text) const {
    auto& edit = control<QLineEdit>(box);
    edit.setFocus(Qt::TabFocusReason);
    edit.selectAll();
    edit.insert(text);
}

void FormDriverBase::click(std::string_view button) const {
    auto& pushButton = control<QPushButton>(button);
    QTest::mouseClick(&pushButton, Qt::LeftButton, Qt::NoModifier, pushButton.rect().center());
}

QString FormDriverBase::caption(std::string_view name) const {
    QWidget& widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(&widget)) return button->text();
    throw std::logic_error("control without a caption: " + std::string(name));
}

std::vector<std::string> FormDriverBase::focusWalk(Qt::Key key, int presses) const {
    std::vector<std::string> names;
    for (int press = 0; press < presses; ++press) {
        if (focused()) QTest::keyClick(focused(), key);
        names.push_back(focused() ? focused()->objectName().toStdString() : std::string());
    }
    return names;
}

QString FormDriverBase::text(std::string_view box) const { return control<QLineEdit>(box).text(); }

}  // namespace frame::testing
