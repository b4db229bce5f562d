// The errors of the programs as the user meets them: a modal message box over the program's
// window, titled with the program's name, saying what happened; once it is closed the window
// is still open and the next ordinary entry gives its ordinary result.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "acopio/form1.hpp"
#include "cincoval/form1.hpp"
#include "form_driver.hpp"
#include "sumatoria/form1.hpp"

namespace {

using frame::testing::FormDriver;
using frame::testing::FormDriverBase;

struct Shown {
    QString title;
    QString text;
    bool overTheWindow = false;
};

// Presses the button with the real message box in place, reads the box and closes it.
Shown pressIntoTheMessageBox(FormDriverBase& driver, std::string_view button) {
    frame::setErrorReporter({});
    Shown shown;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        shown = {box->windowTitle(), box->text(), box->parentWidget() == &driver.window()};
        QTest::keyClick(box, Qt::Key_Escape);
    });
    driver.click(button);
    return shown;
}

TEST(MessageBox, CincovalOverflowOfTheSum) {
    FormDriver driver(cincoval::project);
    driver.type("EBvalor", "40000");
    const Shown shown = pressIntoTheMessageBox(driver, "Bsumador");
    EXPECT_EQ(shown.title, "cincoval");
    EXPECT_EQ(shown.text, "Desbordamiento: el resultado no cabe en la variable.");
    EXPECT_TRUE(shown.overTheWindow);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(driver.window().isVisible());

    driver.type("EBvalor", "10");
    driver.click("Bsumador");
    EXPECT_EQ(driver.form().suma, 10);
    EXPECT_EQ(driver.caption("LValor"), "Valor 3: ");
}

TEST(MessageBox, SumatoriaDivisionByZero) {
    FormDriver driver(sumatoria::project);
    for (auto [box, text] : {std::pair{"EBa", "1"}, std::pair{"EBb", "3"}, std::pair{"EBx", "0"}}) driver.type(box, text);
    const Shown shown = pressIntoTheMessageBox(driver, "Csuma");
    EXPECT_EQ(shown.title, "sumatoria");
    EXPECT_EQ(shown.text, "División por cero.");
    EXPECT_TRUE(shown.overTheWindow);
    EXPECT_EQ(driver.text("EBsuma"), "");
    EXPECT_TRUE(driver.window().isVisible());

    driver.type("EBx", "1");
    driver.click("Csuma");
    EXPECT_EQ(driver.text("EBsuma"), "14");
}

TEST(MessageBox, AcopioOverflowOfTheTotal) {
    FormDriver driver(acopio::project);
    driver.type("EBvalor", "1E+39");
    const Shown shown = pressIntoTheMessageBox(driver, "Bsuma");
    EXPECT_EQ(shown.title, "acopio");
    EXPECT_EQ(shown.text, "Desbordamiento de coma flotante: el resultado es demasiado grande.");
    EXPECT_TRUE(shown.overTheWindow);
    EXPECT_TRUE(driver.window().isVisible());

    driver.type("EBvalor", "0");
    driver.click("Bsuma");
    EXPECT_EQ(driver.caption("Lresultado"), "Suma = Infinito");
}

}  // namespace
