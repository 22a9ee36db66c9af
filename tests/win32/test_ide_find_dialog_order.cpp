// The find-and-replace dialog and the editor in a Wine desktop, where the
// windows' order is the desktop's: after Find Next the dialog is still above
// the editor and where it was, unless it would cover the text just found.
#include "IdeTestSupport.h"

#include <dlgs.h>

namespace kv {
namespace {

using test::Above;

bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return ::IntersectRect(&both, &a, &b) != FALSE;
}

class FindDialogInADesktopTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        Command(IDM_NEW);
        std::string text;
        for (int line = 0; line < 30; ++line) text += "line " + std::to_string(line) + "\r\n";
        text += "a needle here\r\n";
        Text().SetText(text);
        Text().Select(0, 0);
        Command(IDM_SEARCH);
        find_ = Editor().FindDialog();
        ASSERT_NE(find_, nullptr);
    }
    void MoveDialogTo(int left, int top) {
        ::SetWindowPos(find_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        test::Settle();
    }
    RECT DialogRect() {
        RECT rect{};
        ::GetWindowRect(find_, &rect);
        return rect;
    }
    void FindNext(const char* what) {
        ::SetActiveWindow(find_);
        ::SetDlgItemTextA(find_, edt1, what);
        ::SendMessageA(find_, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(find_, IDOK)));
        test::Settle();
    }
    // The selection on the screen, one line high.
    RECT SelectionRect() {
        HWND text = Text().Handle();
        const TextSelection selection = Text().Selection();
        auto point = [text](std::size_t offset) {
            LRESULT packed = ::SendMessageA(text, EM_POSFROMCHAR, offset, 0);
            POINT p{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
            ::ClientToScreen(text, &p);
            return p;
        };
        const POINT first = point(selection.Start);
        const POINT last = point(selection.Start + selection.Length);
        HDC dc = ::GetDC(text);
        auto font = reinterpret_cast<HFONT>(::SendMessageA(text, WM_GETFONT, 0, 0));
        HGDIOBJ old = ::SelectObject(dc, font);
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(dc, &metrics);
        ::SelectObject(dc, old);
        ::ReleaseDC(text, dc);
        return {first.x, first.y, last.x, first.y + metrics.tmHeight};
    }

    HWND find_ = nullptr;
};

TEST_F(FindDialogInADesktopTest, FindNextLeavesTheDialogAboveTheEditorAndWhereItWas) {
    for (bool maximized : {false, true}) {
        ::ShowWindow(Editor().Handle(), maximized ? SW_MAXIMIZE : SW_RESTORE);
        Text().Select(0, 0);
        RECT editor{};
        ::GetWindowRect(Editor().Handle(), &editor);
        // Over the editor's right half, away from the short lines.
        MoveDialogTo(editor.right - (DialogRect().right - DialogRect().left) - 10, editor.top + 40);
        const RECT before = DialogRect();
        FindNext("line 2");
        ASSERT_EQ(Text().SelectedText(), "line 2") << maximized;
        EXPECT_TRUE(Above(find_, Editor().Handle())) << maximized;
        EXPECT_EQ(::GetActiveWindow(), find_) << maximized;
        EXPECT_EQ(DialogRect(), before) << maximized;
        FindNext("line 2");   // line 20, also away from the dialog
        EXPECT_TRUE(Above(find_, Editor().Handle())) << maximized;
        EXPECT_EQ(DialogRect(), before) << maximized;
    }
}

// A person goes back to the text, by a click into it or on the editor's
// caption, and types on: the dialog stays above the editor, where it was.
TEST_F(FindDialogInADesktopTest, AClickIntoTheEditorLeavesTheDialogAboveIt) {
    RECT editor{};
    ::GetWindowRect(Editor().Handle(), &editor);
    MoveDialogTo(editor.right - (DialogRect().right - DialogRect().left) - 10, editor.top + 40);
    const RECT before = DialogRect();
    RECT text{};
    ::GetWindowRect(Text().Handle(), &text);
    const POINT places[] = {{text.left + 30, text.bottom - 30},
                            {editor.left + 60, editor.top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2}};
    for (const POINT& place : places) {
        ::SetForegroundWindow(find_);
        test::Settle();
        ASSERT_EQ(::GetActiveWindow(), find_);
        test::ClickAt(place);
        test::SettleOrder();
        EXPECT_EQ(::GetActiveWindow(), Editor().Handle()) << place.x << "," << place.y;
        EXPECT_TRUE(Above(find_, Editor().Handle())) << place.x << "," << place.y;
        EXPECT_EQ(::GetAncestor(::WindowFromPoint(test::Middle(find_)), GA_ROOT), find_)
            << place.x << "," << place.y;
        EXPECT_EQ(DialogRect(), before);
    }
}

TEST_F(FindDialogInADesktopTest, TheDialogMovesOffTheTextItFinds) {
    // The text's start, with the dialog right over the line it will find.
    RECT text{};
    ::GetWindowRect(Text().Handle(), &text);
    MoveDialogTo(text.left, text.top);
    FindNext("line 1");
    ASSERT_EQ(Text().SelectedText(), "line 1");
    const RECT found = SelectionRect();
    EXPECT_FALSE(Overlap(DialogRect(), found)) << DialogRect() << " " << found;
    EXPECT_EQ(DialogRect().left, text.left);
    EXPECT_TRUE(Above(find_, Editor().Handle()));
}

}  // namespace
}  // namespace kv
