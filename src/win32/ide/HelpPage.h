// THelpPage, the help viewer's page: one topic of the help file, laid out
// for the page's width (title, headings, wrapped paragraphs, bullets, tables,
// code), scrolled vertically, its links drawn blue and underlined and followed
// with a click, or reached with Tab and Shift+Tab and followed with Enter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ide/HelpFile.h"
#include "win32/host/Handles.h"
#include "win32/ui/Window.h"

namespace kv {

class THelpPage final : public ui::Window {
public:
    // A child of parent; onLink runs with the target of a clicked link.
    THelpPage(HWND parent, std::function<void(const std::string&)> onLink);

    // The topic from its top, or with the block or table row that marks the
    // place at the top of the view, that row highlighted.
    void Show(const HelpTopic& topic, const std::string& place = {});

    struct Link {
        RECT Area;   // in page coordinates, before scrolling
        std::string Target;
        std::string Text;
    };
    const std::vector<Link>& Links() const { return links_; }
    // The first word of the link Tab has reached, or nullptr.
    const Link* FocusedLink() const;
    // The texts drawn, in reading order, for tests and for copying.
    std::string PlainText() const;
    int ScrollPosition() const { return scroll_; }
    int PageHeight() const { return height_; }
    // Where the place shown lies, in page coordinates; none when the topic has no such place.
    std::optional<RECT> PlaceArea() const { return placeArea_; }

private:
    enum class Face { Text, Bold, Code, Link, Title, Heading2, Heading3 };
    static constexpr std::size_t FaceCount = 7;
    struct Run {
        RECT Area;
        std::string Text;
        Face Font;
    };
    enum class Fill { Code, TableHeader, TableCell, PlaceCell };
    struct Box {
        RECT Area;
        Fill Kind;
    };
    class Layout;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Relayout();
    void Paint();
    void ScrollTo(int position);
    void UpdateScrollBar();
    HFONT FontOf(Face face) const;
    const Link* LinkAt(int x, int y) const;
    // The link after (forward) or before the focused one; -1 when none.
    int NextStop(bool forward) const;
    void FocusStop(int stop);
    void DrawLinkFocus(HDC dc) const;

    std::function<void(const std::string&)> onLink_;
    const HelpTopic* topic_ = nullptr;
    std::string place_;
    std::optional<RECT> placeArea_;
    std::vector<Run> runs_;
    std::vector<Box> boxes_;
    std::vector<Link> links_;
    // Each link's first word in links_: a link wrapped over lines has several.
    std::vector<std::size_t> stops_;
    int focused_ = -1;   // the stop Tab has reached
    int height_ = 0;
    int scroll_ = 0;
    FontHandle text_, bold_, code_, link_, title_, heading2_, heading3_;
};

}  // namespace kv
