// What accessibility clients see of a text box: an editable text of the box's contents, named
// by its label, as Qt presents a line edit. Changes from a client reach a box only while it
// takes typing, and go in as typing does: within the box's limit or not at all. A client's
// offsets may be anything; each is held within the text, so none makes the box pad its text
// with blanks up to it, or allocate that much.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <algorithm>

#include "frame/qt/accessibility/accessible_factory.hpp"
#include "frame/qt/command_button_widget.hpp"
#include "frame/qt/input_hold.hpp"
#include "frame/qt/text_box_widget.hpp"

namespace frame {
namespace {

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBoxWidget* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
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
            box().replaceRange(0, characterCount(), text);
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
        if (index != 0 || !box().hasSelectedText()) return;
        *start = box().selectionStart();
        *end = box().selectionEnd();
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box().deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        start = held(start);
        box().setSelection(start, held(end) - start);
    }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(held(position)); }
    QString text(int start, int end) const override {
        start = held(start);
        return box().text().mid(start, held(end) - start);
    }
    int characterCount() const override { return static_cast<int>(box().text().size()); }
    QRect characterRect(int offset) const override {
        const QRect inBox = box().characterRect(offset);
        if (inBox.isNull()) return {};
        return {box().mapToGlobal(inBox.topLeft()), inBox.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        box().setCursorPosition(held(end));
        box().setCursorPosition(held(start));
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // The editable text interface: refused while the box takes no typing.
    void deleteText(int start, int end) override {
        if (takesChanges()) box().replaceRange(start, end, {});
    }
    void insertText(int offset, const QString& text) override {
        if (takesChanges()) box().replaceRange(offset, offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (takesChanges()) box().replaceRange(start, end, text);
    }

private:
    TextBoxWidget& box() const { return *static_cast<TextBoxWidget*>(widget()); }
    bool takesChanges() const {
        clickPendingPresses();
        return takesInput(box()) && !box().isReadOnly();
    }
    // An offset of the client's, held within the text: 0 to its length.
    int held(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

}  // namespace

void installTextBoxAccessibility() { installAccessibleFactory<TextBoxWidget, TextBoxAccessible>(); }

}  // namespace frame
