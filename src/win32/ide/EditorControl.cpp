#include "win32/ide/EditorControl.h"

#include <commctrl.h>
#include <richedit.h>
#include <windowsx.h>

#include <algorithm>

#include "engine/ScriptText.h"
#include "ide/BreakLines.h"
#include "win32/host/ProcedureGuard.h"
#include "win32/ide/ScriptColours.h"
#include "win32/ui/TextEdit.h"

namespace kv {

void EditorControl::Create(HWND parent, int id, Events events) {
    events_ = std::move(events);
    // The system's edit control takes seconds to load or replace a text of
    // megabytes under Wine; ours costs the size of the edit.
    ui::RegisterTextEditClass();
    control_ = ::CreateWindowExA(
        0, ui::TextEditClass, "",
        WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
            ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN,
        0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        ::GetModuleHandleA(nullptr), nullptr);
    ::SetWindowSubclass(control_, Subclass, 1, reinterpret_cast<DWORD_PTR>(this));
    SetColouring(true);
    SendGutter();
}

void EditorControl::ShowGutter(bool shown) {
    gutterShown_ = shown;
    SendGutter();
}

void EditorControl::SetPausedLine(std::int32_t index) {
    if (index == pausedLine_) return;
    pausedLine_ = index;
    SendGutter();
}

void EditorControl::SendGutter() const {
    const ui::TextEditGutter gutter{IsBreakLine, pausedLine_};
    ::SendMessageA(control_, ui::TextEditSetGutter, 0, gutterShown_ ? reinterpret_cast<LPARAM>(&gutter) : 0);
}

void EditorControl::SetColouring(bool on) {
    const ui::TextEditColourer colourer = on ? ScriptColourer() : ui::TextEditColourer{};
    ::SendMessageA(control_, ui::TextEditSetColourer, 0, reinterpret_cast<LPARAM>(&colourer));
}

LRESULT CALLBACK EditorControl::Subclass(HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    return GuardedProcedure<LRESULT>(0, [&]() -> LRESULT {
        auto* self = reinterpret_cast<EditorControl*>(data);
        switch (message) {
            case WM_CONTEXTMENU:
                if (self->events_.ContextMenu)
                    self->events_.ContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            case WM_SETTEXT:
                self->TextChanged();
                break;
            case WM_NCDESTROY:
                ::RemoveWindowSubclass(window, Subclass, 1);
                break;
            default:
                break;
        }
        LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
        if (message == WM_KEYUP || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
            if (self->events_.CaretMoved) self->events_.CaretMoved();
        return result;
    });
}

void EditorControl::TextChanged() {
    // Shared by all EditorControl objects, which keeps versions from repeating between editors.
    // The first change gives 1; 0 is left for a control whose text was never set or changed.
    static std::uint64_t versions = 0;
    version_ = ++versions;
    lines_.reset();
    text_.reset();
}

const std::string& EditorControl::Text() const {
    // Every change resets it, as it does the lines.
    if (text_) return *text_;
    // One character more than the text, for the terminating zero that GetWindowTextA writes but
    // does not count: a text of 5 needs room for 6 and is cut back to 5.
    std::string text(Length() + 1, '\0');
    int copied = ::GetWindowTextA(control_, text.data(), static_cast<int>(text.size()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return *(text_ = std::move(text));
}

std::string EditorControl::TakeText() {
    // Fills the cache if it is empty, since the next line dereferences it. The version stays the
    // same because the control's text does.
    Text();
    std::string text = std::move(*text_);
    text_.reset();
    return text;
}

const std::vector<std::string>& EditorControl::Lines() const {
    // Every change resets them: EN_CHANGE for edits, WM_SETTEXT here.
    if (!lines_) lines_ = SplitScriptLines(Text());
    return *lines_;
}

// Only the line cache is emptied; a cached whole text stays and makes the next split cheaper.
std::vector<std::string> EditorControl::TakeLines() {
    Lines();
    std::vector<std::string> lines = std::move(*lines_);
    lines_.reset();
    return lines;
}

// The window text has to be set first: that sends WM_SETTEXT, whose handler drops both caches.
// Filled any earlier, they would be lost at once.
void EditorControl::SetText(const std::string& text) {
    ::SetWindowTextA(control_, text.c_str());
    // The lines of a loaded script are at hand: a debug run right after the
    // load need not read the whole text back from the control.
    lines_ = SplitScriptLines(text);
    text_ = text;
    ::SendMessageA(control_, EM_EMPTYUNDOBUFFER, 0, 0);
    SetModified(false);
}

std::size_t EditorControl::Length() const {
    return static_cast<std::size_t>(::GetWindowTextLengthA(control_));
}

bool EditorControl::Modified() const {
    return ::SendMessageA(control_, EM_GETMODIFY, 0, 0) != 0;
}

void EditorControl::SetModified(bool modified) {
    ::SendMessageA(control_, EM_SETMODIFY, modified, 0);
}

TextSelection EditorControl::Selection() const {
    DWORD start = 0, end = 0;
    ::SendMessageA(control_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    // The control reports two offsets, the caller gets a start and a length: 4 and 9 become {4,
    // 5}.
    return {start, end - start};
}

std::string EditorControl::SelectedText() const {
    TextSelection selection = Selection();
    if (selection.Length == 0) return {};
    return Text().substr(selection.Start, selection.Length);
}

void EditorControl::Select(std::size_t start, std::size_t length) {
    ::SendMessageA(control_, EM_SETSEL, start, start + length);
}

void EditorControl::ScrollCaretIntoView() { ::SendMessageA(control_, EM_SCROLLCARET, 0, 0); }

// TRUE in the message makes the replacement undoable. With nothing selected, the text is inserted
// at the caret.
void EditorControl::ReplaceSelection(const std::string& text) {
    TextChanged();
    ::SendMessageA(control_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void EditorControl::ReplaceRange(const TextEdit& edit) {
    TextChanged();
    const ui::TextEditRange range{edit.Start, edit.Length, edit.Replacement};
    ::SendMessageA(control_, ui::TextEditReplaceRange, reinterpret_cast<WPARAM>(&range), 0);
}

std::int32_t EditorControl::LineCount() const {
    return static_cast<std::int32_t>(::SendMessageA(control_, EM_GETLINECOUNT, 0, 0));
}

std::int32_t EditorControl::LineOfOffset(std::size_t offset) const {
    return static_cast<std::int32_t>(::SendMessageA(control_, EM_LINEFROMCHAR, offset, 0));
}

std::size_t EditorControl::LineStart(std::int32_t line) const {
    LRESULT start = ::SendMessageA(control_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    // EM_LINEINDEX answers -1 for a line past the end, which becomes the end of the text.
    return start < 0 ? Length() : static_cast<std::size_t>(start);
}

std::size_t EditorControl::LineLength(std::int32_t line) const {
    LRESULT start = ::SendMessageA(control_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    // A negative line is refused separately because EM_LINEINDEX takes -1 as the line with the
    // caret and would return a valid offset.
    if (line < 0 || start < 0) return 0;
    // EM_LINELENGTH expects a character offset within the line, not a line number.
    return static_cast<std::size_t>(::SendMessageA(control_, EM_LINELENGTH, start, 0));
}

std::string EditorControl::Line(std::int32_t line) const {
    // The control's own line, without a copy of the whole text.
    LRESULT start = ::SendMessageA(control_, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    if (line < 0 || start < 0) return {};
    auto length = static_cast<std::size_t>(::SendMessageA(control_, EM_LINELENGTH, start, 0));
    // EM_GETLINE takes the room in the buffer's first word.
    std::string text(std::max<std::size_t>(length, sizeof(WORD)), '\0');
    // The room is a 16-bit word, so a line above 65,535 characters is cut from the whole text
    // instead.
    if (length > 0xFFFF) return Text().substr(static_cast<std::size_t>(start), length);
    *reinterpret_cast<WORD*>(text.data()) = static_cast<WORD>(length);
    // Cuts the buffer to the characters copied: an empty line had 2 bytes of room for the word and
    // ends with 0.
    text.resize(static_cast<std::size_t>(
        ::SendMessageA(control_, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

bool EditorControl::ReadOnly() const {
    return ::SendMessageA(control_, ui::TextEditGetReadOnly, 0, 0) != 0;
}

void EditorControl::SetReadOnly(bool readOnly) {
    ::SendMessageA(control_, EM_SETREADONLY, readOnly, 0);
}

bool EditorControl::CanUndo() const { return ::SendMessageA(control_, EM_CANUNDO, 0, 0) != 0; }
void EditorControl::Undo() { TextChanged(); ::SendMessageA(control_, EM_UNDO, 0, 0); }
bool EditorControl::CanRedo() const { return ::SendMessageA(control_, EM_CANREDO, 0, 0) != 0; }
void EditorControl::Redo() { TextChanged(); ::SendMessageA(control_, EM_REDO, 0, 0); }
void EditorControl::Cut() { TextChanged(); ::SendMessageA(control_, WM_CUT, 0, 0); }
void EditorControl::Copy() { ::SendMessageA(control_, WM_COPY, 0, 0); }
void EditorControl::DeleteSelection() { TextChanged(); ::SendMessageA(control_, WM_CLEAR, 0, 0); }
void EditorControl::SelectAll() { Select(0, Length()); }

// The control makes the clipboard's line ends CR LF, so its lines stay the engine's.
void EditorControl::Paste() {
    TextChanged();
    ::SendMessageA(control_, WM_PASTE, 0, 0);
}

void EditorControl::SetFont(HFONT font) {
    ::SendMessageA(control_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void EditorControl::SetLeftMargin(int pixels) {
    ::SendMessageA(control_, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(pixels, 0));
}

}  // namespace kv
