// THelpPage, the help viewer's page: one topic of the help file, laid out
// for the page's width (title, headings, wrapped paragraphs, bullets, tables,
// code), scrolled vertically, its links drawn blue and underlined and followed
// with a click.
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

    std::function<void(const std::string&)> onLink_;
    const HelpTopic* topic_ = nullptr;
    std::string place_;
    std::optional<RECT> placeArea_;
    std::vector<Run> runs_;
    std::vector<Box> boxes_;
    std::vector<Link> links_;
    int height_ = 0;
    int scroll_ = 0;
    FontHandle text_, bold_, code_, link_, title_, heading2_, heading3_;
};

}  // namespace kv
