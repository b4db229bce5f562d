// contador through its real window: presses of Bcorre, read back from the text the picture box
// records, from its pixels and from what it tells accessibility clients.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTest>
#include <array>

#include "contador/form1.hpp"
#include "expected_printout.hpp"
#include "form_driver.hpp"
#include "frame/forms/kept_printout.hpp"
#include "frame/qt/picture_box_widget.hpp"
#include "frame/runtime/print_list.hpp"

namespace {

using frame::testing::FormDriver;
using Driver = FormDriver<contador::Form1>;
using contador_test::expectedPrintout;
using contador_test::printedLines;

// Takes a const driver but gives back a mutable widget, so tests can also set its palette, focus
// or reading position through it. It is the form's own widget, so a reference taken before a press
// shows what the press printed.
frame::PictureBoxWidget& box(const Driver& driver) {
    return driver.control<frame::PictureBoxWidget>("PicResultados");
}

void press(const Driver& driver, int times) {
    for (int i = 0; i < times; ++i) driver.click("Bcorre");
}

// The spacing stays fractional because positions are compared after as many as 22000 lines: half a
// pixel rounded off each line would add up to 11000 pixels there.
qreal lineSpacing(const frame::PictureBoxWidget& picture) {
    return QFontMetricsF(picture.font()).lineSpacing();
}

// Whether any pixel in the rows [top, bottom) of the box, in its own pixels, is not background.
bool hasInk(const frame::PictureBoxWidget& picture, qreal top, qreal bottom) {
    // The image is in device pixels while top and bottom are in the widget's own, hence the ratio:
    // at a ratio of 2, rows 13 to 26 are image rows 26 to 51.
    const QImage& image = picture.image();
    const qreal ratio = image.devicePixelRatio();
    const QRgb background = picture.palette().color(picture.backgroundRole()).rgb();
    // Top and bottom are cut to whole rows in the same way, so the bands of neighbouring lines
    // neither overlap nor leave a row out. The limit keeps pixel() inside the image when bottom is
    // the box's full height.
    const int last = std::min(image.height(), static_cast<int>(bottom * ratio));
    for (int y = static_cast<int>(top * ratio); y < last; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any difference from the background counts, so the pale edge pixels of antialiased
            // text are ink too.
            if (image.pixel(x, y) != background) return true;
        }
    }
    return false;
}

TEST(Contador, OpensAsDescribedWithAnEmptyBoxAndTheFocusInIt) {
    Driver driver(contador::project);
    const auto px = frame::twipsToPixels;
    EXPECT_EQ(driver.window().windowTitle(), "Form1");
    EXPECT_EQ(driver.window().size(), QSize(px(10500), px(7065)));
    EXPECT_EQ(driver.caption("Bcorre"), "Genera Valores");
    EXPECT_EQ(driver.control("Bcorre").geometry(), QRect(px(4200), px(5640), px(1455), px(495)));
    EXPECT_EQ(box(driver).geometry(), QRect(px(120), px(360), px(9855), px(4935)));
    EXPECT_EQ(driver.focused(), &box(driver));

    // An empty box has one empty line, the one the print position stands on, and not an empty
    // list.
    EXPECT_EQ(box(driver).lines(), QStringList{QString()});
    EXPECT_EQ(box(driver).printPosition(), QPointF(0, 0));
    EXPECT_FALSE(hasInk(box(driver), 0, box(driver).height()));
    // No font is stored anywhere: the box prints in the window's font, the 8 pt default.
    EXPECT_EQ(box(driver).font(), driver.window().font());
    // pointSizeF() is -1 for a font sized in pixels, so this also shows that the size is set in
    // points.
    EXPECT_EQ(box(driver).font().pointSizeF(), 8.0);
}

class Presses : public ::testing::TestWithParam<int> {};

TEST_P(Presses, EachPressAppendsTheSamePrintoutBelowTheLastOne) {
    const int presses = GetParam();
    Driver driver(contador::project);
    // Taken before the first press, since printing is what could make the box change its size.
    const QSize size = box(driver).size();
    press(driver, presses);

    QStringList expected;
    for (int i = 0; i < presses; ++i) expected += expectedPrintout();
    expected << QString();  // the line the print position stands on, still empty
    EXPECT_EQ(box(driver).lines(), expected);
    // Each press ends its last line, so x is back at 0, and y has gone down 22 lines a press: ten
    // presses stand at 220 line spacings, whether or not that is still inside the box.
    EXPECT_EQ(box(driver).printPosition(),
              QPointF(0, presses * printedLines * lineSpacing(box(driver))));
    EXPECT_EQ(box(driver).size(), size);  // AutoSize without a picture keeps the stored size
    EXPECT_TRUE(driver.errors().empty());
}

