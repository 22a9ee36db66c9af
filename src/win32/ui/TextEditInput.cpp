// TextEdit: the keys and the mouse.
#include <algorithm>

#include "ide/TextSearch.h"
#include "win32/ui/TextEditView.h"

namespace kv::ui {

namespace {

bool Down(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

}  // namespace

void TextEditView::MoveCaret(std::size_t offset, bool extend) {
    Select(extend ? anchor_ : offset, offset);
    ScrollCaretIntoView();
}

std::size_t TextEditView::WordStart(bool forward) const {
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

void TextEditView::KeyDown(WPARAM key) {
    const bool shift = Down(VK_SHIFT);
    const bool control = Down(VK_CONTROL);
    const std::int32_t line = buffer_.LineOfOffset(caret_);
    const bool hasSelection = anchor_ != caret_;
    // Up and Down aim at the column where the caret was before them.
    const auto vertical = [&](std::int32_t lines) {
        if (wantedX_ < 0) wantedX_ = ColumnX(line, caret_);
        const int wanted = wantedX_;
        const std::int32_t target = std::clamp(line + lines, 0, buffer_.LineCount() - 1);
        MoveCaret(target == line && lines < 0   ? 0
                  : target == line && lines > 0 ? buffer_.Length()
                                                : OffsetAt(target, wanted),
                  shift);
        wantedX_ = wanted;
    };
    switch (key) {
        case VK_LEFT:
            if (control)
                MoveCaret(WordStart(false), shift);
            else if (hasSelection && !shift)
                MoveCaret(SelectionStart(), false);
            else
                MoveCaret(StepLeft(caret_), shift);
            return;
        case VK_RIGHT:
            if (control)
                MoveCaret(WordStart(true), shift);
            else if (hasSelection && !shift)
                MoveCaret(SelectionEnd(), false);
            else
                MoveCaret(StepRight(caret_), shift);
            return;
        case VK_UP: vertical(-1); return;
        case VK_DOWN: vertical(1); return;
        case VK_PRIOR:
            ScrollTo(topLine_ - (VisibleLines() - 1), xOffset_);
            vertical(-(VisibleLines() - 1));
            return;
        case VK_NEXT:
            ScrollTo(topLine_ + (VisibleLines() - 1), xOffset_);
            vertical(VisibleLines() - 1);
            return;
        case VK_HOME: MoveCaret(control ? 0 : buffer_.LineStart(line), shift); return;
        case VK_END:
            MoveCaret(control ? buffer_.Length() : buffer_.LineStart(line) + buffer_.LineLength(line),
                      shift);
            return;
        case VK_DELETE:
            if (ReadOnly()) return;
            if (shift) {
                Cut();
            } else if (hasSelection) {
                Clear();
            } else {
                Replace(caret_, StepRight(caret_) - caret_, {}, TextHistory::Kind::Deleting);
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

void TextEditView::Char(WPARAM code) {
    const auto c = static_cast<unsigned char>(code);
    // The control keys of every edit control: Ctrl+A, C, V, X, Y, Z.
    switch (c) {
        case 0x01: Select(0, buffer_.Length()); return;
        case 0x03: Copy(); return;
        case 0x16: Paste(); return;
        case 0x18: Cut(); return;
        case 0x19: if (!ReadOnly()) Redo(); return;
        case 0x1A: if (!ReadOnly()) Undo(); return;
        default: break;
    }
    if (ReadOnly()) return;
    if (c == '\b') {
        if (anchor_ != caret_) {
            Clear();
        } else if (caret_ > 0) {
            const std::size_t start = StepLeft(caret_);
            Replace(start, caret_ - start, {}, TextHistory::Kind::Deleting);
            ScrollCaretIntoView();
        }
        return;
    }
    std::string typed;
    if (c == '\r')
        typed = "\r\n";
    else if (c == '\t' || c >= 0x20)
        typed = std::string(1, static_cast<char>(c));
    if (c == 0x7F || typed.empty()) return;
    ReplaceSelection(typed, TextHistory::Kind::Typing);
    ScrollCaretIntoView();
}

void TextEditView::MouseDown(POINT point, bool extend) {
    ::SetFocus(window_);
    MoveCaret(OffsetAtPoint(point), extend);
    wantedX_ = -1;
    dragging_ = true;
    ::SetCapture(window_);
    // Beyond the edges the drag scrolls on while the button is down.
    ::SetTimer(window_, 1, 50, nullptr);
}

void TextEditView::MouseMove(POINT point) {
    if (!dragging_) return;
    const std::size_t offset = OffsetAtPoint(point);
    if (offset != caret_) MoveCaret(offset, true);
}

void TextEditView::DoubleClick(POINT point) {
    // The word under the pointer, or the one character when there is none.
    const std::size_t offset = OffsetAtPoint(point);
    const std::int32_t line = buffer_.LineOfOffset(offset);
    const std::size_t lineStart = buffer_.LineStart(line);
    const std::size_t lineEnd = lineStart + buffer_.LineLength(line);
    std::size_t start = offset, end = offset;
    while (start > lineStart && IsWordCharacter(buffer_.At(start - 1))) --start;
    while (end < lineEnd && IsWordCharacter(buffer_.At(end))) ++end;
    if (start == end && end < lineEnd) ++end;
    Select(start, end);
    ScrollCaretIntoView();
    dragging_ = false;
}

void TextEditView::Wheel(int delta) {
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const int step = lines == WHEEL_PAGESCROLL ? VisibleLines() : static_cast<int>(lines);
    ScrollTo(topLine_ - delta * step / WHEEL_DELTA, xOffset_);
}

}  // namespace kv::ui
