// The help viewer by keyboard alone, with real keys in a Wine desktop: the
// contents tree walked as every tree is, and the page's links reached with
// Tab and Shift+Tab, marked, and followed with Enter.
#include "IdeTestSupport.h"
#include "KeyInput.h"
#include "ModalDriver.h"

#include <commctrl.h>

#include "support/Text.h"
#include "win32/ide/HelpWin.h"

namespace kv {
namespace {

class HelpKeysInADesktopTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        HelpCall = ShowHelp;
        Main();   // the keys go through its message filter
        ShowHelp(nullptr, HelpCommand::Contents, {});
        test::Settle();
        ASSERT_NE(HelpViewer(), nullptr);
        ASSERT_TRUE(test::MakeForeground(Viewer().Handle()));
    }
    void TearDown() override {
        ShowHelp(nullptr, HelpCommand::Quit, {});
        IdeTest::TearDown();
    }

    static THelpWin& Viewer() { return *HelpViewer(); }
    HWND Tree() { return Viewer().Tree(); }
    void Press(std::initializer_list<WORD> chord) { test::PressKeys(Main(), chord); }

    HTREEITEM Selected() { return TreeView_GetSelection(Tree()); }
    bool Expanded(HTREEITEM item) {
        return (TreeView_GetItemState(Tree(), item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }
    const HelpContentsNode& NodeOf(HTREEITEM item) {
        TVITEMA read{};
        read.mask = TVIF_PARAM;
        read.hItem = item;
        TreeView_GetItem(Tree(), &read);
        return Viewer().File().Contents().at(static_cast<std::size_t>(read.lParam));
    }
    // Home, then Down until the item that passes the test; nullptr when none does.
    template <typename Test>
    HTREEITEM WalkTo(Test test) {
        Press({VK_HOME});
        for (HTREEITEM item = Selected(); item; Press({VK_DOWN})) {
            if (test(item)) return item;
            if (TreeView_GetNextVisible(Tree(), item) == nullptr) break;
            item = TreeView_GetNextVisible(Tree(), item);
        }
        return nullptr;
    }

    // The page's pixels that differ from the window's colour along the top of
    // the link's frame: the focus mark's dots.
    int MarkPixels(const THelpPage::Link& link) {
        HWND page = Viewer().Page().Handle();
        ::UpdateWindow(page);
        HDC dc = ::GetDC(page);
        const int y = link.Area.top - Viewer().Page().ScrollPosition();
        int marked = 0;
        for (int x = link.Area.left - 1; x < link.Area.right; ++x)
            marked += ::GetPixel(dc, x, y) != ::GetSysColor(COLOR_WINDOW) ? 1 : 0;
        ::ReleaseDC(page, dc);
        return marked;
    }
};

TEST_F(HelpKeysInADesktopTest, TheArrowKeysWalkTheContentsTreeAndShowWhatTheySelect) {
    ASSERT_EQ(::GetFocus(), Tree());
    Press({VK_END});
    HTREEITEM last = TreeView_GetLastVisible(Tree());
    EXPECT_EQ(Selected(), last);
    EXPECT_EQ(Viewer().CurrentTopic(), NodeOf(last).Topic);
    Press({VK_HOME});
    HTREEITEM first = TreeView_GetRoot(Tree());
    ASSERT_EQ(Selected(), first);
    EXPECT_EQ(Viewer().CurrentTopic(), NodeOf(first).Topic);

    // Down goes past each folder to its pages, which show their topics, the
    // folder's first page too (the folder shows that page as well).
    for (HTREEITEM from = first, next; (next = TreeView_GetNextVisible(Tree(), from)); from = next) {
        Press({VK_DOWN});
        ASSERT_EQ(Selected(), next) << "Down from " << NodeOf(from).Label;
        EXPECT_EQ(Viewer().CurrentTopic(), NodeOf(next).Topic) << NodeOf(next).Label;
    }
    for (HTREEITEM from = last, previous; (previous = TreeView_GetPrevVisible(Tree(), from));
         from = previous) {
        Press({VK_UP});
        ASSERT_EQ(Selected(), previous) << "Up from " << NodeOf(from).Label;
        EXPECT_EQ(Viewer().CurrentTopic(), NodeOf(previous).Topic) << NodeOf(previous).Label;
    }
}

TEST_F(HelpKeysInADesktopTest, LeftAndRightCloseAndOpenFoldersAndMoveBetweenLevels) {
    // An open folder: Left closes it, Right opens it, Right again goes to its
    // first page, Left back to the folder; a closed one, the command reference,
    // the same the other way round.
    HTREEITEM open = WalkTo([this](HTREEITEM item) { return Expanded(item); });
    ASSERT_NE(open, nullptr);
    HTREEITEM closed = WalkTo([this](HTREEITEM item) {
        return TreeView_GetChild(Tree(), item) && !Expanded(item);
    });
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(NodeOf(closed).Topic, "cmdref");
    for (HTREEITEM folder : {open, closed}) {
        const bool wasOpen = Expanded(folder);
        WalkTo([folder](HTREEITEM item) { return item == folder; });
        ASSERT_EQ(Selected(), folder);
        Press({static_cast<WORD>(wasOpen ? VK_LEFT : VK_RIGHT)});
        EXPECT_NE(Expanded(folder), wasOpen) << NodeOf(folder).Label;
        EXPECT_EQ(Selected(), folder);
        Press({static_cast<WORD>(wasOpen ? VK_RIGHT : VK_LEFT)});
        EXPECT_EQ(Expanded(folder), wasOpen) << NodeOf(folder).Label;
        if (!Expanded(folder)) Press({VK_RIGHT});
        Press({VK_RIGHT});
        HTREEITEM page = TreeView_GetChild(Tree(), folder);
        EXPECT_EQ(Selected(), page) << NodeOf(folder).Label;
        EXPECT_EQ(Viewer().CurrentTopic(), NodeOf(page).Topic);
        Press({VK_LEFT});
        EXPECT_EQ(Selected(), folder) << NodeOf(folder).Label;
        EXPECT_TRUE(Expanded(folder));
        EXPECT_EQ(Viewer().CurrentTopic(), NodeOf(folder).Topic);
    }
}

TEST_F(HelpKeysInADesktopTest, TabMovesBetweenThePagesLinksWithAMarkAndEnterFollowsOne) {
    const THelpPage& page = Viewer().Page();
    HWND before = ::GetNextDlgTabItem(Viewer().Handle(), page.Handle(), TRUE);
    HWND after = ::GetNextDlgTabItem(Viewer().Handle(), page.Handle(), FALSE);
    ASSERT_NE(before, page.Handle());
    ASSERT_NE(after, page.Handle());
    EXPECT_EQ(test::WindowText(after), "&Contents");   // the page ends the order
    ASSERT_GE(page.Links().size(), 3u);
    const THelpPage::Link& first = page.Links().front();
    const std::string lastTarget = page.Links().back().Target;

    // Tabbed into from the control before it, the page marks its first link.
    ::SetFocus(before);
    EXPECT_EQ(MarkPixels(first), 0);
    Press({VK_TAB});
    ASSERT_EQ(::GetFocus(), page.Handle());
    ASSERT_EQ(page.FocusedLink(), &first);
    EXPECT_GT(MarkPixels(first), 4);
    Press({VK_TAB});
    ASSERT_NE(page.FocusedLink(), nullptr);
    EXPECT_NE(page.FocusedLink()->Target, first.Target);
    EXPECT_EQ(MarkPixels(first), 0);
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(page.FocusedLink(), &first);
    // Before the first link, Shift+Tab leaves the page, and takes the mark away.
    Press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(::GetFocus(), before);
    EXPECT_EQ(MarkPixels(first), 0);

    // Backwards from the next control the page starts at its last link, and
    // Tab from there leaves it.
    ::SetFocus(after);
    Press({VK_SHIFT, VK_TAB});
    ASSERT_EQ(::GetFocus(), page.Handle());
    ASSERT_NE(page.FocusedLink(), nullptr);
    EXPECT_EQ(page.FocusedLink()->Target, lastTarget);
    Press({VK_TAB});
    EXPECT_EQ(::GetFocus(), after);
    Press({VK_SHIFT, VK_TAB});
    ASSERT_EQ(::GetFocus(), page.Handle());

    // Enter follows the focused link; on the new page Tab starts at its first.
    Press({VK_RETURN});
    EXPECT_TRUE(EqualsIgnoringAsciiCase(Viewer().CurrentTopic(), lastTarget)) << Viewer().CurrentTopic();
    EXPECT_EQ(::GetFocus(), page.Handle());
    EXPECT_EQ(page.FocusedLink(), nullptr);
    ASSERT_FALSE(page.Links().empty());
    Press({VK_TAB});
    EXPECT_EQ(page.FocusedLink(), &page.Links().front());
    EXPECT_TRUE(::IsWindowEnabled(Viewer().BackButton()));
}

}  // namespace
}  // namespace kv