// Ten presses print 220 lines, all of which must still be kept; the test of a thousand presses
// covers the lines that are let go.
INSTANTIATE_TEST_SUITE_P(Contador, Presses, ::testing::Values(1, 2, 10),
                         [](const auto& info) { return "presses" + std::to_string(info.param); });

TEST(Contador, ThePrintoutReadsAsTheTextOfABoxNamedResultados) {
    Driver driver(contador::project);
    press(driver, 2);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box(driver));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Resultados");
    EXPECT_EQ(accessible->text(QAccessible::Description), "");
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), contador_test::printedText(2).size());
    EXPECT_EQ(text->text(0, text->characterCount()), contador_test::printedText(2));

    // Line by line, as a screen reader reads it: each line whole, with its end of line.
    const QStringList lines = expectedPrintout() + expectedPrintout();
    // Offset is the start of the current line in the whole text. The first line has two numbers of
    // 3 characters and eighteen of 4, 78 in all, so with its end of line it spans 0 to 79; the
    // second, twenty numbers of 5, spans 79 to 180.
    int offset = 0;
    for (const QString& line : lines) {
        // Both begin at -1, which no line can have, so a call that leaves them unset fails the
        // checks below.
        int start = -1, end = -1;
        // The question is asked one character into the line, so the answer has to reach back to
        // the line's start.
        EXPECT_EQ(text->textAtOffset(offset + 1, QAccessible::LineBoundary, &start, &end),
                  line + QLatin1Char('\n'));
        EXPECT_EQ(start, offset);
        offset += static_cast<int>(line.size()) + 1;
        // The end is exclusive: it is also the start of the next line.
        EXPECT_EQ(end, offset);
    }
}

TEST(Contador, TheArrowsMoveTheReadingPositionLineByLine) {
    Driver driver(contador::project);
    press(driver, 1);
    frame::PictureBoxWidget& picture = box(driver);
    picture.setFocus();
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&picture)->textInterface();
    const QStringList lines = expectedPrintout();
    const auto startOf = [&](int line) {
        int offset = 0;
        for (int i = 0; i < line; ++i) offset += static_cast<int>(lines[i].size()) + 1;
        return offset;
    };
    // The line is the one expected after the key, counted from 0.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int line;
    };
    const Key keys[] = {{Qt::Key_Up, Qt::NoModifier, 0},        {Qt::Key_Down, Qt::NoModifier, 1},
                        {Qt::Key_Down, Qt::NoModifier, 2},      {Qt::Key_Up, Qt::NoModifier, 1},
                        {Qt::Key_End, Qt::ControlModifier, 21}, {Qt::Key_Down, Qt::NoModifier, 21},
                        {Qt::Key_Home, Qt::ControlModifier, 0}};
    for (const Key& key : keys) {
        QTest::keyClick(&picture, key.key, key.modifiers);
        // The widget's own position and the caret that accessibility clients are told must agree
        // after each key.
        EXPECT_EQ(picture.readingPosition(), startOf(key.line)) << "line " << key.line;
        EXPECT_EQ(text->cursorPosition(), startOf(key.line));
    }
    EXPECT_EQ(picture.lines(), lines + QStringList{QString()});  // reading changes nothing
}

TEST(Contador, EachPressAnnouncesItsSumLine) {
    Driver driver(contador::project);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver.window());
    // Searches the window's children again at each call, so it reads the notice as it is now.
    auto notice = [&]() -> QString {
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::Notification)
                return window->child(i)->text(QAccessible::Name);
        // Differs from the empty text, so that a window without a notice cannot pass for one whose
        // notice is still blank.
        return "(no notice)";
    };
    EXPECT_EQ(notice(), "");
    press(driver, 1);
    // The notice has one blank before the number, while the printed line has two: the one that
    // ends the label and the one in the place of the sign. The sum is 5 * 80200.
    EXPECT_EQ(notice(), "suma = 401000");
}

