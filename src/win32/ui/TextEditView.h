// The state and behaviour behind one TextEdit window; see TextEdit.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ide/TextEditModel.h"
#include "win32/ui/TextEdit.h"
#include "win32/host/WinApi.h"

namespace kv::ui {

class TextEditView {
public:
    explicit TextEditView(HWND window);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // TextEditWindow.cpp: the edit control's messages.
    LRESULT EditMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    // TextEditEditing.cpp: the text, the selection, undo and redo, the clipboard.
    void SetText(std::string_view text);
    // The one way the text changes: recorded for Undo when undoable, then
    // the caret after the new text, the view kept up and the parent told.
    void Replace(std::size_t start, std::size_t length, std::string_view text,
                 TextHistory::Kind kind, bool undoable = true);
    void ReplaceSelection(std::string_view text, TextHistory::Kind kind, bool undoable = true);
    void Select(std::size_t anchor, std::size_t caret);
    bool Undo();
    bool Redo();
    // After Undo or Redo: modified unless back at the saved text, the view kept up.
    void HistoryMoved();
    void Copy() const;
    void Cut();
    void Paste();
    void Clear();
    bool ReadOnly() const { return readOnly_; }
    void Notify(WORD code) const;

    // TextEditPaint.cpp: font metrics, painting, the caret and scrolling.
    void SetFont(HFONT font, bool redraw);
    void Paint();
    int ColumnX(std::int32_t line, std::size_t offset) const;
    std::size_t OffsetAt(std::int32_t line, int x) const;
    std::size_t OffsetAtPoint(POINT point) const;
    int VisibleLines() const;
    int TextWidth() const;
    void UpdateScrollBars();
    void ScrollTo(std::int32_t topLine, int xOffset);
    void ScrollCaretIntoView();
    void PlaceCaret();
    void Scroll(int bar, WORD code);
    void Invalidate() const { ::InvalidateRect(window_, nullptr, FALSE); }
    void InvalidateLines(std::int32_t first, std::int32_t last) const;

    // TextEditInput.cpp: keys and the mouse.
    void KeyDown(WPARAM key);
    void Char(WPARAM code);
    void MouseDown(POINT point, bool extend);
    void MouseMove(POINT point);
    void DoubleClick(POINT point);
    void Wheel(int delta);
    void MoveCaret(std::size_t offset, bool extend);
    // After an edit or Undo: the lines from firstLine down repainted, the
    // parent told, the caret shown.
    void Edited(std::int32_t firstLine, std::int32_t linesBefore);

    HWND window_;
    // The text, the caret and the selection, and the rules of moving in them.
    TextEditModel model_;
    bool readOnly_ = false;

    TextEditColourer colourer_;
    std::optional<TextEditGutter> gutter_;
    // TextEditPaint.cpp: the gutter's width, and where the text starts.
    int GutterWidth() const;
    // As wide as the number of a text of lineCount lines needs.
    int GutterWidthFor(std::int32_t lineCount) const;
    int TextLeft() const { return GutterWidth() + leftMargin_; }
    // The gutter's rows that meet painted.
    void PaintGutter(HDC dc, const RECT& client, const RECT& painted) const;
    std::vector<TextEditColourRun> colourRuns_;

    HFONT font_ = nullptr;
    int lineHeight_ = 16;
    int averageWidth_ = 8;
    int widths_[256] = {};
    int leftMargin_ = 0;
    int rightMargin_ = 0;
    std::int32_t topLine_ = 0;
    int xOffset_ = 0;
    // Up and Down keep the caret near this x, across short lines.
    int wantedX_ = -1;
    bool focused_ = false;
    bool dragging_ = false;
    // What the scroll bars were last given.
    struct ScrollState {
        int Max = -1;
        UINT Page = 0;
        int Position = -1;
        bool operator==(const ScrollState&) const = default;
    };
    ScrollState vertical_, horizontal_;
};

}  // namespace kv::ui
