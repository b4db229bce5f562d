#pragma once
// The text box: a line edit that holds what every front end's box holds (one line within the
// limit, frame/forms/text_box_contents.hpp), whose undo history is bounded, and whose text an
// accessibility client can change only as a user could.
//
// A line edit keeps one undo step per character it inserts or removes, with no limit, so every
// select-all-and-paste of a full box (32,767 characters) adds about a megabyte that is never
// given back, even when the paste puts back the same text. The box counts the steps its edits
// put into the history, as the line edit records them; once that passes the budget, it starts
// the history afresh with the last edit alone in it, so Ctrl+Z still undoes the last edit (and
// every recent edit while the history is within its budget).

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

    // Sets the whole text, as the program does; a text that does not fit is refused whole and
    // the box keeps what it held. Returns whether the text went in.
    bool setContents(const QString& text);

    // Replaces the characters from start to end by text as one edit, like a paste there, with
    // both offsets held within the text; refused whole, as typing is, when the result does not
    // fit. Returns whether the edit went in.
    bool replaceRange(int start, int end, const QString& text);

    // Where the character at offset is drawn, in the box's coordinates; empty past the end.
    QRect characterRect(int offset) const;

private:
    void noteTextChanged(const QString& text);
    void restartHistory();

    QString beforeLastEdit_;  // the text before the last edit
    QString current_;         // the text after it
    qsizetype selected_ = 0;  // characters selected before the edit now under way
    qsizetype recorded_ = 0;
    bool inEdit_ = false;
    bool restartPending_ = false;
};

// Accessibility clients reach text boxes through an interface of the frame's own (Qt's is not
// public and cannot be extended), which refuses changes to a box that takes no typing: one
// disabled or read-only, or in a window that takes no input.
void installTextBoxAccessibility();

}  // namespace frame
