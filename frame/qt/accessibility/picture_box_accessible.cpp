// The picture box as accessibility clients see it: a graphic named by its description's
// accessible name, whose printout is its text, read through the text interface line by line
// as screen readers read any text; its caret is the box's reading position. The text is
// read-only: there is no selection to make.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>

#include "frame/qt/accessibility/accessible_factory.hpp"
#include "frame/qt/picture_box_widget.hpp"

namespace frame {
namespace {

class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureBoxAccessible(PictureBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // A box that its description does not name goes by its control's name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->objectName();
        return QAccessibleWidget::text(kind);
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override {
        return printed().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(printed().size()); }
    int cursorPosition() const override { return box()->readingPosition(); }
    void setCursorPosition(int position) override { box()->setReadingPosition(position); }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // Where a character stands, in screen coordinates: its line at the line spacing, its place
    // in the line at the font's advances (the items of a line follow one another directly).
    QRect characterRect(int offset) const override {
        const QString& all = printed();
        if (offset < 0 || offset >= all.size()) return QRect();
        const qsizetype lineStart = startOfLine(all, offset);
        const int line = static_cast<int>(all.left(lineStart).count(u'\n'));
        const QFontMetricsF metrics(widget()->font());
        const qreal x = metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
        const QRectF box(x, line * metrics.lineSpacing(), metrics.horizontalAdvance(all[offset]),
                         metrics.height());
        return box.toAlignedRect().translated(widget()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QString& all = printed();
        const QFontMetricsF metrics(widget()->font());
        const QPoint local = widget()->mapFromGlobal(point);
        if (local.y() < 0 || local.x() < 0) return -1;
        int line = static_cast<int>(local.y() / metrics.lineSpacing());
        qsizetype start = 0;
        while (line-- > 0) {
            start = all.indexOf(u'\n', start);
            if (start < 0) return -1;
            ++start;
        }
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0) end = all.size();
        for (qsizetype i = start; i < end; ++i)
            if (metrics.horizontalAdvance(all.mid(start, i - start + 1)) > local.x())
                return static_cast<int>(i);
        return -1;
    }

    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    PictureBoxWidget* box() const { return static_cast<PictureBoxWidget*>(widget()); }
    const QString& printed() const { return box()->printedText(); }
};

}  // namespace

void installPictureBoxAccessibility() {
    installAccessibleFactory<PictureBoxWidget, PictureBoxAccessible>();
}

}  // namespace frame
