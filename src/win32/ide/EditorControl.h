// The editor's text control: every text operation the commands use goes
// through this class, so that a richer control can take the edit control's
// place without touching them. Offsets are 0-based characters of the whole
// text, whose lines are separated by CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ide/EditorText.h"
#include "ide/TextSearch.h"
#include "win32/host/WinApi.h"

namespace kv {

class EditorControl {
public:
    // Events of the control the editor window follows: a key released or a
    // mouse button pressed in the text, and the pop-up menu asked for at a
    // screen point (-1, -1 from the keyboard).
    struct Events {
        std::function<void()> CaretMoved;
        std::function<void(POINT)> ContextMenu;
    };

    EditorControl() = default;
    EditorControl(const EditorControl&) = delete;
    EditorControl& operator=(const EditorControl&) = delete;

    // A borderless multi-line text control (ui::TextEdit) filling the
    // parent, both scroll bars, no wrap, the selection kept visible.
    void Create(HWND parent, int id, Events events);
    HWND Handle() const { return control_; }

    // Kept until the text changes, like the lines: the searches read it often.
    const std::string& Text() const;
    // The text, moved out of the cache for a caller that keeps it (a debug
    // run hands it to the engine): a copy of megabytes is saved, and the
    // cache is read from the control again when next needed.
    std::string TakeText();
    // The text's lines, kept until the text changes.
    const std::vector<std::string>& Lines() const;
    // The lines, moved out of the cache for a caller that keeps them; the
    // cache is rebuilt when needed.
    std::vector<std::string> TakeLines();
    // The parent saw EN_CHANGE (which setting the whole text does not send).
    void TextChanged();
    // A number that changes with every change of the text, and that no other
    // text of this process has had: a debug run can tell that the lines it
    // handed to the engine are still the editor's.
    std::uint64_t Version() const { return version_; }
    // Replaces the whole text; the modified flag and the undo are reset.
    void SetText(const std::string& text);
    std::size_t Length() const;
    bool Modified() const;
    void SetModified(bool modified);

    TextSelection Selection() const;
    std::string SelectedText() const;
    void Select(std::size_t start, std::size_t length);
    void ScrollCaretIntoView();
    // Replaces the selection (undoably); the caret ends after the new text.
    void ReplaceSelection(const std::string& text);
    // Replaces a range as one undoable step whose undo brings back the
    // selection as it is now; the caret ends after the new text.
    void ReplaceRange(const TextEdit& edit);

    std::int32_t LineCount() const;
    std::int32_t LineOfOffset(std::size_t offset) const;
    std::size_t LineStart(std::int32_t line) const;
    // Without its line break; 0 for a line past the end.
    std::size_t LineLength(std::int32_t line) const;
    std::string Line(std::int32_t line) const;

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    // Paints each line in the colours of what a run does with it, or in one colour.
    void SetColouring(bool on);
    // The gutter of line numbers with a mark on BREAK lines, and its arrow on
    // the line a paused run executes next (-1 for none).
    void ShowGutter(bool shown);
    void SetPausedLine(std::int32_t index);
    bool CanUndo() const;
    void Undo();
    bool CanRedo() const;
    void Redo();
    void Cut();
    void Copy();
    // The clipboard's text with its line ends made CR LF.
    void Paste();
    void DeleteSelection();
    void SelectAll();

    void SetFont(HFONT font);
    void SetLeftMargin(int pixels);

private:
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);
    void SendGutter() const;

    HWND control_ = nullptr;
    Events events_;
    bool gutterShown_ = true;
    std::int32_t pausedLine_ = -1;
    mutable std::optional<std::vector<std::string>> lines_;
    mutable std::optional<std::string> text_;
    std::uint64_t version_ = 0;
};

}  // namespace kv
