// The help viewer in real windows, on the Kestov.hlp built beside the tests:
// topics, links and Back, the index's partial keys, the contents tree, and
// the environment's help commands reaching one viewer that closes with it.
#include "IdeTestSupport.h"
#include "ModalDriver.h"

#include <commctrl.h>

#include "win32/ide/EnvironmentModal.h"
#include "win32/ide/HelpWin.h"
#include "win32/ide/MessageFilter.h"

namespace kv {
namespace {

// Gives the tests an environment whose help calls open the real viewer, plus helpers that act on
// that viewer by messages. Helpers that cause changes end with Settle, so a test can check the
// result right after the call.
class HelpViewerTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        // Set after the base class has finished its own set-up, so that help requested by the
        // environment's commands goes to ShowHelp in these tests.
        HelpCall = ShowHelp;
    }
    void TearDown() override {
        // The viewer is closed before the base class takes the environment down, so no test passes
        // an open viewer on to the next.
        ShowHelp(nullptr, HelpCommand::Quit, {});
        IdeTest::TearDown();
    }

    // Looked up anew on each call, because the viewer may have been closed or replaced in between.
    // The exception turns a missing viewer into a failed test instead of a null access.
    THelpWin& Viewer() {
        THelpWin* viewer = HelpViewer();
        if (!viewer) throw std::runtime_error("no help viewer is open");
        return *viewer;
    }
    static void Help(HelpCommand command, const std::string& argument = {}) {
        ShowHelp(nullptr, command, argument);
        test::Settle();
    }
    // Clicks the page where the first link to target is drawn.
    void ClickLink(const std::string& target) {
        const THelpPage& page = Viewer().Page();
        for (const THelpPage::Link& link : page.Links()) {
            if (link.Target != target) continue;
            const int x = (link.Area.left + link.Area.right) / 2;
            // Link areas count from the top of the whole page, while mouse messages count from the
            // top of the view. A link from 400 to 420 on a page scrolled by 300 is clicked at 410
            // - 300 = 110.
            const int y = (link.Area.top + link.Area.bottom) / 2 - page.ScrollPosition();
            ::SendMessageA(page.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            ::SendMessageA(page.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            test::Settle();
            return;
        }
        // Reached when no link matches. The failure is recorded without ending the test, so the
        // checks after the call still run.
        ADD_FAILURE() << "the page draws no link to " << target;
    }
    std::string SelectedIndexEntry() {
        HWND list = Viewer().IndexList();
        const LRESULT selected = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
        // LB_GETCURSEL returns a negative value when nothing is selected; passing that on as an
        // index would leave no text to read.
        if (selected < 0) return {};
        char text[256] = {};
        ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text));
        return text;
    }
    // Replaces the whole text at once, so the index sees one change and not one for each letter.
    void TypeInIndex(const std::string& text) {
        ::SetWindowTextA(Viewer().IndexEdit(), text.c_str());
        test::Settle();
    }
    // The release carries bits 30 and 31 in its lParam, saying the key was down and is now going
    // up. Both messages go directly to the box and do not pass through the message loop.
    void PressInIndex(WPARAM key) {
        ::SendMessageA(Viewer().IndexEdit(), WM_KEYDOWN, key, 1);
        ::SendMessageA(Viewer().IndexEdit(), WM_KEYUP, key, 0xC0000001);
        test::Settle();
    }
    // Walks all top-level windows of the class by handing the last one found back to
    // FindWindowExA. Hidden ones are not counted, so 1 means a single viewer on the screen.
    static int HelpWindows() {
        int count = 0;
        for (HWND window = ::FindWindowExA(nullptr, nullptr, "THelpWin", nullptr); window;
             window = ::FindWindowExA(nullptr, window, "THelpWin", nullptr))
            count += ::IsWindowVisible(window) ? 1 : 0;
        return count;
    }
};

