// What accessibility clients see of a text box: an editable text of the box's contents, named
// by its label, as Qt presents a line edit; changes from a client reach a box only while it is
// enabled and not read-only, as typing does.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include "frame/qt/accessible_factory.hpp"
#include "frame/qt/text_box_widget.hpp"

namespace frame {
namespace {

// Holds no text or state of its own: each query and change goes straight to the widget, so what a
// client reads is what the box holds at that moment. Changes of the contents first pass
// takesChanges(); moving the caret or the selection does not, so a read-only box can still be
// navigated.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Each interface is a separate base at its own address, and the result travels as void*,
        // so the cast to the exact base must happen here; returning plain this would give callers
        // a wrong pointer.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box().text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
        } else if (takesChanges()) {
            box().setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box().isReadOnly();
        state.readOnly = box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface: the box's contents, its caret and its selection.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, index 0; for another index, or with nothing
        // selected, both ends stay 0.
        if (index != 0 || !box().hasSelectedText()) return;
        *start = box().selectionStart();
        *end = box().selectionEnd();
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the one there.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box().deselect();
    }
    void setSelection(int index, int start, int end) override {
        // Clients give an end, the line edit wants a length: 2 to 5 becomes start 2, length 3.
        if (index == 0) box().setSelection(start, end - start);
    }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }
    QString text(int start, int end) const override { return box().text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(box().text().size()); }
    QRect characterRect(int offset) const override {
        const QRect inBox = box().characterRect(offset);
        // Returned before mapping, so that an offset without a character gives a null rectangle
        // and not an empty one somewhere on the screen.
        if (inBox.isNull()) return {};
        return {box().mapToGlobal(inBox.topLeft()), inBox.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // The line edit scrolls to keep its caret in view. Going to the end first and the start
        // last leaves the start visible when the range is wider than the box; the caret stays
        // there.
        box().setCursorPosition(end);
        box().setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // The editable text interface: refused while the box takes no typing.
    void deleteText(int start, int end) override {
        // text() returns a copy, so the edit is made on that copy and the whole text is then set
        // again.
        if (takesChanges()) box().setText(box().text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        if (!takesChanges()) return;
        box().setText(box().text().insert(offset, text));
        // Setting the text moves the caret to its end; this puts it behind the insertion, as
        // typing would: two characters inserted at 3 leave it at 5.
        box().setCursorPosition(offset + static_cast<int>(text.size()));
    }
    void replaceText(int start, int end, const QString& text) override {
        if (takesChanges()) box().setText(box().text().replace(start, end - start, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a TextBoxWidget.
    TextBoxWidget& box() const { return *static_cast<TextBoxWidget*>(widget()); }
    bool takesChanges() const { return box().isEnabled() && !box().isReadOnly(); }
};

}  // namespace

void installTextBoxAccessibility() { installAccessibleFactory<TextBoxWidget, TextBoxAccessible>(); }

}  // namespace frame
