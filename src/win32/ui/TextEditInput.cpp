// TextEdit: the keys and the mouse.
#include <algorithm>
#include <optional>
#include <string>

#include "win32/ui/TextEditView.h"

namespace kv::ui {

namespace {

// The high bit says the key is down; the low bit is the toggle state. GetKeyState answers for the
// moment of the message being handled, not for the present one.
bool Down(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

}  // namespace

// Extending keeps the anchor where it is; otherwise both ends go to offset and the selection is
// empty.
void TextEditView::MoveCaret(std::size_t offset, bool extend) {
    Select(extend ? model_.Anchor() : offset, offset);
    ScrollCaretIntoView();
}

void TextEditView::KeyDown(WPARAM key) {
    const bool shift = Down(VK_SHIFT);
    const bool control = Down(VK_CONTROL);
    const std::int32_t line = model_.Buffer().LineOfOffset(model_.Caret());
    // Up and Down aim at the column where the caret was before them.
    const auto vertical = [&](std::int32_t lines) {
        if (wantedX_ < 0) wantedX_ = ColumnX(line, model_.Caret());
        const int wanted = wantedX_;
        // Up on the first line and Down on the last leave target equal to line; the caret then
        // goes to the start or the end of the text.
        const std::int32_t target = std::clamp(line + lines, 0, model_.Buffer().LineCount() - 1);
        MoveCaret(target == line && lines < 0   ? 0
                  : target == line && lines > 0 ? model_.Buffer().Length()
                                                : OffsetAt(target, wanted),
                  shift);
        wantedX_ = wanted;
    };
    switch (key) {
        case VK_LEFT: MoveCaret(model_.CaretTarget(CaretMove::Left, control, shift), shift); return;
        case VK_RIGHT: MoveCaret(model_.CaretTarget(CaretMove::Right, control, shift), shift); return;
        case VK_UP: vertical(-1); return;
        case VK_DOWN: vertical(1); return;
        case VK_PRIOR:
            // A page is one line less than fits, so one line of the old view stays: 19 lines where
            // 20 fit. The view scrolls before the caret moves by the same number of lines, which
            // keeps the caret's row unless an end of the text is near.
            ScrollTo(topLine_ - (VisibleLines() - 1), xOffset_);
            vertical(-(VisibleLines() - 1));
            return;
        case VK_NEXT:
            ScrollTo(topLine_ + (VisibleLines() - 1), xOffset_);
            vertical(VisibleLines() - 1);
            return;
        case VK_HOME:
            MoveCaret(model_.CaretTarget(control ? CaretMove::TextHome : CaretMove::LineHome, false, shift),
                      shift);
            return;
        case VK_END:
            MoveCaret(model_.CaretTarget(control ? CaretMove::TextEnd : CaretMove::LineEnd, false, shift),
                      shift);
            return;
        case VK_DELETE:
            if (ReadOnly()) return;
            if (shift) {
                Cut();
            } else if (model_.HasSelection()) {
                Clear();
            } else {
                // The Deleting kind tells these one-key deletions apart in the history from Clear,
                // which records Other.
                const TextRange deleted = model_.DeletedAtCaret(true);
                Replace(deleted.Start, deleted.End - deleted.Start, {}, TextHistory::Kind::Deleting);
                ScrollCaretIntoView();
            }
            return;
        case VK_INSERT:
            if (shift) Paste();
            if (control) Copy();
            return;
        default: return;
    }
}

// Ctrl with a letter arrives as the letter's place in the alphabet, so Ctrl+Z is 26, or 0x1A. Cut
// and Paste check read-only themselves; Undo and Redo do not, so it is checked here.
void TextEditView::Char(WPARAM code) {
    const auto c = static_cast<unsigned char>(code);
    // The control keys of every edit control: Ctrl+A, C, V, X, Y, Z.
    switch (c) {
        case 0x01: Select(0, model_.Buffer().Length()); return;
        case 0x03: Copy(); return;
        case 0x16: Paste(); return;
        case 0x18: Cut(); return;
        case 0x19: if (!ReadOnly()) Redo(); return;
        case 0x1A: if (!ReadOnly()) Undo(); return;
        default: break;
    }
    // Selecting all and copying still work in a read-only control; everything below changes the
    // text.
    if (ReadOnly()) return;
    if (c == '\b') {
        if (model_.HasSelection()) {
            Clear();
        } else if (model_.Caret() > 0) {
            const TextRange deleted = model_.DeletedAtCaret(false);
            Replace(deleted.Start, deleted.End - deleted.Start, {}, TextHistory::Kind::Deleting);
            ScrollCaretIntoView();
        }
        return;
    }
    // Ctrl+Enter types a line feed, which breaks the line in an edit control too.
    if (c == '\r' || c == '\n') {
        ReplaceSelection(model_.IndentedLineBreak(), TextHistory::Kind::Typing);
        ScrollCaretIntoView();
        return;
    }
    if (std::optional<std::string> typed = TextEditModel::TypedText(c)) {
        ReplaceSelection(*typed, TextHistory::Kind::Typing);
        ScrollCaretIntoView();
    }
}

void TextEditView::MouseDown(POINT point, bool extend) {
    ::SetFocus(window_);
    MoveCaret(OffsetAtPoint(point), extend);
    // A click sets a new column, so the next Up or Down measures it afresh.
    wantedX_ = -1;
    dragging_ = true;
    ::SetCapture(window_);
    // Beyond the edges the drag scrolls on while the button is down.
    ::SetTimer(window_, 1, 50, nullptr);
}

void TextEditView::MouseMove(POINT point) {
    if (!dragging_) return;
    const std::size_t offset = OffsetAtPoint(point);
    // Moves within the same character change nothing, so they cause no repaint. The anchor stays
    // where the button went down.
    if (offset != model_.Caret()) MoveCaret(offset, true);
}

void TextEditView::DoubleClick(POINT point) {
    // The word under the pointer, or the one character when there is none.
    const TextRange word = model_.WordAt(OffsetAtPoint(point));
    Select(word.Start, word.End);
    ScrollCaretIntoView();
    // Ends the drag, so that moving the mouse afterwards does not reshape the word's selection.
    dragging_ = false;
}

void TextEditView::Wheel(int delta) {
    // The 3 stands if the system's setting cannot be read.
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // WHEEL_PAGESCROLL is a marker, not a count, and must be caught before the cast to int.
    const int step = lines == WHEEL_PAGESCROLL ? VisibleLines() : static_cast<int>(lines);
    // A positive delta turns away from the user and scrolls up. One notch of 120 at 3 lines takes
    // topLine_ from 10 to 7. Multiplying first lets a part of a notch count: 40 gives one line.
    ScrollTo(topLine_ - delta * step / WHEEL_DELTA, xOffset_);
}

}  // namespace kv::ui
