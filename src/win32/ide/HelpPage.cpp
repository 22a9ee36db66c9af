/*
 * Lays a help topic out as positioned pieces of text and paints them in a scrolling child window.
 * Show stores the topic and calls Relayout, where a Layout measures every block at the current
 * width and fills the page's runs, boxes, links and stops. Painting, hit tests and keyboard focus
 * then work from those lists alone, until a new topic or size has them rebuilt. Their areas are in
 * page coordinates, with 0 at the top of the topic, so scrolling changes only scroll_, which is
 * subtracted when drawing and added when looking up the mouse.
 */
#include "win32/ide/HelpPage.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "win32/ui/StoredFont.h"

namespace kv {

namespace {

constexpr char ClassName[] = "THelpPage";
constexpr int Margin = 12;
constexpr int TextHeight = 15;
constexpr int CodeHeight = 14;
constexpr int BulletIndent = 10;
constexpr int BulletTextIndent = 26;
constexpr int CellPadding = 4;
constexpr int WheelStep = 3;   // lines of text per notch
constexpr COLORREF LinkColor = RGB(0, 0, 192);
constexpr COLORREF CodeFill = RGB(244, 244, 244);
constexpr COLORREF HeaderFill = RGB(228, 228, 228);
constexpr COLORREF GridColor = RGB(192, 192, 192);
constexpr COLORREF HeadingColor = RGB(0, 64, 128);
constexpr COLORREF PlaceFill = RGB(255, 248, 200);

// pitch: as LOGFONT has it, so that a system without the face maps a like one.
FontHandle MakeFont(const char* face, int height, int weight, bool underline,
                    BYTE pitch = DEFAULT_PITCH | FF_SWISS) {
    LOGFONTA font{};
    font.lfPitchAndFamily = pitch;
    // A negative height asks for the height of the characters themselves, without the font's
    // internal leading; a positive one would be taken as the whole cell and give smaller letters.
    font.lfHeight = -ui::Scaled(height);
    font.lfWeight = weight;
    font.lfUnderline = underline;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    ::lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return FontHandle(::CreateFontIndirectA(&font));
}

}  // namespace

// Measures and places the topic's texts, top to bottom, for one width.
class THelpPage::Layout {
public:
    Layout(THelpPage& page, HDC dc, int width) : page_(page), dc_(dc), width_(width) {}

    // Returns the height of the whole page with its lower margin, from which the scroll range is
    // made. Each block starts at the bottom the one before returned.
    int Topic(const HelpTopic& topic) {
        int y = Margin;
        y = Wrapped({{HelpSpan::Kind::Text, topic.Title, {}}}, Face::Title, Margin, width_ - Margin, y);
        y += 6;
        for (const HelpBlock& block : topic.Blocks) y = Block(block, y);
        return y + Margin;
    }

private:
    // The block from y; returns its bottom. A table marks its place row by row.
    int Block(const HelpBlock& block, int y) {
        const int bottom = BlockOfKind(block, y);
        // The area is known only after the block has been laid out, since its bottom depends on
        // the wrapping. If several blocks mark the place, the last one wins.
        if (block.Kind != HelpBlockKind::Table && MarksShownPlace(block.Text))
            page_.placeArea_ = RECT{Margin, y, width_ - Margin, bottom};
        return bottom;
    }

    // Whether the text marks the place the page shows.
    bool MarksShownPlace(const std::string& text) const {
        // With no place asked for, a span with an empty target must not count as a match.
        if (page_.place_.empty()) return false;
        for (const HelpSpan& span : HelpSpans(text))
            if (span.SpanKind == HelpSpan::Kind::Place && span.Target == page_.place_) return true;
        return false;
    }

