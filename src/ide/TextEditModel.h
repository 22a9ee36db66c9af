// The editor's text with its caret and selection, and the rules of moving
// and editing in it that need no window: a CR LF is one step, words as
// Ctrl+Left, Ctrl+Right and a double click see them, Home and End of a line,
// what Backspace, Delete and a typed key change. The text control is its view.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "ide/TextBuffer.h"
#include "ide/TextHistory.h"

namespace kv {

// A caret move by key; Word is Ctrl held, Extend is Shift held.
enum class CaretMove { Left, Right, LineHome, LineEnd, TextHome, TextEnd };

struct TextRange {
    std::size_t Start = 0;
    std::size_t End = 0;
    bool operator==(const TextRange&) const = default;
};

class TextEditModel {
public:
    // The clock tells the history the pauses between keys.
    explicit TextEditModel(TextHistory::Clock clock = std::chrono::steady_clock::now)
        : history_(std::move(clock)) {}

    const TextBuffer& Buffer() const { return buffer_; }
    TextHistory& History() { return history_; }
    const TextHistory& History() const { return history_; }

    std::size_t Anchor() const { return anchor_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t SelectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool HasSelection() const { return anchor_ != caret_; }
    bool Modified() const { return modified_; }
    // Unmodified means saved: Undo and Redo back to this text clear the flag again.
    void SetModified(bool modified);

    // A new text: no history, the caret at its start, unmodified (the text
    // Undo and Redo find unmodified again).
    void SetText(std::string_view text);
    // Both ends clipped to the text; the next edit starts an undo step of its own.
    void Select(std::size_t anchor, std::size_t caret);
    // Replaces length bytes at start (both clipped to the text) by text, the
    // caret after it; recorded for Undo when undoable, else the history is
    // dropped (its steps would no longer fit the text). False when nothing changed.
    bool Replace(std::size_t start, std::size_t length, std::string_view text, TextHistory::Kind kind,
                 bool undoable = true);
    bool ReplaceSelection(std::string_view text, TextHistory::Kind kind, bool undoable = true);
    // Takes back the last step; the selection comes back as it was before
    // it. False when there is nothing to undo.
    bool Undo();
    // Makes the last step taken back again, the caret after it. False when
    // there is nothing to redo.
    bool Redo();

    // The offset one character before or after offset (one past the end
    // counts as the end); a CR LF counts as one.
    std::size_t StepLeft(std::size_t offset) const;
    std::size_t StepRight(std::size_t offset) const;
    // Ctrl+Left and Ctrl+Right: the word start before or after the caret.
    std::size_t WordStart(bool forward) const;
    // A double click's selection: the word at offset, or the one character
    // there when it is none (nothing at the end of a line).
    TextRange WordAt(std::size_t offset) const;
    // Where a key puts the caret. Left and Right without Shift first collapse
    // a selection to its near end.
    std::size_t CaretTarget(CaretMove move, bool word, bool extend) const;
    // What Backspace (forward false) or Delete removes when nothing is selected.
    TextRange DeletedAtCaret(bool forward) const;
    // The text a typed character inserts (Enter a line break); nothing for
    // one that inserts nothing.
    static std::optional<std::string> TypedText(unsigned char character);
    // What Enter types: a line break and the blanks that start the line the
    // selection starts in, as far as the selection.
    std::string IndentedLineBreak() const;

private:
    TextBuffer buffer_;
    TextHistory history_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    bool modified_ = false;
};

}  // namespace kv
