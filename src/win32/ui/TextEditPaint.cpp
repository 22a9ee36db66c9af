// TextEdit: the font's metrics, painting the lines in view, the caret and scrolling.
#include <algorithm>
#include <string>
#include <vector>

#include "win32/host/Handles.h"
#include "win32/ui/TextEditView.h"

namespace kv::ui {

namespace {
// Tab stops every eight average characters, as in the system's edit control.
constexpr int TabColumns = 8;
// 65536 characters. A longer line is passed to neither the colourer nor the gutter's Marked.
constexpr std::size_t ColouredLineLimit = 1u << 16;

// The width of a character at x, a tab reaching to the next stop.
int AdvanceOf(const int* widths, int tabWidth, char c, int x) {
    // x counts from the start of the line, not from the window's edge. With stops every 64 pixels,
    // a tab at 70 is 58 wide and ends at 128; a tab exactly on a stop takes the full 64.
    if (c == '\t') return tabWidth - x % tabWidth;
    // char may be signed, and a character above 127 would then be a negative index.
    return widths[static_cast<unsigned char>(c)];
}

}  // namespace

// The metrics come first, because the caret, the scroll bars and the painting all work from them.
// Without a font the system font is measured, the same one Paint then draws with.
void TextEditView::SetFont(HFONT font, bool redraw) {
    font_ = font;
    WindowDC dc(window_);
    SelectedObject selected(dc.Get(), font ? font : ::GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc.Get(), &metrics);
    // At least 1, since other methods divide by the line height and take tab stops modulo the
    // average width.
    lineHeight_ = std::max<int>(1, metrics.tmHeight);
    averageWidth_ = std::max<int>(1, metrics.tmAveCharWidth);
    if (!::GetCharWidth32A(dc.Get(), 0, 255, widths_)) std::fill(std::begin(widths_), std::end(widths_), averageWidth_);
    // A caret's height is fixed when it is created, so a new font needs a new caret. PlaceCaret
    // below gives it its position.
    if (focused_) {
        ::DestroyCaret();
        ::CreateCaret(window_, nullptr, 1, lineHeight_);
        ::ShowCaret(window_);
    }
    UpdateScrollBars();
    PlaceCaret();
    if (redraw) Invalidate();
}

// The result is measured from the start of the line, without gutter or scrolling. It has to add up
// every character before offset, since a tab's width depends on where it starts. An offset beyond
// the line's text gives the x of its end.
int TextEditView::ColumnX(std::int32_t line, std::size_t offset) const {
    const int tabWidth = averageWidth_ * TabColumns;
    const std::size_t start = model_.Buffer().LineStart(line);
    const std::size_t end = std::min(offset, start + model_.Buffer().LineLength(line));
    int x = 0;
    for (std::size_t i = start; i < end; ++i) x += AdvanceOf(widths_, tabWidth, model_.Buffer().At(i), x);
    return x;
}

std::size_t TextEditView::OffsetAt(std::int32_t line, int x) const {
    const int tabWidth = averageWidth_ * TabColumns;
    const std::size_t start = model_.Buffer().LineStart(line);
    const std::size_t end = start + model_.Buffer().LineLength(line);
    int left = 0;
    for (std::size_t i = start; i < end; ++i) {
        const int width = AdvanceOf(widths_, tabWidth, model_.Buffer().At(i), left);
        // The nearer edge of the character wins: for one 8 wide starting at 16, x 19 gives the
        // offset before it and x 20 the one after. A negative x gives the line's start.
        if (x < left + width / 2) return i;
        left += width;
    }
    return end;
}

std::size_t TextEditView::OffsetAtPoint(POINT point) const {
    // Division rounds towards zero, so rows above the window are counted apart. At a line height
    // of 16, y -1 to -16 is row -1 and y -17 is row -2, which lets a drag above the window reach
    // earlier lines.
    const int row = point.y >= 0 ? point.y / lineHeight_ : -1 - (-point.y - 1) / lineHeight_;
    // A point below the last line counts as on it. std::clamp needs its bounds in order, so
    // LineCount has to be at least 1.
    const std::int32_t line = std::clamp(topLine_ + row, 0, model_.Buffer().LineCount() - 1);
    return OffsetAt(line, point.x - TextLeft() + xOffset_);
}

int TextEditView::VisibleLines() const {
    RECT client{};
    ::GetClientRect(window_, &client);
    // Only whole lines count: a height of 200 with lines of 16 gives 12. The minimum of 1 keeps
    // paging and scrolling working in a window lower than one line.
    return std::max<int>(1, client.bottom / lineHeight_);
}

int TextEditView::TextWidth() const {
    // An estimate from the character count, not a measurement, so wide letters or tabs can exceed
    // it; ScrollTo allows for that at the caret. The cap of 4194304 characters is applied before
    // multiplying, to keep the product within an int at ordinary font widths.
    return static_cast<int>(std::min<std::size_t>(model_.Buffer().LongestLine() + 1, 1u << 22)) * averageWidth_;
}

void TextEditView::UpdateScrollBars() {
    RECT client{};
    ::GetClientRect(window_, &client);
    const LONG style = ::GetWindowLongA(window_, GWL_STYLE);
    // Setting a bar repaints it: only a change is passed on.
    const auto set = [this](int bar, ScrollState& last, ScrollState now) {
        if (now == last) return;
        last = now;
        // SIF_DISABLENOSCROLL greys a bar that is not needed instead of hiding it, so the client
        // area keeps its size.
        SCROLLINFO info{sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, now.Max, now.Page, now.Position, 0};
        ::SetScrollInfo(window_, bar, &info, TRUE);
    };
    // A bar's last position is Max - Page + 1, which agrees with the limit in ScrollTo: 100 lines
    // with 20 in view give 99 - 20 + 1 = 80.
    if (style & WS_VSCROLL)
        set(SB_VERT, vertical_,
            {model_.Buffer().LineCount() - 1, static_cast<UINT>(VisibleLines()), topLine_});
    if (style & WS_HSCROLL)
        set(SB_HORZ, horizontal_,
            {TextWidth() + TextLeft() + rightMargin_ - 1,
             static_cast<UINT>(std::max<LONG>(0, client.right)), xOffset_});
}

void TextEditView::ScrollTo(std::int32_t topLine, int xOffset) {
    RECT client{};
    ::GetClientRect(window_, &client);
    const int area = client.right - TextLeft() - rightMargin_;
    // The caret's line may be wider than TextWidth estimates. Its real x widens the range, so that
    // the view can still follow the caret there.
    const int caretRight = ColumnX(model_.Buffer().LineOfOffset(model_.Caret()), model_.Caret()) + averageWidth_;
    const int widest = std::max(TextWidth(), caretRight);
    topLine = std::clamp(topLine, 0, std::max(0, model_.Buffer().LineCount() - VisibleLines()));
    xOffset = std::clamp(xOffset, 0, std::max(0, widest - area));
    if (topLine == topLine_ && xOffset == xOffset_) return;
    // Both are stored before the calls below, which read them.
    topLine_ = topLine;
    xOffset_ = xOffset;
    Invalidate();
    UpdateScrollBars();
    PlaceCaret();
}

void TextEditView::ScrollCaretIntoView() {
    RECT client{};
    ::GetClientRect(window_, &client);
    const std::int32_t line = model_.Buffer().LineOfOffset(model_.Caret());
    const int visible = VisibleLines();
    std::int32_t top = topLine_;
    if (line < top) top = line;
    if (line >= top + visible) top = line - visible + 1;
    const int area = std::max(1, static_cast<int>(client.right) - TextLeft() - rightMargin_);
    const int x = ColumnX(line, model_.Caret());
    int left = xOffset_;
    // Jump a quarter of the width past the caret, so typing on does not scroll at every key.
    if (x < left) left = std::max(0, x - area / 4);
    // With an area of 400, no scrolling yet and the caret at 450, left becomes 150 and the caret
    // shows at 300, a quarter short of the edge.
    if (x >= left + area) left = x - area + area / 4;
    ScrollTo(top, left);
    // ScrollTo returns early when the view stays put, but the caret may have moved within it.
    PlaceCaret();
}

void TextEditView::PlaceCaret() {
    // The windows of a thread share one caret, so without the focus it is not ours to move.
    if (!focused_) return;
    const std::int32_t line = model_.Buffer().LineOfOffset(model_.Caret());
    const int y = (line - topLine_) * lineHeight_;
    const int x = TextLeft() + ColumnX(line, model_.Caret()) - xOffset_;
    RECT client{};
    ::GetClientRect(window_, &client);
    // Out of view, the caret waits beyond the edge.
    const bool shown = line >= topLine_ && y < client.bottom && x >= TextLeft() - 1 &&
                       x <= client.right - rightMargin_;
    if (shown)
        ::SetCaretPos(x, y);
    else
        ::SetCaretPos(-1000, -1000);
}

void TextEditView::Scroll(int bar, WORD code) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(window_, bar, &info);
    const bool vertical = bar == SB_VERT;
    const int step = vertical ? 1 : averageWidth_;
    // A vertical page leaves one line of the old view, as Page Up and Page Down do.
    const int page = vertical ? std::max(1, VisibleLines() - 1) : static_cast<int>(info.nPage);
    int position = vertical ? topLine_ : xOffset_;
    switch (code) {
        case SB_LINEUP: position -= step; break;
        case SB_LINEDOWN: position += step; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        case SB_TOP: position = 0; break;
        // nMax lies beyond the last position the view can take; ScrollTo brings it into range.
        case SB_BOTTOM: position = info.nMax; break;
        default: return;
    }
    if (vertical)
        ScrollTo(position, xOffset_);
    else
        ScrollTo(topLine_, position);
}

