#include "frame/qt/text_box_widget.hpp"

#include <QFontMetrics>
#include <QSignalBlocker>

#include <algorithm>

namespace frame {
namespace {

// Where two texts differ: the middle that an edit replaced, between what they share at their
// start and at their end.
struct Change {
    qsizetype start = 0;
    qsizetype removed = 0;   // characters of the old text replaced
    qsizetype inserted = 0;  // characters of the new text put in their place
};

Change changeBetween(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, before.size() - prefix - suffix, after.size() - prefix - suffix};
}

// Undo steps Qt records for an edit: one per character removed or inserted, and the steps
// that mark the edit's start and its selection.
qsizetype undoSteps(const Change& change) { return change.removed + change.inserted + 2; }

}  // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) {
    // textEdited comes first, for edits of the user's (typing, pasting, undo, redo); textChanged
    // follows it, and comes alone for a text set by the program.
    connect(this, &QLineEdit::textEdited, this, [this] { inEdit_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TextBoxWidget::noteTextChanged);
}

QRect TextBoxWidget::characterRect(int offset) const {
    const QString all = text();
    if (offset < 0 || offset >= all.size()) return {};
    // Measured from the caret, which the line edit places itself, scrolled as the box shows.
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(cursorPosition()));
    return {x, caret.top(), metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height()};
}

void TextBoxWidget::noteTextChanged(const QString& text) {
    const bool edited = std::exchange(inEdit_, false);
    if (!edited) {
        // A text set as a whole starts Qt's history afresh.
        recorded_ = 0;
    } else if (!isRedoAvailable()) {
        // Anything but an undo (which moves back through the history without adding to it).
        recorded_ += undoSteps(changeBetween(current_, text));
    }
    beforeLastEdit_ = current_;
    current_ = text;
    if (recorded_ > undoBudget && !restartPending_) {
        // After the edit has run its course, not from inside the line edit's own signal.
        restartPending_ = true;
        QMetaObject::invokeMethod(this, &TextBoxWidget::restartHistory, Qt::QueuedConnection);
    }
}

void TextBoxWidget::restartHistory() {
    restartPending_ = false;
    if (recorded_ <= undoBudget) return;  // a text set meanwhile has started it afresh
    const Change last = changeBetween(beforeLastEdit_, current_);
    const int cursor = cursorPosition();
    const QString after = current_;
    {
        // The same text throughout for everyone listening; only the history changes.
        const QSignalBlocker quiet(this);
        setText(beforeLastEdit_);
        setCursorPosition(static_cast<int>(last.start));
        if (last.removed > 0)
            setSelection(static_cast<int>(last.start), static_cast<int>(last.removed));
        insert(after.mid(last.start, last.inserted));
        setCursorPosition(cursor);
    }
    current_ = after;
    recorded_ = undoSteps(last);
}

}  // namespace frame
