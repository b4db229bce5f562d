#pragma once
// The text box: a line edit whose undo history is bounded, and whose text an accessibility
// client can change only as a user could, by typing into it.
//
// A line edit keeps one undo step per character it inserts or removes, with no limit, so every
// select-all-and-paste of a full box (32,767 characters) adds about a megabyte that is never
// given back. The box counts what its edits put into the history; once that passes the budget,
// it starts the history afresh with the last edit alone in it, so Ctrl+Z still undoes the last
// edit (and every recent edit while the history is within its budget).

#include <QLineEdit>
#include <QRect>
#include <QString>

namespace frame {

class TextBoxWidget : public QLineEdit {
    Q_OBJECT

public:
    // Undo steps the history may hold before it starts afresh (Qt keeps 16 bytes a step): four
    // full boxes' worth, so that after replacing a full box by another (two boxes' worth) the
    // edits that follow can be undone together with it.
    static constexpr qsizetype undoBudget = 4 * 32768;

    explicit TextBoxWidget(QWidget* parent);

    // The undo steps recorded since the history last started afresh (an upper bound: Qt does
    // not show its own count).
    qsizetype recordedUndoSteps() const { return recorded_; }

    // Where the character at offset is drawn, in the box's coordinates; empty past the end.
    QRect characterRect(int offset) const;

private:
    void noteTextChanged(const QString& text);
    void restartHistory();

    QString beforeLastEdit_;  // the text before the last edit
    QString current_;         // the text after it
    qsizetype recorded_ = 0;
    bool inEdit_ = false;
    bool restartPending_ = false;
};

// Accessibility clients reach text boxes through an interface of the frame's own (Qt's is not
// public and cannot be extended), which refuses changes to a box that is disabled or read-only,
// as the box refuses typing then.
void installTextBoxAccessibility();

}  // namespace frame