    // What is added to y is the room above the block, and what is added to the result is the room
    // below. They add up between blocks: two paragraphs stand 4 + 4 = 8 pixels apart.
    int BlockOfKind(const HelpBlock& block, int y) {
        const int left = Margin, right = width_ - Margin;
        switch (block.Kind) {
            case HelpBlockKind::Heading2:
                return Wrapped(HelpSpans(block.Text), Face::Heading2, left, right, y + 10) + 4;
            case HelpBlockKind::Heading3:
                return Wrapped(HelpSpans(block.Text), Face::Heading3, left, right, y + 8) + 3;
            case HelpBlockKind::Paragraph:
                return Wrapped(HelpSpans(block.Text), Face::Text, left, right, y + 4) + 4;
            case HelpBlockKind::Bullet: {
                // The bullet sign of the Windows Latin code page, placed on the first line only;
                // wrapped lines align with the text at BulletTextIndent.
                Place("\x95", Face::Text, left + BulletIndent, y + 1);
                return Wrapped(HelpSpans(block.Text), Face::Text, left + BulletTextIndent, right,
                               y + 1) + 2;
            }
            case HelpBlockKind::Table:
                return Table(block, left, right, y + 6) + 6;
            case HelpBlockKind::Code:
                return Code(block, left, right, y + 6) + 6;
        }
        return y;
    }

    // Code lines are placed whole and never wrapped, so a long one runs on past the box. An empty
    // line places no run but still takes its height.
    int Code(const HelpBlock& block, int left, int right, int y) {
        const int lineHeight = LineHeight(Face::Code);
        const int top = y;
        y += CellPadding;
        for (const std::string& line : block.Lines) {
            if (!line.empty()) Place(line, Face::Code, left + 2 * CellPadding, y);
            y += lineHeight;
        }
        y += CellPadding;
        page_.boxes_.push_back({{left, top, right, y}, Fill::Code});
        return y;
    }

    // Works in two passes, first measuring all cells to settle the column widths, then placing row
    // by row. The first row is the header and sets the number of columns, so there must be at
    // least one row; cells beyond that number are ignored and missing ones are laid out as empty.
    int Table(const HelpBlock& block, int left, int right, int y) {
        const std::size_t columns = block.Rows.front().size();
        // Each column wants its widest cell on one line and needs its longest word.
        std::vector<int> wanted(columns, 0), needed(columns, 0);
        for (std::size_t r = 0; r < block.Rows.size(); ++r) {
            const Face face = r == 0 ? Face::Bold : Face::Text;
            for (std::size_t c = 0; c < columns && c < block.Rows[r].size(); ++c) {
                const auto spans = HelpSpans(block.Rows[r][c]);
                // Measured in the face the cell is drawn in, as bold headers are wider. The
                // padding on both sides comes off again when the cell is wrapped, and the extra
                // pixel leaves the text a little more than its measured width.
                wanted[c] = std::max(wanted[c], SpansWidth(spans, face) + 2 * CellPadding + 1);
                needed[c] = std::max(needed[c], LongestWord(spans, face) + 2 * CellPadding + 1);
            }
        }
        std::vector<int> widths = ColumnWidths(wanted, needed, right - left);
        for (std::size_t r = 0; r < block.Rows.size(); ++r) {
            const bool place = std::any_of(block.Rows[r].begin(), block.Rows[r].end(),
                                           [this](const std::string& cell) { return MarksShownPlace(cell); });
            int bottom = y;
            int x = left;
            for (std::size_t c = 0; c < columns; ++c) {
                const std::string cell = c < block.Rows[r].size() ? block.Rows[r][c] : std::string();
                const int cellBottom = Wrapped(HelpSpans(cell), r == 0 ? Face::Bold : Face::Text,
                                               x + CellPadding, x + widths[c] - CellPadding,
                                               y + CellPadding);
                // The row is as high as its tallest cell, so the boxes can be made only after all
                // its cells have been placed.
                bottom = std::max(bottom, cellBottom + CellPadding);
                x += widths[c];
            }
            // The row's cells, one box each, for the grid and the header's fill.
            x = left;
            for (std::size_t c = 0; c < columns; ++c) {
                // Each box reaches one pixel into the next, so that neighbours share one grid
                // line. A column 50 wide at x = 12 covers pixels 12 to 62, and the next starts at
                // 62.
                page_.boxes_.push_back({{x, y, x + widths[c] + 1, bottom + 1},
                                        r == 0 ? Fill::TableHeader
                                        : place ? Fill::PlaceCell
                                                : Fill::TableCell});
                x += widths[c];
            }
            if (place) page_.placeArea_ = RECT{left, y, x + 1, bottom + 1};
            y = bottom;
        }
        return y;
    }