TEST_F(HelpViewerTest, ShowsATopicFollowsItsLinksAndGoesBack) {
    Help(HelpCommand::Contents);
    EXPECT_EQ(Viewer().CurrentTopic(), "contents");
    EXPECT_TRUE(::IsWindowVisible(Viewer().Handle()));
    EXPECT_FALSE(::IsWindowEnabled(Viewer().BackButton()));
    EXPECT_NE(Viewer().Page().PlainText().find("Contents"), std::string::npos);

    // Two links are followed so that Back has two steps to undo. It returns through
    // getting_started to contents and is disabled again once nothing is left to go back to.
    ClickLink("getting_started");
    EXPECT_EQ(Viewer().CurrentTopic(), "getting_started");
    ClickLink("env_debug");
    EXPECT_EQ(Viewer().CurrentTopic(), "env_debug");
    ASSERT_TRUE(::IsWindowEnabled(Viewer().BackButton()));
    ::SendMessageA(Viewer().BackButton(), BM_CLICK, 0, 0);
    test::Settle();
    EXPECT_EQ(Viewer().CurrentTopic(), "getting_started");
    ::SendMessageA(Viewer().BackButton(), BM_CLICK, 0, 0);
    test::Settle();
    EXPECT_EQ(Viewer().CurrentTopic(), "contents");
    EXPECT_FALSE(::IsWindowEnabled(Viewer().BackButton()));

    Help(HelpCommand::HelpOnHelp);
    EXPECT_EQ(Viewer().CurrentTopic(), "how_to_use_help");
    Help(HelpCommand::Topic, "cmdref");
    EXPECT_EQ(Viewer().CurrentTopic(), "cmdref");
    // A topic the file lacks opens the index at its word.
    Help(HelpCommand::Topic, "key_Hello");
    // The page stays on cmdref because there is nothing to show instead. The index box receives
    // the name without its "key_" part.
    EXPECT_EQ(Viewer().CurrentTopic(), "cmdref");
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_EQ(test::WindowText(Viewer().IndexEdit()), "Hello");
    EXPECT_EQ(HelpWindows(), 1);
}

// The page's client height, for what is in view.
int ViewHeight(const THelpPage& page) {
    RECT client{};
    ::GetClientRect(page.Handle(), &client);
    return client.bottom;
}

TEST_F(HelpViewerTest, ATopicShownAtAPlaceHasItsRowInViewAndBackReturnsThere) {
    // A target is a topic, then "#" and a place on its page. Marked tells whether the page has
    // that place; if not, the topic still opens, but at its top. The lower-case row shows that the
    // topic's name is matched without regard to case.
    struct Case {
        const char* Target;
        bool Marked;
    } cases[] = {{"Error_Messages#error_12", true},
                 {"Error_Messages#error_31", true},   // the last row: the page ends in view
                 {"error_messages#error_2", true},
                 {"Error_Messages#nosuch", false}};
    for (const Case& c : cases) {
        Help(HelpCommand::Topic, c.Target);
        EXPECT_EQ(Viewer().CurrentTopic(), "Error_Messages") << c.Target;
        const THelpPage& page = Viewer().Page();
        // Fatal on a mismatch, since the row is dereferenced below and an empty optional must not
        // be.
        ASSERT_EQ(page.PlaceArea().has_value(), c.Marked) << c.Target;
        if (!c.Marked) {
            EXPECT_EQ(page.ScrollPosition(), 0) << c.Target;
            continue;
        }
        const RECT row = *page.PlaceArea();
        EXPECT_GT(page.ScrollPosition(), 0) << c.Target;
        // The row and the scroll position are measured in the same page coordinates, so the view
        // covers the stretch from the scroll position to that plus the view's height.
        EXPECT_GE(row.top, page.ScrollPosition()) << c.Target;
        EXPECT_LE(row.bottom, page.ScrollPosition() + ViewHeight(page)) << c.Target;
    }
    // Code 12's row stands at the top of the view, and Back from a link comes back there.
    Help(HelpCommand::Topic, "Error_Messages#error_12");
    const RECT row = *Viewer().Page().PlaceArea();
    const int scrolled = Viewer().Page().ScrollPosition();
    // The row may lie up to 20 pixels below the top edge of the view.
    EXPECT_LE(row.top - scrolled, 20);
    ClickLink("dialog_controls");   // in the row of code 21, in view below 12's
    ASSERT_EQ(Viewer().CurrentTopic(), "dialog_controls");
    ::SendMessageA(Viewer().BackButton(), BM_CLICK, 0, 0);
    test::Settle();
    // CurrentTarget includes the place, where CurrentTopic gives the topic alone. Comparing the
    // scroll position as well shows that Back restores the exact view.
    EXPECT_EQ(Viewer().CurrentTarget(), "Error_Messages#error_12");
    EXPECT_EQ(Viewer().Page().ScrollPosition(), scrolled);
}

