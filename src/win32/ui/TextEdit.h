// A multi-line text control of our own for long texts, created by class name
// like the system's edit control and answering the edit control's messages
// (WM_SETTEXT, EM_SETSEL, EM_REPLACESEL, EM_LINEINDEX, EM_UNDO, ...) and the
// rich edit control's EM_REDO and EM_CANREDO, with EN_CHANGE and EN_UPDATE to
// its parent and its colours from the parent's WM_CTLCOLOREDIT
// (WM_CTLCOLORSTATIC while read-only). Its edits cost their own size, not the
// text's, and it paints only the lines in view. No wrap; lines end at CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "win32/host/WinApi.h"

namespace kv::ui {

inline constexpr char TextEditClass[] = "KvTextEdit";

// Nonzero while the control is read-only. EM_SETREADONLY keeps the state in
// the control, not in its ES_READONLY style bit: under Wine, changing a style
// repaints the scroll bars, which costs a debug step more than its line.
inline constexpr unsigned TextEditGetReadOnly = 0x0400 + 0x4B56;   // WM_USER + 'KV'

// Replaces Length characters at Start by Text as one undoable step, without
// selecting them first, so that its undo brings back the selection as it was
// before. wParam points to a TextEditRange; the caret ends after the new text.
struct TextEditRange {
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::string_view Text;
};
inline constexpr unsigned TextEditReplaceRange = TextEditGetReadOnly + 1;

// The text colour of Length characters from Start (0-based in the line); the
// characters outside every run keep the control's own colour.
struct TextEditColourRun {
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::uint32_t Colour = 0;   // a COLORREF
};
// Gives the runs of one line's text, in order and not overlapping. Asked only
// for the lines painted, so a change costs the lines it repaints.
using TextEditColourer = std::function<void(std::string_view line, std::vector<TextEditColourRun>& runs)>;
// lParam points to a TextEditColourer, which the control copies; nullptr
// (or an empty one) paints every line in the control's one colour. Repaints.
inline constexpr unsigned TextEditSetColourer = TextEditReplaceRange + 1;

// The gutter left of the text: line numbers, a mark on the lines Marked
// accepts and an arrow on ArrowLine (0-based; -1 for none). lParam points to
// a TextEditGutter, which the control copies; nullptr hides the gutter.
struct TextEditGutter {
    std::function<bool(std::string_view line)> Marked;
    std::int32_t ArrowLine = -1;
};
inline constexpr unsigned TextEditSetGutter = TextEditSetColourer + 1;

// Typed and pasted text comes as Unicode and is kept in the ANSI code page.
// Text holding a character the code page cannot hold is not taken: the
// parent gets WM_NOTIFY with this code, lParam pointing to a TextEditRefusal.
inline constexpr UINT TextEditRefused = 0x4B56;
struct TextEditRefusal {
    NMHDR Header;
    std::wstring_view Character;   // the first one the code page lacks
    bool Typed;                    // typed; otherwise pasted
};

// Registers the class for this module once; create it after this call.
void RegisterTextEditClass();

}  // namespace kv::ui