    static int Sum(const std::vector<int>& values) {
        int sum = 0;
        for (int v : values) sum += v;
        return sum;
    }

    // Wanted widths when they fit; otherwise each column keeps what it needs
    // and shares the rest by how much more it wants.
    static std::vector<int> ColumnWidths(const std::vector<int>& wanted,
                                         const std::vector<int>& needed, int available) {
        // An example of the sharing below: wanted 100 and 300, needed 40 and 60, available 300.
        // The spare is 200 and the columns want 60 and 240 more, 300 together, so they get 40 + 40
        // = 80 and 60 + 160 = 220.
        if (Sum(wanted) <= available) return wanted;
        std::vector<int> widths = needed;
        const int spare = available - Sum(needed);
        int more = 0;
        for (std::size_t c = 0; c < wanted.size(); ++c) more += wanted[c] - needed[c];
        // When even the longest words do not fit, the columns keep their needed widths and the
        // table runs past the right edge. The check on more also keeps the division below from
        // dividing by zero.
        if (spare <= 0 || more <= 0) return widths;
        for (std::size_t c = 0; c < wanted.size(); ++c)
            widths[c] += static_cast<int>(static_cast<long long>(spare) * (wanted[c] - needed[c]) / more);
        return widths;
    }

    // The spans as words wrapped between left and right from y; returns the
    // bottom of the last line.
    int Wrapped(const std::vector<HelpSpan>& spans, Face base, int left, int right, int y) {
        // The line height is that of the base face for every line, whatever faces the spans on it
        // have. It is also added at the end, so an empty text still takes up one line, as an empty
        // table cell does.
        const int lineHeight = LineHeight(base);
        int x = left;
        bool lineEmpty = true;
        for (const HelpSpan& span : spans) {
            const Face face = FaceOf(span.SpanKind, base);
            bool firstWord = true;
            std::size_t at = 0;
            while (at < span.Text.size()) {
                // A word with the blanks after it.
                std::size_t end = span.Text.find(' ', at);
                // The end moves past the blanks to the next word: "see the list" gives the pieces
                // "see ", "the " and "list". A span that starts with blanks gives a first piece of
                // blanks alone.
                end = end == std::string::npos ? span.Text.size() : span.Text.find_first_not_of(' ', end);
                if (end == std::string::npos) end = span.Text.size();
                const std::string piece = span.Text.substr(at, end - at);
                std::string word = piece;
                while (!word.empty() && word.back() == ' ') word.pop_back();
                const int wordWidth = Width(word, face);
                // Only the word is tested, without its blanks, so blanks at the end of a line
                // never force a break. A word wider than the whole line is placed at the start of
                // a line and runs over the edge; without the lineEmpty test it would only leave an
                // empty line above itself.
                if (!lineEmpty && x + wordWidth > right) {
                    x = left;
                    y += lineHeight;
                    lineEmpty = true;
                }
                if (word.empty()) {   // blanks alone: room between words, none at a line's start
                    if (!lineEmpty) x += Width(piece, face);
                    at = end;
                    continue;
                }
                // Blanks inside a span are drawn with it, so a link is underlined
                // from its first word to its last and no further.
                const bool inside = end < span.Text.size();
                // A face with a lower line than the base one is moved down by the difference, so
                // that both end at the same bottom.
                const RECT area = Place(inside ? piece : word, face, x, y + (lineHeight - LineHeight(face)));
                if (span.SpanKind == HelpSpan::Kind::Link) {
                    // links_ gets one entry a word, stops_ the index of each link's first word. A
                    // link of three words followed by one of a single word gives four entries in
                    // links_ and the stops 0 and 3.
                    if (firstWord) page_.stops_.push_back(page_.links_.size());
                    page_.links_.push_back({area, span.Target, word});
                }
                firstWord = false;
                // Moves on by the blanks too, even where they were not drawn, so that the next
                // span keeps its distance.
                x += Width(piece, face);
                lineEmpty = false;
                at = end;
            }
        }
        return y + lineHeight;
    }