TEST_F(HelpViewerTest, TheIndexFollowsThePrefixTypedAndShowsTheEntryChosen) {
    Help(HelpCommand::PartialKey, "inf");
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_TRUE(::IsWindowVisible(Viewer().IndexList()));
    // The index and the contents tree take turns: showing one hides the other.
    EXPECT_FALSE(::IsWindowVisible(Viewer().Tree()));
    EXPECT_EQ(SelectedIndexEntry().substr(0, 3), "INF");
    PressInIndex(VK_RETURN);
    EXPECT_EQ(Viewer().CurrentTopic(), "key_INFO");

    TypeInIndex("error c");
    EXPECT_EQ(SelectedIndexEntry(), "error codes");
    // Down is pressed in the edit box, yet it moves the selection in the list. The next entry
    // differs in case, "error codes" before "Error messages", so the order ignores case.
    PressInIndex(VK_DOWN);
    EXPECT_EQ(SelectedIndexEntry(), "Error messages");
    PressInIndex(VK_RETURN);
    EXPECT_EQ(Viewer().CurrentTopic(), "Error_Messages");
    // Alt+Left as the message loop hands it over.
    MSG altLeft{Viewer().Page().Handle(), WM_SYSKEYDOWN, VK_LEFT, 1 << 29, 0, {}};
    // Bit 29 of the message's lParam says that Alt is held. The page before Error_Messages was
    // key_INFO, so that is where Alt+Left leads.
    EXPECT_TRUE(Viewer().TakeDialogKeys(altLeft));
    EXPECT_EQ(Viewer().CurrentTopic(), "key_INFO");
}

// The colour drawn at a point of a control's frame, as the screen shows it.
COLORREF FramePixel(HWND control, int x, int y) {
    // A window's frame lies outside its client area, so the context has to be that of the whole
    // window; GetDC would not reach the border.
    HDC dc = ::GetWindowDC(control);
    const COLORREF color = ::GetPixel(dc, x, y);
    ::ReleaseDC(control, dc);
    return color;
}

TEST_F(HelpViewerTest, TheIndexIsDrawnWholeWhenTheWindowComesBackFromMaximized) {
    Help(HelpCommand::PartialKey, "inf");
    // The sunken frames of the box and of the list, halfway down their left sides.
    const HWND controls[] = {Viewer().IndexEdit(), Viewer().IndexList()};
    auto frames = [&] {
        std::vector<COLORREF> colors;
        for (HWND control : controls) {
            RECT frame{};
            ::GetWindowRect(control, &frame);
            // The frame is in screen coordinates, but the window's context starts at 0, 0, so just
            // the height is used: a box 20 pixels high is read at 0, 10.
            colors.push_back(FramePixel(control, 0, (frame.bottom - frame.top) / 2));
        }
        return colors;
    };
    const std::vector<COLORREF> drawn = frames();
    // Guards the comparison below: if the frames were missing from the start, unchanged colours
    // would prove nothing.
    for (COLORREF color : drawn) EXPECT_NE(color, ::GetSysColor(COLOR_WINDOW));
    for (int show : {SW_MAXIMIZE, SW_RESTORE, SW_MAXIMIZE, SW_RESTORE}) {
        ::ShowWindow(Viewer().Handle(), show);
        ::UpdateWindow(Viewer().Handle());
        test::Settle();
        EXPECT_EQ(frames(), drawn) << (show == SW_MAXIMIZE ? "maximized" : "restored");
    }
}

TEST_F(HelpViewerTest, TheContentsTreeShowsTheTopicChosen) {
    Help(HelpCommand::Contents);
    HWND tree = Viewer().Tree();
    ASSERT_TRUE(::IsWindowVisible(tree));
    // The item labelled "Error messages", under its folder.
    HTREEITEM found = nullptr;
    // Goes two levels deep, the folders and their direct items. Both loops also test found, so the
    // search ends at the first match.
    for (HTREEITEM folder = TreeView_GetRoot(tree); folder && !found;
         folder = TreeView_GetNextSibling(tree, folder))
        for (HTREEITEM item = TreeView_GetChild(tree, folder); item && !found;
             item = TreeView_GetNextSibling(tree, item)) {
            char label[128] = {};
            TVITEMA read{};
            read.mask = TVIF_TEXT;
            read.hItem = item;
            read.pszText = label;
            read.cchTextMax = sizeof label;
            TreeView_GetItem(tree, &read);
            if (std::string(label) == "Error messages") found = item;
        }
    ASSERT_NE(found, nullptr);
    // Selecting the item by code notifies the viewer as a person's choice would, which is enough
    // to show the topic.
    TreeView_SelectItem(tree, found);
    test::Settle();
    EXPECT_EQ(Viewer().CurrentTopic(), "Error_Messages");
}

