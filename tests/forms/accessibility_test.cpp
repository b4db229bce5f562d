// What screen readers are told, read through Qt's accessibility interfaces as a client reads
// them: the window as a frame, the notice that speaks what a press showed, where the focus
// goes when a press disables its control, and Qt's own texts in Spanish.

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "form_driver.hpp"
#include "frame/qt/accessibility/announcer.hpp"
#include "test_window.hpp"

namespace {

using forms_test::TestWindow;
using frame::testing::FormDriver;

QAccessibleInterface* accessibleOf(QWidget& widget) {
    // Qt keeps ownership of the interface, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(&widget);
}

// The window's children with the notification role, as a client finds them.
std::vector<QAccessibleInterface*> notices(QWidget& window) {
    std::vector<QAccessibleInterface*> found;
    QAccessibleInterface* top = accessibleOf(window);
    // Looks at direct children only, and needs a window that has an accessible interface.
    for (int i = 0; i < top->childCount(); ++i)
        if (top->child(i)->role() == QAccessible::Notification) found.push_back(top->child(i));
    return found;
}

// What the window's notice said each time it appeared, which is when screen readers speak
// it, while the recorder lives.
class NoticeRecorder : public QObject {
public:
    // Build the recorder after the window has loaded and before the press: it hears only what is
    // shown from then on. Declared after the driver, it is also destroyed before it.
    explicit NoticeRecorder(QWidget& window) : notice_(window.findChild<frame::NoticeWidget*>()) {
        if (notice_ == nullptr) throw std::logic_error("the window has no notice");
        notice_->installEventFilter(this);
    }
    const std::vector<QString>& said() const { return said_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The name is read at the moment of the show, so a text given to the notice after it
        // appears would not be recorded. Returning false lets the event go on to the notice.
        if (event->type() == QEvent::Show) said_.push_back(notice_->accessibleName());
        return false;
    }

private:
    QPointer<frame::NoticeWidget> notice_;
    std::vector<QString> said_;
};

TEST(Accessibility, TheWindowIsAFrameNamedByItsCaption) {
    FormDriver driver(forms_test::withLoad);
    QAccessibleInterface* window = accessibleOf(driver.window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Ventana de prueba");
}

// One row of the table: the handler runs as the form's onFail when Bfalla is clicked, and
// everything it shows is expected in a single notice.
struct Press {
    const char* what;
    std::function<void(TestWindow&)> handler;
    std::vector<QString> said;  // one notice, or none
};

TEST(Accessibility, APressAnnouncesWhatItShowedOnceInTheOrderSet) {
    // The rows fix how the pieces are joined: "Valor 2: " and "123456792" read on as one phrase,
    // while "7", its blanks dropped, and "Suma = 150" are parted by a full stop and a space.
    const std::vector<Press> presses{
        {"a caption then a text",
         [](TestWindow& f) {
             f.label("Ldato").setCaption("Valor 2: ");
             f.textBox("EBdato").setText("123456792");
         },
         {"Valor 2: 123456792"}},
        {"a text then a caption, blanks dropped",
         [](TestWindow& f) {
             f.textBox("EBdato").setText("  7  ");
             f.label("Ldato").setCaption("Suma = 150");
         },
         {"7. Suma = 150"}},
        {"a label shown by the press",
         [](TestWindow& f) {
             // Shown first and captioned afterwards, the label must still give one notice, with
             // the caption it ends up with.
             f.label("Loculta").setVisible(true);
             f.label("Loculta").setCaption("Suma = 5");
         },
         {"Suma = 5"}},
        {"a hidden label is not heard",
         [](TestWindow& f) { f.label("Loculta").setCaption("oculto"); },
         {}},
        {"an empty text says nothing", [](TestWindow& f) { f.textBox("EBdato").setText(""); }, {}},
        {"nothing shown", [](TestWindow&) {}, {}},
        {"stopped by an error: the message box speaks",
         [](TestWindow& f) {
             // This caption is set before the error is raised, so the empty expectation shows that
             // a press cut short drops what it had gathered.
             f.label("Ldato").setCaption("a medias");
             frame::raiseOverflow();
         },
         {}},
    };
    for (const Press& press : presses) {
        // A fresh window for each row, so that texts and visibility left by one press cannot
        // affect the next.
        FormDriver driver(forms_test::withLoad);
        NoticeRecorder recorder(driver.window());
        driver.form().onFail = press.handler;
        driver.click("Bfalla");
        EXPECT_EQ(recorder.said(), press.said) << press.what;
        // The notice must not take the focus from the button pressed.
        EXPECT_EQ(driver.focused(), &driver.control("Bfalla")) << press.what;
    }
}

TEST(Accessibility, TheSameResultIsAnnouncedAgainAtEveryPress) {
    FormDriver driver(forms_test::withLoad);
    NoticeRecorder recorder(driver.window());
    driver.form().onFail = [](TestWindow& f) { f.textBox("EBdato").setText("42"); };
    driver.click("Bfalla");
    driver.click("Bfalla");
    // The second press writes "42" over "42", so the text does not change. A widget gets a show
    // event when it goes from hidden to shown, so two entries mean the notice was hidden in
    // between.
    EXPECT_EQ(recorder.said(), (std::vector<QString>{"42", "42"}));
    // One notice in the window, a notification to clients, saying the last thing said.
    const auto found = notices(driver.window());
    // Stops the test here if the count is wrong, since the lines below index the first notice.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->text(QAccessible::Name), "42");
    EXPECT_FALSE(found[0]->state().focusable);
}

TEST(Accessibility, LoadAnnouncesNothing) {
    FormDriver driver(forms_test::withLoad);
    EXPECT_TRUE(driver.window().findChild<frame::NoticeWidget*>()->isHidden());
    // The notice is hidden but still listed among the window's accessible children, with an empty
    // name.
    EXPECT_EQ(notices(driver.window())[0]->text(QAccessible::Name), "");
}

TEST(Accessibility, DisablingTheFocusedControlLeavesTheFocusInTheWindow) {
    FormDriver driver(forms_test::withLoad);
    driver.form().onFail = [](TestWindow& f) {
        // The focused button is disabled last, when the other two can no longer take the focus
        // from it.
        f.textBox("EBdato").setEnabled(false);
        f.commandButton("Bcuenta").setEnabled(false);
        f.commandButton("Bfalla").setEnabled(false);
    };
    driver.click("Bfalla");
    EXPECT_EQ(driver.focused(), &driver.window());
    EXPECT_TRUE(accessibleOf(driver.window())->state().focused);
    // Keys still reach the window.
    QTest::keyClick(driver.focused(), Qt::Key_Tab);
    // Tab finds no control to move to, so the focus stays on the window instead of being lost.
    EXPECT_EQ(driver.focused(), &driver.window());
}

TEST(Accessibility, DisablingAnotherControlLeavesTheFocusWhereItIs) {
    FormDriver driver(forms_test::withLoad);
    // The counterpart of the test above: Bfalla has the focus, and a control without it is
    // disabled.
    driver.form().onFail = [](TestWindow& f) { f.commandButton("Bcuenta").setEnabled(false); };
    driver.click("Bfalla");
    EXPECT_EQ(driver.focused(), &driver.control("Bfalla"));
}

TEST(Accessibility, ATextSetByAHandlerShowsItsBeginning) {
    FormDriver driver(forms_test::withLoad);
    driver.form().onFail = [](TestWindow& f) {
        f.textBox("EBdato").setText("2.6561398887587476E+93");
    };
    driver.click("Bfalla");
    auto& box = driver.control<QLineEdit>("EBdato");
    QAccessibleTextInterface* text = accessibleOf(box)->textInterface();
    // QLineEdit's own setText leaves the cursor at the end, which would scroll a long number to
    // its exponent and hide its first digits.
    EXPECT_EQ(text->cursorPosition(), 0);
    // The box is narrower than the text: its first digit is inside the box, its last is not.
    const QRect shown(box.mapToGlobal(QPoint(0, 0)), box.size());
    EXPECT_TRUE(shown.contains(text->characterRect(0).center()));
    // The text has 22 characters, so this is the one at index 21, the final 3 of the exponent.
    EXPECT_FALSE(shown.contains(text->characterRect(text->characterCount() - 1).center()));
}

TEST(Accessibility, QtsOwnTextsAreSpanish) {
    FormDriver driver(forms_test::withLoad);
    // The caller owns the menu Qt creates here; declared after the driver, it is deleted before
    // the box.
    std::unique_ptr<QMenu> menu(driver.control<QLineEdit>("EBdato").createStandardContextMenu());
    QStringList texts;
    // An action's text may carry its shortcut after a tab: "&Copiar\tCtrl+C" is compared as
    // "&Copiar". The ampersands, which mark the mnemonics, stay in.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(texts, (QStringList{"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar",
                                  "Seleccionar todo"}));
}

}  // namespace