    // Headings keep their own face for all their spans; a link in one is still recorded as a link,
    // but is drawn like the rest of the heading.
    static Face FaceOf(HelpSpan::Kind kind, Face base) {
        if (base == Face::Title || base == Face::Heading2 || base == Face::Heading3) return base;
        switch (kind) {
            case HelpSpan::Kind::Code: return Face::Code;
            case HelpSpan::Kind::Bold: return Face::Bold;
            case HelpSpan::Kind::Link: return Face::Link;
            case HelpSpan::Kind::Text:
            case HelpSpan::Kind::Place: break;
        }
        return base;
    }

    int SpansWidth(const std::vector<HelpSpan>& spans, Face base) {
        int width = 0;
        for (const HelpSpan& span : spans) width += Width(span.Text, FaceOf(span.SpanKind, base));
        return width;
    }

    int LongestWord(const std::vector<HelpSpan>& spans, Face base) {
        int longest = 0;
        for (const HelpSpan& span : spans) {
            std::size_t at = 0;
            // The comparison includes the size itself because at steps over the blank after a
            // word: for a text ending in a blank it lands exactly there and measures an empty
            // word, of width 0.
            while (at <= span.Text.size()) {
                std::size_t end = span.Text.find(' ', at);
                if (end == std::string::npos) end = span.Text.size();
                longest = std::max(longest, Width(span.Text.substr(at, end - at), FaceOf(span.SpanKind, base)));
                at = end + 1;
            }
        }
        return longest;
    }

    // The one place where runs are made. They are kept in the order they are laid out, which
    // PlainText relies on.
    RECT Place(const std::string& text, Face face, int x, int y) {
        RECT area{x, y, x + Width(text, face), y + LineHeight(face)};
        page_.runs_.push_back({area, text, face});
        return area;
    }