void TextEditView::InvalidateLines(std::int32_t first, std::int32_t last) const {
    RECT client{};
    ::GetClientRect(window_, &client);
    first = std::max(first, topLine_);
    // Nothing to do when the lines end above the view or start below it. The row at topLine_ +
    // VisibleLines() still counts, since part of it may show at the bottom.
    if (last < first || first > topLine_ + VisibleLines()) return;
    RECT rows{0, (first - topLine_) * lineHeight_, client.right,
              std::min<LONG>(client.bottom, (last - topLine_ + 1) * lineHeight_)};
    ::InvalidateRect(window_, &rows, FALSE);
}

int TextEditView::GutterWidth() const { return GutterWidthFor(model_.Buffer().LineCount()); }

int TextEditView::GutterWidthFor(std::int32_t lineCount) const {
    if (!gutter_) return 0;
    int digits = 1;
    for (std::int32_t count = lineCount; count >= 10; count /= 10) ++digits;
    return digits * widths_['0'] + lineHeight_ + averageWidth_;
}

void TextEditView::PaintGutter(HDC dc, const RECT& client, const RECT& painted) const {
    if (!gutter_) return;
    const int width = GutterWidth();
    if (painted.left >= width) return;
    RECT area{0, painted.top, width, painted.bottom};
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    const int numbersRight = width - lineHeight_ - averageWidth_ / 2;
    BrushHandle markBrush(::CreateSolidBrush(RGB(200, 0, 0)));
    BrushHandle arrowBrush(::CreateSolidBrush(RGB(255, 210, 0)));
    // Rows are placed and skipped as in Paint's loop, so each number stands beside its line.
    for (std::int32_t line = topLine_; line < model_.Buffer().LineCount(); ++line) {
        const int y = (line - topLine_) * lineHeight_;
        if (y >= client.bottom) break;
        if (y + lineHeight_ <= painted.top || y >= painted.bottom) continue;
        const std::string number = std::to_string(line + 1);
        RECT cell{0, y, numbersRight, y + lineHeight_};
        ::DrawTextA(dc, number.c_str(), static_cast<int>(number.size()), &cell, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        // The mark and the arrow share a square right of the number.
        const int inset = std::max(2, lineHeight_ / 5);
        const int left = numbersRight + averageWidth_ / 2, top = y;
        // The length is tested first, so that Marked is not run on a huge line at every paint.
        if (gutter_->Marked && model_.Buffer().LineLength(line) <= ColouredLineLimit &&
            gutter_->Marked(model_.Buffer().Line(line))) {
            // The selections end with this block, before the brush itself is destroyed; GDI does
            // not delete a brush still selected into a DC.
            SelectedObject brush(dc, markBrush.Get());
            SelectedObject pen(dc, ::GetStockObject(NULL_PEN));
            ::Ellipse(dc, left + inset, top + inset, left + lineHeight_ - inset, top + lineHeight_ - inset);
        }
        if (line == gutter_->ArrowLine) {
            // Clockwise from the shaft's upper left corner, through the head's tip at the right.
            // Drawn after the mark, the arrow lies over it on a line that has both.
            const POINT arrow[] = {{left + inset, top + lineHeight_ / 3},
                                   {left + lineHeight_ / 2, top + lineHeight_ / 3},
                                   {left + lineHeight_ / 2, top + inset},
                                   {left + lineHeight_ - inset, top + lineHeight_ / 2},
                                   {left + lineHeight_ / 2, top + lineHeight_ - inset},
                                   {left + lineHeight_ / 2, top + lineHeight_ * 2 / 3},
                                   {left + inset, top + lineHeight_ * 2 / 3}};
            SelectedObject brush(dc, arrowBrush.Get());
            SelectedObject pen(dc, ::GetStockObject(BLACK_PEN));
            ::Polygon(dc, arrow, static_cast<int>(std::size(arrow)));
        }
    }
}

void TextEditView::Paint() {
    PAINTSTRUCT paint{};
    HDC target = ::BeginPaint(window_, &paint);
    RECT client{};
    ::GetClientRect(window_, &client);
    // Drawn off screen and copied at once, so nothing flickers; the bitmap
    // holds only the area to paint (a typed character's row), placed by the
    // origin so that the drawing keeps the client's coordinates.
    const RECT& painted = paint.rcPaint;
    CreatedDCHandle dc(::CreateCompatibleDC(target));
    // Made to match the target, because a new memory DC by itself gives a monochrome bitmap. At
    // least one pixel each way, in case the area to paint is empty.
    BitmapHandle bitmap(::CreateCompatibleBitmap(target, std::max<LONG>(1, painted.right - painted.left),
                                                 std::max<LONG>(1, painted.bottom - painted.top)));
    // Declared after the DC and the bitmap, so it is destroyed before them and the bitmap is
    // deselected first.
    SelectedObject selectedBitmap(dc.Get(), bitmap.Get());
    ::SetWindowOrgEx(dc.Get(), painted.left, painted.top, nullptr);
    SelectedObject selectedFont(dc.Get(), font_ ? font_ : ::GetStockObject(SYSTEM_FONT));

    // The parent chooses the colours, as for an edit control.
    const bool enabled = ::IsWindowEnabled(window_) != FALSE;
    const bool readOnly = ReadOnly() || !enabled;
    ::SetTextColor(dc.Get(), ::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    ::SetBkColor(dc.Get(), ::GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
    // The default colours are already set in the DC, so a parent that changes nothing leaves them
    // in force. Its brush fills the area behind and beyond the text.
    auto brush = reinterpret_cast<HBRUSH>(
        ::SendMessageA(::GetParent(window_), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                       reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(window_)));
    if (!brush) brush = ::GetSysColorBrush(readOnly ? COLOR_BTNFACE : COLOR_WINDOW);
    // Read now, since drawing the runs below overwrites both colours in the DC.
    const COLORREF text = ::GetTextColor(dc.Get());
    const COLORREF background = ::GetBkColor(dc.Get());
    const bool showSelection = focused_ || (::GetWindowLongA(window_, GWL_STYLE) & ES_NOHIDESEL);
    ::FillRect(dc.Get(), &painted, brush);
    ::IntersectClipRect(dc.Get(), TextLeft(), 0, client.right - rightMargin_, client.bottom);

    const int tabWidth = averageWidth_ * TabColumns;
    const int right = client.right - rightMargin_;
    const std::size_t selectionStart = model_.SelectionStart(), selectionEnd = model_.SelectionEnd();
    std::string shown;
    std::vector<INT> advances;
    for (std::int32_t line = topLine_; line < model_.Buffer().LineCount(); ++line) {
        const int y = (line - topLine_) * lineHeight_;
        if (y >= client.bottom) break;
        if (y + lineHeight_ <= painted.top || y >= painted.bottom) continue;
        const std::size_t start = model_.Buffer().LineStart(line);
        const std::size_t end = start + model_.Buffer().LineLength(line);
        // Only the characters in view: a line may be megabytes long.
        int x = 0;
        std::size_t i = start;
        // Finds the first character that reaches past the left edge. With characters 8 wide and
        // xOffset_ 20 it stops at the third, x 16, which is drawn from 4 pixels left of the text
        // area and clipped.
        for (; i < end; ++i) {
            const int width = AdvanceOf(widths_, tabWidth, model_.Buffer().At(i), x);
            if (x + width > xOffset_) break;
            x += width;
        }
        int runX = TextLeft() + x - xOffset_;
        colourRuns_.clear();
        // A line too long to read whole at every paint keeps one colour.
        if (colourer_ && end - start <= ColouredLineLimit) colourer_(model_.Buffer().Line(line), colourRuns_);
        // Moves only forward, which relies on the runs being in order and on colourAt being asked
        // for rising offsets. With runs at 0 of length 3 and at 5 of length 2, column 4 passes the
        // first, lies before the second and gets the control's colour.
        std::size_t colourRun = 0;
        // The colour of the character at offset, stepping colourRun forward.
        const auto colourAt = [&](std::size_t offset) {
            const std::size_t column = offset - start;
            while (colourRun < colourRuns_.size() &&
                   colourRuns_[colourRun].Start + colourRuns_[colourRun].Length <= column)
                ++colourRun;
            if (colourRun < colourRuns_.size() && colourRuns_[colourRun].Start <= column)
                return static_cast<COLORREF>(colourRuns_[colourRun].Colour);
            return text;
        };
        // Each turn draws one stretch of characters alike in selection and colour. The first
        // character matches itself, so every turn moves i on and the loop ends.
        while (i < end && runX < right) {
            const bool selected = showSelection && i >= selectionStart && i < selectionEnd;
            const COLORREF colour = colourAt(i);
            shown.clear();
            advances.clear();
            int runWidth = 0;
            for (; i < end && runX + runWidth < right; ++i) {
                if (showSelection && (i >= selectionStart && i < selectionEnd) != selected) break;
                // Selected text is drawn in the one highlight colour, so a colour change does not
                // split it.
                if (!selected && colourAt(i) != colour) break;
                const char c = model_.Buffer().At(i);
                const int width = AdvanceOf(widths_, tabWidth, c, x + runWidth);
                // A tab is drawn as a space whose advance reaches the next stop, so shown and
                // advances stay equal in length.
                shown.push_back(c == '\t' ? ' ' : c);
                // Giving the widths explicitly makes the drawing agree with ColumnX and OffsetAt,
                // so the caret and clicks meet the characters.
                advances.push_back(width);
                runWidth += width;
            }
            ::SetTextColor(dc.Get(), selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : colour);
            ::SetBkColor(dc.Get(), selected ? ::GetSysColor(COLOR_HIGHLIGHT) : background);
            RECT cell{runX, y, runX + runWidth, y + lineHeight_};
            ::ExtTextOutA(dc.Get(), runX, y, ETO_OPAQUE, &cell, shown.data(),
                          static_cast<UINT>(shown.size()), advances.data());
            // runX follows the window and x the line; tab stops are reckoned from x.
            runX += runWidth;
            x += runWidth;
        }
    }
    ::SelectClipRgn(dc.Get(), nullptr);
    // Drawn after the clip is lifted, because the gutter lies outside the text area the clip
    // allowed.
    PaintGutter(dc.Get(), client, painted);
    ::BitBlt(target, painted.left, painted.top, painted.right - painted.left, painted.bottom - painted.top,
             dc.Get(), painted.left, painted.top, SRCCOPY);
    ::EndPaint(window_, &paint);
}

}  // namespace kv::ui