TEST(Contador, APaletteChangeRedrawsThePrintoutOnTheNewBackground) {
    Driver driver(contador::project);
    press(driver, 1);
    QPalette dark = box(driver).palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    // No events are processed between this call and the reading of the image, so the redraw cannot
    // wait for a later paint event.
    box(driver).setPalette(dark);

    const QImage& image = box(driver).image();
    const qreal ratio = image.devicePixelRatio();
    const qreal spacing = lineSpacing(box(driver));
    // Below the printout the whole box is the new background; on its lines there is light
    // ink, the new text colour (antialiased), and nothing of the old white background.
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(30, 30, 30));
    bool newInk = false, oldBackground = false;
    for (int y = 0; y < static_cast<int>(printedLines * spacing * ratio); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The threshold lies between the background's lightness of 30 and the text's 240, so
            // strokes too thin to reach the full text colour still count.
            newInk = newInk || pixel.lightness() > 160;
            oldBackground = oldBackground || pixel == Qt::white;
        }
    }
    EXPECT_TRUE(newInk);
    EXPECT_FALSE(oldBackground);
    // hasInk takes the background from the palette, so this compares with the new colour.
    EXPECT_TRUE(hasInk(box(driver), 0, spacing));
}

TEST(Contador, ThePrintoutFitsTheBoxAtTheDefaultFont) {
    Driver driver(contador::project);
    press(driver, 1);
    const QFontMetrics metrics(box(driver).font());
    QString widestLine;
    int widest = 0;
    // The widest line depends on the font in use, so it is measured and not assumed; it is kept
    // with its width so that a failure can name both the line and the font.
    for (const QString& line : box(driver).lines()) {
        if (metrics.horizontalAdvance(line) > widest) {
            widest = metrics.horizontalAdvance(line);
            widestLine = line;
        }
    }
    // A line cut at the right edge hides its last values from the user.
    EXPECT_LT(widest, box(driver).width())
        << "widest line \"" << widestLine.toStdString() << "\" in "
        << QFontInfo(box(driver).font()).family().toStdString() << ", "
        << QFontInfo(box(driver).font()).pixelSize() << " px";
    EXPECT_LE(printedLines * metrics.lineSpacing(), box(driver).height());
}

TEST(Contador, EveryLineIsDrawnAndTheSecondPrintoutStartsBelowTheFirst) {
    Driver driver(contador::project);
    const qreal spacing = lineSpacing(box(driver));
    press(driver, 1);
    // Each line's band is checked alone, so a single line left undrawn fails under its own number,
    // counted from 1.
    for (int line = 0; line < printedLines; ++line)
        EXPECT_TRUE(hasInk(box(driver), line * spacing, (line + 1) * spacing))
            << "line " << line + 1;
    EXPECT_FALSE(hasInk(box(driver), printedLines * spacing, box(driver).height()));

    const QRect firstRows(0, 0, box(driver).width(), static_cast<int>(printedLines * spacing));
    // A copy of the pixels, which the drawing of the second press cannot change.
    const QImage first = box(driver).image().copy(firstRows);
    press(driver, 1);
    EXPECT_TRUE(hasInk(box(driver), printedLines * spacing, box(driver).height()));
    EXPECT_EQ(box(driver).image().copy(firstRows), first);  // the first printout stays
}

TEST(Contador, TheDrawingSurvivesHidingMinimisingAndResizingTheWindow) {
    Driver driver(contador::project);
    // A second window that is never pressed serves as the control: without it, two equally blank
    // pictures would pass every comparison below.
    Driver empty(contador::project);
    press(driver, 3);
    const QImage shown = box(driver).grab().toImage();
    ASSERT_NE(shown, box(empty).grab().toImage());

    QWidget& window = driver.window();
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(box(driver).grab().toImage(), shown);

    window.showMinimized();
    // The window system applies the new state in its own time, so the check is repeated until it
    // holds or times out. The same goes for the sizes below.
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    QTRY_VERIFY(!window.isMinimized());
    EXPECT_EQ(box(driver).grab().toImage(), shown);

    // The box must keep its size as well as its drawing: grab() takes the whole widget, so a box
    // resized with the window would give a different image.
    window.resize(400, 300);
    QTRY_COMPARE(window.size(), QSize(400, 300));
    window.resize(1000, 700);
    QTRY_COMPARE(window.size(), QSize(1000, 700));
    EXPECT_EQ(box(driver).grab().toImage(), shown);
}