    int Width(const std::string& text, Face face) {
        if (text.empty()) return 0;
        SelectedObject font(dc_, page_.FontOf(face));
        SIZE size{};
        ::GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    // Measured once a face: every word asks for its line's height.
    int LineHeight(Face face) {
        // Zero means not measured yet. The cache lives as long as this Layout, so every new layout
        // measures again.
        int& height = lineHeights_[static_cast<std::size_t>(face)];
        if (height == 0) {
            SelectedObject font(dc_, page_.FontOf(face));
            TEXTMETRICA metrics{};
            ::GetTextMetricsA(dc_, &metrics);
            height = metrics.tmHeight + (face == Face::Code ? 1 : 2);
        }
        return height;
    }

    THelpPage& page_;
    HDC dc_;
    int width_;
    std::array<int, FaceCount> lineHeights_{};
};

THelpPage::THelpPage(HWND parent, std::function<void(const std::string&)> onLink)
    : onLink_(std::move(onLink)) {
    // The class must be registered before CreateOf asks for a window of it.
    RegisterClassOnce(ClassName, nullptr, nullptr);
    text_ = MakeFont("Arial", TextHeight, FW_NORMAL, false);
    bold_ = MakeFont("Arial", TextHeight, FW_BOLD, false);
    link_ = MakeFont("Arial", TextHeight, FW_NORMAL, true);
    code_ = MakeFont("Courier New", CodeHeight, FW_NORMAL, false, FIXED_PITCH | FF_MODERN);
    title_ = MakeFont("Arial", 22, FW_BOLD, false);
    heading2_ = MakeFont("Arial", 18, FW_BOLD, false);
    heading3_ = MakeFont("Arial", 16, FW_BOLD, false);
    Creation creation;
    creation.ExStyle = WS_EX_CLIENTEDGE;
    creation.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP;
    creation.Left = creation.Top = 0;
    // Only a size to start with: WM_SIZE lays the page out again for whatever size it is given.
    creation.Width = creation.Height = 10;
    creation.Parent = parent;
    if (!CreateOf(ClassName, creation)) throw std::runtime_error("The help page cannot be created");
}

HFONT THelpPage::FontOf(Face face) const {
    switch (face) {
        case Face::Bold: return bold_.Get();
        case Face::Code: return code_.Get();
        case Face::Link: return link_.Get();
        case Face::Title: return title_.Get();
        case Face::Heading2: return heading2_.Get();
        case Face::Heading3: return heading3_.Get();
        case Face::Text: break;
    }
    return text_.Get();
}

// Keeps a pointer to the topic, since every later change of size lays it out again: the topic must
// outlive its stay on the page.
void THelpPage::Show(const HelpTopic& topic, const std::string& place) {
    topic_ = &topic;
    place_ = place;
    scroll_ = 0;
    focused_ = -1;
    // Must come before the scrolling below, because it finds placeArea_ and the height that
    // ScrollTo limits the position to. A place that is not in the topic leaves the page at its
    // top.
    Relayout();
    // A little of what comes before stays in view, so the place reads in its setting.
    if (placeArea_) ScrollTo(placeArea_->top - Margin);
}

// Joins the runs with nothing in between. Blanks inside a span are part of its runs, but the last
// word of one span or block and the first of the next stand directly together.
std::string THelpPage::PlainText() const {
    std::string text;
    for (const Run& run : runs_) text += run.Text;
    return text;
}

// The lists are emptied before anything else, so pointers and references into links_ are void
// after this call.
void THelpPage::Relayout() {
    runs_.clear();
    boxes_.clear();
    links_.clear();
    stops_.clear();
    placeArea_.reset();
    height_ = 0;
    if (topic_) {
        RECT client{};
        ::GetClientRect(Handle(), &client);
        WindowDC dc(Handle());
        // Below 200 pixels the page is no longer wrapped narrower, and what does not fit is cut
        // off at the right.
        height_ = Layout(*this, dc.Get(), std::max(200L, client.right)).Topic(*topic_);
    }
    // The same topic at another width has the same links.
    focused_ = std::min(focused_, static_cast<int>(stops_.size()) - 1);
    UpdateScrollBar();
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void THelpPage::UpdateScrollBar() {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    const int view = static_cast<int>(client.bottom);
    // The page may have become shorter or the window higher, so the position is limited anew. The
    // inner max keeps the upper limit from falling below 0 when the whole page fits, as clamp
    // needs.
    scroll_ = std::clamp(scroll_, 0, std::max(0, height_ - view));
    // The range ends at the last pixel and the page size is the view, so the bar stops where the
    // page's end meets the window's: 1000 pixels in a view of 300 give a range of 0 to 999 and a
    // last position of 700. Windows hides the bar when the view holds everything.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, height_ - 1),
                    static_cast<UINT>(std::max(0, view)), scroll_, 0};
    ::SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

// Takes any position, even a negative one or one past the end, as UpdateScrollBar limits it.
// Comparing after that avoids a repaint when the page is already at its limit.
void THelpPage::ScrollTo(int position) {
    const int before = scroll_;
    scroll_ = position;
    UpdateScrollBar();
    if (scroll_ != before) ::InvalidateRect(Handle(), nullptr, TRUE);
}

// Fills the background itself, then draws the boxes, then the text over them with a transparent
// background, so that the fills show between the letters. Another order would cover the text.
void THelpPage::Paint() {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(Handle(), &paint);
    RECT client{};
    ::GetClientRect(Handle(), &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
    BrushHandle codeFill(::CreateSolidBrush(CodeFill));
    BrushHandle headerFill(::CreateSolidBrush(HeaderFill));
    BrushHandle grid(::CreateSolidBrush(GridColor));
    BrushHandle placeFill(::CreateSolidBrush(PlaceFill));
    for (const Box& box : boxes_) {
        RECT area = box.Area;
        ::OffsetRect(&area, 0, -scroll_);
        if (box.Kind == Fill::Code) ::FillRect(dc, &area, codeFill.Get());
        if (box.Kind == Fill::TableHeader) ::FillRect(dc, &area, headerFill.Get());
        if (box.Kind == Fill::PlaceCell) ::FillRect(dc, &area, placeFill.Get());
        // The frame follows the fill of its own box, because that fill covers the grid line shared
        // with the box before it. Code boxes have no frame.
        if (box.Kind != Fill::Code) ::FrameRect(dc, &area, grid.Get());
    }
    ::SetBkMode(dc, TRANSPARENT);
    for (const Run& run : runs_) {
        RECT area = run.Area;
        ::OffsetRect(&area, 0, -scroll_);
        // Runs outside the part to be repainted are skipped, which keeps scrolling through a long
        // topic cheap.
        if (area.bottom < paint.rcPaint.top || area.top > paint.rcPaint.bottom) continue;
        SelectedObject font(dc, FontOf(run.Font));
        const bool heading = run.Font == Face::Title || run.Font == Face::Heading2 ||
                             run.Font == Face::Heading3;
        ::SetTextColor(dc, run.Font == Face::Link ? LinkColor
                           : heading             ? HeadingColor
                                                 : ::GetSysColor(COLOR_WINDOWTEXT));
        ::TextOutA(dc, area.left, area.top, run.Text.data(), static_cast<int>(run.Text.size()));
    }
    if (::GetFocus() == Handle()) DrawLinkFocus(dc);
    ::EndPaint(Handle(), &paint);
}

const THelpPage::Link* THelpPage::LinkAt(int x, int y) const {
    // The mouse gives window coordinates, the links have page coordinates.
    const POINT point{x, y + scroll_};
    for (const Link& link : links_)
        if (::PtInRect(&link.Area, point)) return &link;
    return nullptr;
}

// Goes from focused_ through stops_ to the link's first word in links_. The pointer holds only
// until the next Relayout.
const THelpPage::Link* THelpPage::FocusedLink() const {
    return focused_ < 0 ? nullptr : &links_[stops_[static_cast<std::size_t>(focused_)]];
}

// Returns -1 when there is no stop that way; it does not wrap around. With nothing focused,
// forward gives the first stop and backward gives none.
int THelpPage::NextStop(bool forward) const {
    const int stop = forward ? focused_ + 1 : focused_ - 1;
    return stop >= 0 && stop < static_cast<int>(stops_.size()) ? stop : -1;
}

// Focuses the stop and scrolls it into view.
void THelpPage::FocusStop(int stop) {
    // A stop of -1 takes the focus off all links; the page then stays where it is and is only
    // repainted.
    focused_ = stop;
    if (const Link* link = FocusedLink()) {
        RECT client{};
        ::GetClientRect(Handle(), &client);
        // Scrolls no further than needed: a link above the view comes to rest one margin below the
        // top edge, one below it a margin above the bottom edge. The position is that of the
        // link's first word.
        if (link->Area.top < scroll_ + Margin) ScrollTo(link->Area.top - Margin);
        else if (link->Area.bottom > scroll_ + client.bottom - Margin)
            ScrollTo(link->Area.bottom - client.bottom + Margin);
    }
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

// One dotted frame a line around the focused link's words.
void THelpPage::DrawLinkFocus(HDC dc) const {
    if (focused_ < 0) return;
    const auto first = stops_[static_cast<std::size_t>(focused_)];
    // The link's words end where the next stop begins, or at the end of links_ for the last link.
    const std::size_t end = static_cast<std::size_t>(focused_) + 1 < stops_.size()
                                ? stops_[static_cast<std::size_t>(focused_) + 1]
                                : links_.size();
    for (std::size_t word = first; word < end;) {
        RECT line = links_[word].Area;
        // Words with the same top stand on one line and widen its frame; the first word on a lower
        // line ends it and starts the next frame.
        for (++word; word < end && links_[word].Area.top == line.top; ++word)
            line.right = links_[word].Area.right;
        ::OffsetRect(&line, 0, -scroll_);
        ::InflateRect(&line, 1, 0);
        ::DrawFocusRect(dc, &line);
    }
}

LRESULT THelpPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // The step of the arrow keys and scroll arrows. Paging moves by the view less one such step,
    // so that a line seen before stays visible.
    const int line = ui::Scaled(TextHeight + 2);
    switch (message) {
        case WM_SIZE:
            Relayout();
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // Says that the background is done, since Paint fills it; erasing it here as well
            // would flicker.
            return 1;
        case WM_VSCROLL: {
            // The thumb's position is fetched from the bar, because the message itself carries
            // only 16 bits of it and a long page can exceed them.
            SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(Handle(), SB_VERT, &info);
            switch (LOWORD(wParam)) {
                case SB_LINEUP: ScrollTo(scroll_ - line); break;
                case SB_LINEDOWN: ScrollTo(scroll_ + line); break;
                case SB_PAGEUP: ScrollTo(scroll_ - client.bottom + line); break;
                case SB_PAGEDOWN: ScrollTo(scroll_ + client.bottom - line); break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: ScrollTo(info.nTrackPos); break;
                case SB_TOP: ScrollTo(0); break;
                case SB_BOTTOM: ScrollTo(height_); break;
                default: break;
            }
            return 0;
        }
        case WM_MOUSEWHEEL:
            // Turning the wheel away gives a positive delta and scrolls up: one notch of 120 with
            // a line of 17 moves 120 * 3 * 17 / 120 = 51 pixels. Dividing last lets wheels that
            // send smaller deltas move by parts of a notch.
            ScrollTo(scroll_ - GET_WHEEL_DELTA_WPARAM(wParam) * WheelStep * line / WHEEL_DELTA);
            return 0;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_UP: ScrollTo(scroll_ - line); return 0;
                case VK_DOWN: ScrollTo(scroll_ + line); return 0;
                case VK_PRIOR: ScrollTo(scroll_ - client.bottom + line); return 0;
                case VK_NEXT: ScrollTo(scroll_ + client.bottom - line); return 0;
                case VK_HOME: ScrollTo(0); return 0;
                case VK_END: ScrollTo(height_); return 0;
                case VK_TAB:
                    // GetKeyState is negative while a key is down, so without Shift the search
                    // goes forward.
                    if (const int next = NextStop(::GetKeyState(VK_SHIFT) >= 0); next >= 0) FocusStop(next);
                    return 0;
                case VK_RETURN:
                    if (const Link* link = FocusedLink()) {
                        const std::string target = link->Target;   // the page is laid out anew
                        if (onLink_) onLink_(target);
                    }
                    return 0;
                default: break;
            }
            break;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                POINT point{};
                ::GetCursorPos(&point);
                ::ScreenToClient(Handle(), &point);
                ::SetCursor(::LoadCursorA(nullptr, LinkAt(point.x, point.y) ? IDC_HAND : IDC_ARROW));
                // TRUE keeps the default handling from setting the cursor again; outside the
                // client area, as over the scroll bar, that handling chooses it.
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            ::SetFocus(Handle());
            return 0;
        case WM_LBUTTONUP:
            if (const Link* link = LinkAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) {
                const std::string target = link->Target;   // the page is laid out anew
                if (onLink_) onLink_(target);
            }
            return 0;
        // wParam is the window that loses the focus. It has to be within the same parent, so
        // coming back from elsewhere while Tab is down leaves the focused link as it was.
        case WM_SETFOCUS:
            // Tabbed into, the page starts at its first link, or, backwards, its last.
            if (::GetKeyState(VK_TAB) < 0 && ::IsChild(::GetParent(Handle()), reinterpret_cast<HWND>(wParam)))
                FocusStop(stops_.empty()                ? -1
                          : ::GetKeyState(VK_SHIFT) < 0 ? static_cast<int>(stops_.size()) - 1
                                                        : 0);
            ::InvalidateRect(Handle(), nullptr, TRUE);
            return 0;
        case WM_KILLFOCUS:
            ::InvalidateRect(Handle(), nullptr, TRUE);
            return 0;
        case WM_GETDLGCODE: {
            // Tab stays in the page while there is a link to go to, then the
            // dialog keys pass it on; Enter follows the focused link.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            // lParam may be null when the dialog asks in general and not about one message; the
            // answer is then the arrow keys alone.
            LRESULT code = DLGC_WANTARROWS;
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB &&
                NextStop(::GetKeyState(VK_SHIFT) >= 0) >= 0)
                code |= DLGC_WANTTAB;
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN && focused_ >= 0)
                code |= DLGC_WANTMESSAGE;
            return code;
        }
        default:
            break;
    }
    return DefaultHandling(message, wParam, lParam);
}

}  // namespace kv
