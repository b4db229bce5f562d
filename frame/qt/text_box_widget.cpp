#include "frame/qt/text_box_widget.hpp"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>

#include "frame/forms/text_box_contents.hpp"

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

// The line edit asks its validator after every change, with the whole text: the characters a
// box leaves out are taken out here, and a text beyond the limit is refused, which undoes a
// typed or pasted edit whole. The line edit's own length limit sits one past the box's, so
// that its cut never makes a text fit.
class BoxContents final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        static const QString droppedCharacters = QString::fromUtf8(
            droppedFromTextBox.data(), static_cast<qsizetype>(droppedFromTextBox.size()));
        const auto dropped = [](QChar c) { return droppedCharacters.contains(c); };
        if (std::any_of(input.cbegin(), input.cend(), dropped)) {
            position -= static_cast<int>(std::count_if(
                input.cbegin(), input.cbegin() + std::clamp<qsizetype>(position, 0, input.size()),
                dropped));
            input.removeIf(dropped);
        }
        return input.size() > static_cast<qsizetype>(textBoxLimit) ? Invalid : Acceptable;
    }
};

}  // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent) : QLineEdit(parent) {
    setValidator(new BoxContents(this));
    setMaxLength(static_cast<int>(textBoxLimit) + 1);
    // textEdited comes first, for edits of the user's (typing, pasting, undo, redo); textChanged
    // follows it, and comes alone for a text set by the program.
    connect(this, &QLineEdit::textEdited, this, [this] { inEdit_ = true; });
    connect(this, &QLineEdit::textChanged, this, &TextBoxWidget::noteTextChanged);
    connect(this, &QLineEdit::selectionChanged, this, [this] { selected_ = selectionLength(); });
}

bool TextBoxWidget::setContents(const QString& text) {
    QString contents = text;
    int position = 0;
    if (validator()->validate(contents, position) == QValidator::Invalid) return false;
    setText(contents);
    return true;
}

bool TextBoxWidget::replaceRange(int start, int end, const QString& text) {
    const int size = static_cast<int>(this->text().size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, 0, size);
    if (end < start) std::swap(start, end);
    QString inserted = text;
    int position = 0;
    if (validator()->validate(inserted, position) == QValidator::Invalid ||
        size - (end - start) + inserted.size() > static_cast<qsizetype>(textBoxLimit))
        return false;
    if (end > start) {
        setSelection(start, end - start);
    } else {
        setCursorPosition(start);
    }
    insert(inserted);
    return true;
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
        // An edit over a selection records every selected character as removed, even those
        // it puts back unchanged, so what it removed is at least the selection.
        Change change = changeBetween(current_, text);
        change.removed = std::max(change.removed, selected_);
        change.inserted = text.size() - current_.size() + change.removed;
        recorded_ += undoSteps(change);
    }
    selected_ = selectionLength();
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
    selected_ = selectionLength();
    recorded_ = undoSteps(last);
}

}  // namespace frame
