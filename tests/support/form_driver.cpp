#include "form_driver.hpp"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "frame/qt/picture_box_widget.hpp"

namespace frame::testing {
namespace {

constexpr int mouseTimestampRestart = 1 << 30;

}  // namespace

FormDriverBase::FormDriverBase() : errors_(std::make_shared<std::vector<ReportedError>>()) {
    collectErrors();
}

FormDriverBase::~FormDriverBase() {
    setErrorReporter({});
    // The window goes with the Form; what Qt deferred goes now, so that windows do not pile up
    // over many tests or fuzz inputs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormDriverBase::collectErrors() {
    setErrorReporter([errors = errors_](const ReportedError& error) { errors->push_back(error); });
}

void FormDriverBase::waitUntilShown() const {
    QWidget& top = window();
    if (!QTest::qWaitForWindowExposed(&top)) throw std::runtime_error("window not exposed");
    top.activateWindow();
    QApplication::setActiveWindow(&top);
    if (!QTest::qWaitForWindowActive(&top)) throw std::runtime_error("window not active");
}

QWidget& FormDriverBase::control(std::string_view name) const {
    for (const ControlEntry& entry : controls()) {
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

void FormDriverBase::type(const std::vector<std::pair<std::string_view, QString>>& entries) const {
    for (const auto& [box, text] : entries) type(box, text);
}

void FormDriverBase::typeCharacters(std::string_view box, const QString& text) const {
    type(box, "");
    auto& edit = control<QLineEdit>(box);
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
}

void FormDriverBase::paste(std::string_view box, const QString& text) const {
    auto& edit = control<QLineEdit>(box);
    edit.setFocus(Qt::TabFocusReason);
    edit.selectAll();
    edit.insert(text);
}

void FormDriverBase::click(std::string_view button) const {
    auto& pushButton = control<QPushButton>(button);
    // QTest stamps each mouse event with an int that grows by the double-click interval at
    // every click, so some millions of clicks (a long fuzz run) would overflow it. Starting it
    // afresh long before keeps the stamps rising within any run of clicks a test makes.
    if (QTest::lastMouseTimestamp > mouseTimestampRestart) QTest::lastMouseTimestamp = 0;
    QTest::mouseClick(&pushButton, Qt::LeftButton, Qt::NoModifier, pushButton.rect().center());
}

MessageBoxShown FormDriverBase::clickIntoMessageBox(std::string_view button) {
    setErrorReporter({});
    MessageBoxShown shown;
    // The box is modal: the click returns only once it is closed, so it is read from inside.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const QList<QAbstractButton*> buttons = box->buttons();
        shown = {box->windowTitle(), box->text(),
                 buttons.size() == 1 ? buttons[0]->text() : QString(),
                 box->parentWidget() == &window()};
        QTest::keyClick(box, Qt::Key_Escape);
    });
    click(button);
    collectErrors();
    return shown;
}

QString FormDriverBase::caption(std::string_view name) const {
    QWidget& widget = control(name);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(&widget)) return button->text();
    throw std::logic_error("control without a caption: " + std::string(name));
}

QString FormDriverBase::text(std::string_view box) const { return control<QLineEdit>(box).text(); }

QString FormDriverBase::shown(std::string_view name) const {
    QWidget& widget = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
    if (auto* picture = qobject_cast<PictureBoxWidget*>(&widget)) return picture->printedText();
    return caption(name);
}

std::vector<std::string> FormDriverBase::focusWalk(Qt::Key key, int presses) const {
    std::vector<std::string> names;
    for (int press = 0; press < presses; ++press) {
        if (focused()) QTest::keyClick(focused(), key);
        names.push_back(focused() ? focused()->objectName().toStdString() : std::string());
    }
    return names;
}

}  // namespace frame::testing
