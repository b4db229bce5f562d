// Captions that their box cuts, from the table that the pages are held to as well
// (tests/scenarios/cut_captions.json): each case played in the program's real window, then the
// control read as a person reads it: what it draws (an ellipsis after the start of the whole
// caption where it is cut, the caption itself where it fits), its tooltip on hover and on the
// focus the case names, and its accessible name, whole either way.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <memory>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "frame/qt/caption_tips.hpp"
#include "programs.hpp"

namespace {

using frame::testing::FormDriverBase;

QJsonArray cases() {
    QFile file(QStringLiteral(CINCO_CUT_CAPTIONS_TABLE));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no table of cut captions");
    return QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("cases")].toArray();
}

void play(FormDriverBase& driver, const QJsonArray& steps) {
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        const QJsonArray pair = step.contains(QStringLiteral("type")) ? step[QStringLiteral("type")].toArray()
                                                                     : step[QStringLiteral("caption")].toArray();
        const std::string id = pair[0].toString().toStdString();
        if (step.contains(QStringLiteral("click"))) {
            driver.click(step[QStringLiteral("click")].toString().toStdString());
        } else if (step.contains(QStringLiteral("type"))) {
            driver.type(id, pair[1].toString());
        } else if (auto* label = qobject_cast<QLabel*>(&driver.control(id))) {
            label->setText(pair[1].toString());  // as a handler sets a caption
        } else {
            driver.control<QPushButton>(id).setText(pair[1].toString());
        }
    }
}

// The tooltip's text while it shows, once one shown before has gone.
QString tooltip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

void hideTooltip() {
    QToolTip::hideText();
    QElapsedTimer waited;
    waited.start();
    while (QToolTip::isVisible() && waited.elapsed() < 10000) QTest::qWait(20);
}

// Whether the widget draws what it would draw with text for its caption, which fits.
bool drawsAsItsCaption(QWidget& widget, const QString& text) {
    auto* label = qobject_cast<QLabel*>(&widget);
    auto* button = qobject_cast<QPushButton*>(&widget);
    const QString caption = label ? label->text() : button->text();
    const QImage drawn = widget.grab().toImage();
    label ? label->setText(text) : button->setText(text);
    const QImage plain = widget.grab().toImage();
    label ? label->setText(caption) : button->setText(caption);
    return drawn == plain;
}

class CutCaption : public ::testing::TestWithParam<int> {};

TEST_P(CutCaption, DrawsAnEllipsisWhereCutAndShowsWholeInItsTooltipAndName) {
    const QJsonObject c = cases()[GetParam()].toObject();
    SCOPED_TRACE(c[QStringLiteral("name")].toString().toStdString());
    auto driver = programs_test::byName(c[QStringLiteral("program")].toString().toStdString()).open();
    play(*driver, c[QStringLiteral("steps")].toArray());
    QWidget& widget = driver->control(c[QStringLiteral("control")].toString().toStdString());
    const QString whole = c[QStringLiteral("whole")].toString();
    const bool cut = c[QStringLiteral("cut")].toBool();
    EXPECT_EQ(frame::captionCut(widget), cut);
    const QString drawn = frame::drawnCaption(widget);
    if (cut) {
        ASSERT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
        EXPECT_GT(drawn.size(), 1);
        EXPECT_TRUE(whole.startsWith(drawn.chopped(1))) << drawn.toStdString();
    } else {
        EXPECT_EQ(drawn, whole);
    }
    EXPECT_TRUE(drawsAsItsCaption(widget, drawn));
    const QString wanted = cut ? whole : QString();
    hideTooltip();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&widget, &help);
    EXPECT_EQ(tooltip(), wanted) << "on hover";
    if (c.contains(QStringLiteral("focus"))) {
        hideTooltip();
        QWidget& focused = driver->control(c[QStringLiteral("focus")].toString().toStdString());
        QFocusEvent tabbedTo(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&focused, &tabbedTo);
        EXPECT_EQ(tooltip(), wanted) << "on focus";
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name), whole);
}

INSTANTIATE_TEST_SUITE_P(TheTable, CutCaption, ::testing::Range(0, int(cases().size())),
                         [](const auto& info) {
                             return cases()[info.param].toObject()[QStringLiteral("name")].toString().toStdString();
                         });

}  // namespace
