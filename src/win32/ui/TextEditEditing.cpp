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
    // The format is checked first, so the clipboard is not opened when it has no text to give.
    // Windows offers CF_TEXT for Unicode text too, converting it.
    if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(owner)) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(::GlobalLock(data))) {
            // Copied while the memory is locked: the handle stays the clipboard's and must not be
            // used after CloseClipboard. The copy ends at the first zero byte.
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

// Puts the view back to the top left and forgets the x kept for Up and Down. Unlike Replace, it
// sends the parent neither EN_UPDATE nor EN_CHANGE.
void TextEditView::SetText(std::string_view text) {
    model_.SetText(text);
    topLine_ = 0;
    xOffset_ = 0;
    wantedX_ = -1;
    UpdateScrollBars();
    PlaceCaret();
    Invalidate();
}

void TextEditView::Replace(std::size_t start, std::size_t length, std::string_view text,
                           TextHistory::Kind kind, bool undoable) {
    // The first line and the line count must be read before the model changes, because Edited
    // compares them with the new text. A start past the end is looked up as the end.
    const TextBuffer& buffer = model_.Buffer();
    const std::int32_t firstLine = buffer.LineOfOffset(std::min(start, buffer.Length()));
    const std::int32_t linesBefore = buffer.LineCount();
    if (!model_.Replace(start, length, text, kind, undoable)) return;
    Edited(firstLine, linesBefore);
}

void TextEditView::ReplaceSelection(std::string_view text, TextHistory::Kind kind, bool undoable) {
    const std::size_t start = model_.SelectionStart();
    Replace(start, model_.SelectionEnd() - start, text, kind, undoable);
}

// GutterWidth() already sees the new line count, so it is compared with the width for the old one.
// Going from 99 to 100 lines adds a digit, which shifts the text of every line and repaints the
// whole window.
void TextEditView::Edited(std::int32_t firstLine, std::int32_t linesBefore) {
    const TextBuffer& buffer = model_.Buffer();
    wantedX_ = -1;
    // Only the lines from the edit down change, and those only when lines
    // came or went; all of them when the line numbers need another digit.
    if (GutterWidthFor(linesBefore) != GutterWidth())
        Invalidate();
    else if (buffer.LineCount() == linesBefore)
        InvalidateLines(firstLine, buffer.LineOfOffset(model_.Caret()));
    else
        InvalidateLines(firstLine, topLine_ + VisibleLines());
    Notify(EN_UPDATE);
    UpdateScrollBars();
    PlaceCaret();
    Notify(EN_CHANGE);
}

void TextEditView::Select(std::size_t anchor, std::size_t caret) {
    const TextBuffer& buffer = model_.Buffer();
    const std::int32_t oldFirst = buffer.LineOfOffset(model_.SelectionStart());
    const std::int32_t oldLast = buffer.LineOfOffset(model_.SelectionEnd());
    model_.Select(anchor, caret);
    InvalidateLines(oldFirst, oldLast);
    InvalidateLines(buffer.LineOfOffset(model_.SelectionStart()), buffer.LineOfOffset(model_.SelectionEnd()));
    PlaceCaret();
}

bool TextEditView::Undo() {
    if (!model_.Undo()) return false;
    HistoryMoved();
    return true;
}

bool TextEditView::Redo() {
    if (!model_.Redo()) return false;
    HistoryMoved();
    return true;
}

// No first changed line is known here, as it is in Edited, so the whole window is repainted.
void TextEditView::HistoryMoved() {
    wantedX_ = -1;
    Invalidate();
    Notify(EN_UPDATE);
    UpdateScrollBars();
    ScrollCaretIntoView();
    Notify(EN_CHANGE);
}

void TextEditView::Copy() const {
    const std::size_t start = model_.SelectionStart();
    const std::size_t length = model_.SelectionEnd() - start;
    if (length == 0 || !::OpenClipboard(window_)) return;
    const std::string text = model_.Buffer().Range(start, length);
    // One byte more than the text, for the zero that ends CF_TEXT. SetClipboardData wants movable
    // memory.
    GlobalMemoryHandle memory(::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    if (memory) {
        if (char* bytes = static_cast<char*>(::GlobalLock(memory.Get()))) {
            std::copy(text.c_str(), text.c_str() + text.size() + 1, bytes);
            ::GlobalUnlock(memory.Get());
            ::EmptyClipboard();
            // Once the clipboard has accepted the memory, the system owns it, so the handle must
            // give it up. After a failure it stays ours to free.
            if (::SetClipboardData(CF_TEXT, memory.Get())) memory.Release();
        }
    }
    ::CloseClipboard();
}

void TextEditView::Cut() {
    if (ReadOnly() || model_.SelectionStart() == model_.SelectionEnd()) return;
    Copy();
    Clear();
}

// Read-only is checked here because ReplaceSelection and Replace do not check it.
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

}  // namespace kv::ui