// A key as the message loop receives it, with or without Ctrl held.
bool PressKey(TMainWin& main, UINT virtualKey, bool control) {
    // SetKeyboardState changes the key table of this thread, which is where code asking for the
    // state of Ctrl looks. The high bit, 0x80, marks a key as down.
    BYTE keys[256] = {};
    keys[VK_CONTROL] = control ? 0x80 : 0;
    ::SetKeyboardState(keys);
    MSG message{};
    // The key is addressed to the active window, so a caller must activate the intended window
    // first.
    message.hwnd = ::GetActiveWindow();
    message.message = WM_KEYDOWN;
    message.wParam = virtualKey;
    message.lParam = 1;
    const bool taken = FilterEnvironmentMessage(main, message);
    // Ctrl is released again before Settle handles further messages; otherwise they would be
    // treated as if it were still held.
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    test::Settle();
    return taken;
}

TEST_F(HelpViewerTest, TheEnvironmentsKeysAndHelpAtCursorReachOneViewer) {
    Command(IDM_NEW);
    Text().SetText("inf Hello\r\n%A = @le(%B)");
    ::SetActiveWindow(Editor().Handle());
    ASSERT_TRUE(PressKey(Main(), VK_F1, false));
    THelpWin* first = HelpViewer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Viewer().CurrentTopic(), "contents");

    // Ctrl+F1 searches with the selection as the key.
    Text().Select(4, 5);
    ::SetActiveWindow(Editor().Handle());
    // The selection starts at offset 4 and is 5 characters long, which in "inf Hello" is exactly
    // "Hello".
    ASSERT_TRUE(PressKey(Main(), VK_F1, true));
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_EQ(test::WindowText(Viewer().IndexEdit()), "Hello");

    // Help at Cursor takes the word as the engine does: inf is INFO.
    auto helpAt = [&](std::size_t caret) {
        Text().Select(caret, 0);
        Editor().UpdateCursorPosn();
        Editor().PopupMenuPopup();
        ::SendMessageA(Editor().Handle(), WM_COMMAND, IDM_CURSORHELP, 0);
        test::Settle();
    };
    // Offset 1 lies inside "inf" and offset 7, used below, inside "Hello", so the word is found
    // from a caret in its middle.
    helpAt(1);
    EXPECT_EQ(Viewer().CurrentTopic(), "key_INFO");
    // A word that names nothing opens the index at it.
    helpAt(7);
    EXPECT_TRUE(Viewer().IndexShown());
    EXPECT_EQ(test::WindowText(Viewer().IndexEdit()), "Hello");
    // The same pointer as after the first F1 shows that later requests reused the viewer rather
    // than opening another.
    EXPECT_EQ(HelpViewer(), first);
    EXPECT_EQ(HelpWindows(), 1);

    // Quitting the environment closes the viewer.
    ASSERT_TRUE(Close());
    EXPECT_EQ(HelpViewer(), nullptr);
    EXPECT_EQ(HelpWindows(), 0);
}

TEST_F(HelpViewerTest, ClosingTheViewerLetsTheNextCommandOpenANewOne) {
    Help(HelpCommand::Topic, "makeexe");
    ::SendMessageA(Viewer().Handle(), WM_CLOSE, 0, 0);
    test::Settle();
    EXPECT_EQ(HelpViewer(), nullptr);
    EXPECT_EQ(HelpWindows(), 0);
    Help(HelpCommand::Topic, "Error_Messages");
    EXPECT_EQ(Viewer().CurrentTopic(), "Error_Messages");
    // The new viewer starts with an empty history: the topic shown before closing cannot be
    // reached by Back.
    EXPECT_FALSE(::IsWindowEnabled(Viewer().BackButton()));
}

TEST_F(HelpViewerTest, AHelpCommandFromABoxMakesTheLockedViewerUsable) {
    Help(HelpCommand::Contents);
    {
        // What the error dialog's box does to the environment's windows.
        EnvironmentModal modal(Main().Handle());
        EXPECT_FALSE(::IsWindowEnabled(Viewer().Handle()));
        Help(HelpCommand::Topic, "Error_Messages");
        EXPECT_TRUE(::IsWindowEnabled(Viewer().Handle()));
        EXPECT_EQ(Viewer().CurrentTopic(), "Error_Messages");
    }
    EXPECT_TRUE(::IsWindowEnabled(Viewer().Handle()));
}

}  // namespace
}  // namespace kv
