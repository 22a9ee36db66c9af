// TextEdit: changing the text, the selection, Undo and Redo, and the clipboard.
#include <algorithm>
#include <optional>

#include "ide/ScriptFileText.h"
#include "win32/host/Handles.h"
#include "win32/ui/TextEditView.h"

namespace kv::ui {

namespace {

// The clipboard's text, nothing when it holds none or another program has it open.
std::optional<std::string> ClipboardText(HWND owner) {
    if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(owner)) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(::GlobalLock(data))) {
            text = std::string(bytes);
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

}  // namespace

void TextEditView::Notify(WORD code) const {
    ::SendMessageA(::GetParent(window_), WM_COMMAND,
                   MAKEWPARAM(::GetDlgCtrlID(window_), code), reinterpret_cast<LPARAM>(window_));
}

void TextEditView::SetText(std::string_view text) {
    buffer_.SetText(text);
    // A text set whole is the one Undo finds unmodified again.
    history_.Clear();
    history_.MarkSaved();
    modified_ = false;
    anchor_ = caret_ = 0;
    topLine_ = 0;
    xOffset_ = 0;
    wantedX_ = -1;
    UpdateScrollBars();
    PlaceCaret();
    Invalidate();
}

void TextEditView::Replace(std::size_t start, std::size_t length, std::string_view text,
                           TextHistory::Kind kind, bool undoable) {
    start = std::min(start, buffer_.Length());
    length = std::min(length, buffer_.Length() - start);
    if (length == 0 && text.empty()) return;
    const std::int32_t firstLine = buffer_.LineOfOffset(start);
    const std::int32_t linesBefore = buffer_.LineCount();
    if (undoable)
        history_.Record(start, buffer_.Range(start, length), std::string(text), kind, anchor_, caret_);
    else
        history_.Clear();   // the steps before would no longer fit the text
    buffer_.Replace(start, length, text);
    anchor_ = caret_ = start + text.size();
    wantedX_ = -1;
    modified_ = true;
    // Only the lines from the edit down change, and those only when lines came or went.
    if (buffer_.LineCount() == linesBefore)
        InvalidateLines(firstLine, buffer_.LineOfOffset(caret_));
    else
        InvalidateLines(firstLine, topLine_ + VisibleLines());
    Notify(EN_UPDATE);
    UpdateScrollBars();
    PlaceCaret();
    Notify(EN_CHANGE);
}

void TextEditView::ReplaceSelection(std::string_view text, TextHistory::Kind kind, bool undoable) {
    const std::size_t start = SelectionStart();
    const std::size_t length = SelectionEnd() - start;
    if (length == 0 && text.empty()) return;
    Replace(start, length, text, kind, undoable);
}

void TextEditView::Select(std::size_t anchor, std::size_t caret) {
    const std::int32_t oldFirst = buffer_.LineOfOffset(SelectionStart());
    const std::int32_t oldLast = buffer_.LineOfOffset(SelectionEnd());
    anchor_ = std::min(anchor, buffer_.Length());
    caret_ = std::min(caret, buffer_.Length());
    history_.Seal();
    InvalidateLines(oldFirst, oldLast);
    InvalidateLines(buffer_.LineOfOffset(SelectionStart()), buffer_.LineOfOffset(SelectionEnd()));
    PlaceCaret();
}

bool TextEditView::Undo() {
    if (!history_.CanUndo()) return false;
    // Reversed without a record of its own; the selection comes back as it was.
    const HistoryStep& step = history_.Undo();
    buffer_.Replace(step.Start, step.Inserted.size(), step.Removed);
    anchor_ = std::min(step.AnchorBefore, buffer_.Length());
    caret_ = std::min(step.CaretBefore, buffer_.Length());
    HistoryMoved();
    return true;
}

bool TextEditView::Redo() {
    if (!history_.CanRedo()) return false;
    const HistoryStep& step = history_.Redo();
    buffer_.Replace(step.Start, step.Removed.size(), step.Inserted);
    anchor_ = caret_ = step.Start + step.Inserted.size();
    HistoryMoved();
    return true;
}

void TextEditView::HistoryMoved() {
    modified_ = !history_.AtSavedPoint();
    wantedX_ = -1;
    Invalidate();
    Notify(EN_UPDATE);
    UpdateScrollBars();
    ScrollCaretIntoView();
    Notify(EN_CHANGE);
}

void TextEditView::Copy() const {
    const std::size_t start = SelectionStart();
    const std::size_t length = SelectionEnd() - start;
    if (length == 0 || !::OpenClipboard(window_)) return;
    const std::string text = buffer_.Range(start, length);
    GlobalMemoryHandle memory(::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    if (memory) {
        if (char* bytes = static_cast<char*>(::GlobalLock(memory.Get()))) {
            std::copy(text.c_str(), text.c_str() + text.size() + 1, bytes);
            ::GlobalUnlock(memory.Get());
            ::EmptyClipboard();
            if (::SetClipboardData(CF_TEXT, memory.Get())) memory.Release();
        }
    }
    ::CloseClipboard();
}

void TextEditView::Cut() {
    if (ReadOnly() || SelectionStart() == SelectionEnd()) return;
    Copy();
    Clear();
}

void TextEditView::Paste() {
    if (ReadOnly()) return;
    // Bare line feeds or returns would not be line breaks here.
    if (std::optional<std::string> text = ClipboardText(window_)) {
        ReplaceSelection(NormalizeLineEnds(*text), TextHistory::Kind::Other);
        ScrollCaretIntoView();
    }
}

void TextEditView::Clear() {
    if (ReadOnly()) return;
    ReplaceSelection({}, TextHistory::Kind::Other);
    ScrollCaretIntoView();
}

std::size_t TextEditView::StepLeft(std::size_t offset) const {
    if (offset == 0) return 0;
    if (offset >= 2 && buffer_.At(offset - 1) == '\n' && buffer_.At(offset - 2) == '\r')
        return offset - 2;
    return offset - 1;
}

std::size_t TextEditView::StepRight(std::size_t offset) const {
    if (offset >= buffer_.Length()) return buffer_.Length();
    if (offset + 1 < buffer_.Length() && buffer_.At(offset) == '\r' && buffer_.At(offset + 1) == '\n')
        return offset + 2;
    return offset + 1;
}

}  // namespace kv::ui