// The stored codes are only viewed, so the array behind them must outlive the test parameters.
struct StoredList {
    const char* name;
    std::span<const std::uint16_t> stored;
    frame::ValueType type;
    frame::PrintSeparator after;
};

class PrintLists : public ::testing::TestWithParam<StoredList> {};

TEST_P(PrintLists, DecodeToTheirOneItem) {
    const StoredList& list = GetParam();
    const std::vector<frame::PrintItem> items = frame::decodePrintList(list.stored);
    // Compares whole lists, so an item too many fails as well as a wrong one.
    EXPECT_EQ(items, (std::vector<frame::PrintItem>{{list.type, list.after}}));
}

namespace lists = contador::printLists;
using frame::PrintSeparator;
using frame::ValueType;

// The statements store the codes that the program stored before they were written as
// statements, which its printout and its pages were made with.
using Stored = std::array<std::uint16_t, 2>;
// Checked while compiling, so a changed code stops the build. The comparison needs equal array
// types, which fixes the length at two as well.
static_assert(lists::number == Stored{1, 0x0043});
static_assert(lists::lineBreak == Stored{1, 0x0080});
static_assert(lists::closing == Stored{1, 0x0088});
static_assert(lists::sumLabel == Stored{1, 0x0048});
static_assert(lists::sum == Stored{1, 0x0083});

// A semicolon keeps the print position on the line, which is how twenty numbers share one and how
// the sum follows its label; the lists with EndOfLine finish it.
INSTANTIATE_TEST_SUITE_P(
    Contador, PrintLists,
    ::testing::Values(
        StoredList{"number", lists::number, ValueType::Long, PrintSeparator::Semicolon},
        StoredList{"lineBreak", lists::lineBreak, ValueType::Empty, PrintSeparator::EndOfLine},
        StoredList{"closing", lists::closing, ValueType::String, PrintSeparator::EndOfLine},
        StoredList{"sumLabel", lists::sumLabel, ValueType::String, PrintSeparator::Semicolon},
        StoredList{"sum", lists::sum, ValueType::Long, PrintSeparator::EndOfLine}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A thousand presses, as a person pressing for an afternoon: the box keeps the lines that show
// (the first press's) and the last of those printed below its edge, which end with whole
// presses; the text screen readers read is that kept printout, and the reading position stays
// on a line of it.
TEST(Contador, AThousandPressesKeepABoundedPrintout) {
    Driver driver(contador::project);
    press(driver, 5);
    // On a line below the edge that the presses to come let go of.
    box(driver).setReadingPosition(static_cast<int>(box(driver).printedText().size()));
    press(driver, 995);

    const QStringList lines = box(driver).lines();
    const QStringList one = expectedPrintout();
    // The lines are the 22 of the first printout, those kept below the edge and the empty last
    // one. Lines are let go in groups, so the number kept moves between this limit and the one
    // below.
    ASSERT_LE(lines.size(), one.size() + frame::keptLinesBelow + frame::linesLetGoTogether + 1);
    ASSERT_GE(lines.size(), one.size() + frame::keptLinesBelow + 1);
    EXPECT_EQ(lines.mid(0, one.size()), one);
    // Steps back over the empty last line and then 44 lines, which must be the last two printouts,
    // whole.
    EXPECT_EQ(lines.mid(lines.size() - 1 - 2 * one.size(), 2 * one.size()), one + one);
    EXPECT_EQ(lines.back(), QString());
    // The position counts all 22000 lines printed, including those let go.
    EXPECT_EQ(box(driver).printPosition(),
              QPointF(0, 1000 * printedLines * lineSpacing(box(driver))));

    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&box(driver))->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), box(driver).printedText());
    const int reading = text->cursorPosition();
    EXPECT_LE(reading, text->characterCount());
    // A position is its own line start only when it stands at the beginning of a line, so one left
    // in the middle of a line fails here.
    EXPECT_EQ(frame::startOfLine(box(driver).printedText(), reading), reading);
}

}  // namespace
