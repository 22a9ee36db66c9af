#include "ide/TextEditModel.h"

#include <algorithm>

#include "ide/TextSearch.h"

namespace kv {

void TextEditModel::SetModified(bool modified) {
    modified_ = modified;
    if (!modified_) history_.MarkSaved();
}

void TextEditModel::SetText(std::string_view text) {
    buffer_.SetText(text);
    history_.Clear();
    history_.MarkSaved();
    modified_ = false;
    anchor_ = caret_ = 0;
}

void TextEditModel::Select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, buffer_.Length());
    caret_ = std::min(caret, buffer_.Length());
    history_.Seal();
}

bool TextEditModel::Replace(std::size_t start, std::size_t length, std::string_view text,
                            TextHistory::Kind kind, bool undoable) {
    start = std::min(start, buffer_.Length());
    length = std::min(length, buffer_.Length() - start);
    if (length == 0 && text.empty()) return false;
    if (undoable)
        history_.Record(start, buffer_.Range(start, length), std::string(text), kind, anchor_, caret_);
    else
        history_.Clear();
    buffer_.Replace(start, length, text);
    anchor_ = caret_ = start + text.size();
    modified_ = true;
    return true;
}

bool TextEditModel::ReplaceSelection(std::string_view text, TextHistory::Kind kind, bool undoable) {
    const std::size_t start = SelectionStart();
    return Replace(start, SelectionEnd() - start, text, kind, undoable);
}

bool TextEditModel::Undo() {
    if (!history_.CanUndo()) return false;
    // Reversed without a record of its own.
    const HistoryStep& step = history_.Undo();
    buffer_.Replace(step.Start, step.Inserted.size(), step.Removed);
    anchor_ = std::min(step.AnchorBefore, buffer_.Length());
    caret_ = std::min(step.CaretBefore, buffer_.Length());
    modified_ = !history_.AtSavedPoint();
    return true;
}

bool TextEditModel::Redo() {
    if (!history_.CanRedo()) return false;
    const HistoryStep& step = history_.Redo();
    buffer_.Replace(step.Start, step.Removed.size(), step.Inserted);
    anchor_ = caret_ = step.Start + step.Inserted.size();
    modified_ = !history_.AtSavedPoint();
    return true;
}

std::size_t TextEditModel::StepLeft(std::size_t offset) const {
    offset = std::min(offset, buffer_.Length());
    if (offset == 0) return 0;
    if (offset >= 2 && buffer_.At(offset - 1) == '\n' && buffer_.At(offset - 2) == '\r')
        return offset - 2;
    return offset - 1;
}

std::size_t TextEditModel::StepRight(std::size_t offset) const {
    if (offset >= buffer_.Length()) return buffer_.Length();
    if (offset + 1 < buffer_.Length() && buffer_.At(offset) == '\r' && buffer_.At(offset + 1) == '\n')
        return offset + 2;
    return offset + 1;
}

std::size_t TextEditModel::WordStart(bool forward) const {
    // The caret's line and its neighbours are enough, and a long text is not copied.
    const std::int32_t line = buffer_.LineOfOffset(caret_);
    const std::size_t from = buffer_.LineStart(line - 1);
    const std::size_t to = buffer_.LineStart(line + 2);
    const std::string around = buffer_.Range(from, to - from);
    const std::size_t at = caret_ - from;
    if (forward) return from + NextWordStart(around, at, true).value_or(around.size());
    // Backward from the character before the caret, so that a word start goes to the word before.
    return at == 0 ? from : from + NextWordStart(around, at - 1, false).value_or(0);
}

TextRange TextEditModel::WordAt(std::size_t offset) const {
    const std::int32_t line = buffer_.LineOfOffset(offset);
    const std::size_t lineStart = buffer_.LineStart(line);
    const std::size_t lineEnd = lineStart + buffer_.LineLength(line);
    std::size_t start = std::min(offset, lineEnd), end = start;
    while (start > lineStart && IsWordCharacter(buffer_.At(start - 1))) --start;
    while (end < lineEnd && IsWordCharacter(buffer_.At(end))) ++end;
    if (start == end && end < lineEnd) ++end;
    return {start, end};
}

std::size_t TextEditModel::CaretTarget(CaretMove move, bool word, bool extend) const {
    const std::int32_t line = buffer_.LineOfOffset(caret_);
    switch (move) {
        case CaretMove::Left:
            if (word) return WordStart(false);
            return HasSelection() && !extend ? SelectionStart() : StepLeft(caret_);
        case CaretMove::Right:
            if (word) return WordStart(true);
            return HasSelection() && !extend ? SelectionEnd() : StepRight(caret_);
        case CaretMove::LineHome: return buffer_.LineStart(line);
        case CaretMove::LineEnd: return buffer_.LineStart(line) + buffer_.LineLength(line);
        case CaretMove::TextHome: return 0;
        case CaretMove::TextEnd: return buffer_.Length();
    }
    return caret_;
}

TextRange TextEditModel::DeletedAtCaret(bool forward) const {
    if (forward) return {caret_, StepRight(caret_)};
    return {StepLeft(caret_), caret_};
}

std::string TextEditModel::IndentedLineBreak() const {
    const std::size_t start = SelectionStart();
    std::string text = "\r\n";
    for (std::size_t at = buffer_.LineStart(buffer_.LineOfOffset(start)); at < start; ++at) {
        const char c = buffer_.At(at);
        if (c != ' ' && c != '\t') break;
        text.push_back(c);
    }
    return text;
}

std::optional<std::string> TextEditModel::TypedText(unsigned char character) {
    if (character == '\r') return std::string("\r\n");
    if (character == 0x7F || (character < 0x20 && character != '\t')) return std::nullopt;
    return std::string(1, static_cast<char>(character));
}

}  // namespace kv
