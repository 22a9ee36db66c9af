// The debug window: its design, its items after runs, the switch, the close
// that did not come from the switch, and its settings.
#include "RunTestSupport.h"

#include "Win32TestSupport.h"
#include "win32/host/SettingsStore.h"

namespace kv::test {
namespace {

using DebugWindowTest = RunControlTest;

TEST_F(DebugWindowTest, NewWindowHasTheDesignValues) {
    Load("%A = 1");
    control->WatchBtnClick();
    ASSERT_TRUE(control->DebugWindow());
    HWND window = control->DebugWindow()->Handle();
    EXPECT_TRUE(environment.watchBtnDown);
    EXPECT_TRUE(::IsWindowVisible(window));
    char caption[64] = {};
    ::GetWindowTextA(window, caption, sizeof caption);
    EXPECT_STREQ(caption, "Debug Window");
    RECT frame{};
    ::GetWindowRect(window, &frame);
    EXPECT_EQ(frame, (RECT{352, 216, 352 + 335, 216 + 208}));
    // No system menu, so no close button.
    EXPECT_EQ(::GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU, 0);
    EXPECT_EQ(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    HWND list = control->DebugWindow()->ListBox();
    EXPECT_EQ(::SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(::GetWindowLongA(list, GWL_STYLE) & WS_BORDER, 0);
    int edges[3] = {};
    ASSERT_EQ(::SendMessageA(control->DebugWindow()->StatusBar(), SB_GETPARTS, 3, reinterpret_cast<LPARAM>(edges)), 3);
    EXPECT_EQ(edges[0], 80);
    EXPECT_EQ(edges[1], 160);
    EXPECT_EQ(edges[2], 210);
    // The list fills the panel inside its 8-pixel border and 2-pixel bevel.
    RECT listRect{};
    ::GetWindowRect(list, &listRect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&listRect), 2);
    EXPECT_EQ(listRect.left, 10);
    EXPECT_EQ(listRect.top, 10);
    // Right after a script is loaded: nothing set, line 1, OK.
    EXPECT_TRUE(DebugItems().empty());
    EXPECT_EQ(StatusPanel(0), "Line: 1");
    EXPECT_EQ(StatusPanel(1), "OK: True");
}

TEST_F(DebugWindowTest, ItemsShowVariablesAndListsWithTheirPositions) {
    Load("%9 = nine\r\n%C = hello\r\nLIST 2,CREATE\r\nLIST 2,ADD,a\r\nLIST 2,ADD,b\r\nLIST 2,ADD,c\r\n"
         "LIST 2,SEEK,1\r\nBREAK\r\nREM");
    environment.showLists = true;
    control->WatchBtnClick();
    control->TraceBtnClick(RunSender::TraceBtn);
    ASSERT_EQ(control->State(), RunState::Paused);
    EXPECT_EQ(DebugItems(), (std::vector<std::string>{"%9: nine", "%C: hello", "$2[0] : a", "$2[1]>: b",
                                                      "$2[2] : c"}));
    // Turning the lists off takes their items away at the next refresh.
    environment.showLists = false;
    control->RefreshDebugWindow();
    EXPECT_EQ(DebugItems(), (std::vector<std::string>{"%9: nine", "%C: hello"}));
}

TEST_F(DebugWindowTest, SwitchOffAndCloseFromOutsideLeaveNoWindowBehind) {
    Load("%A = 1");
    for (bool fromOutside : {false, true}) {
        control->WatchBtnClick();
        HWND window = control->DebugWindow()->Handle();
        if (fromOutside)
            ::PostMessageA(window, WM_CLOSE, 0, 0);   // Alt+F4, or a script's WINDOW CLOSE
        else
            control->WatchBtnClick();
        Settle();
        EXPECT_FALSE(control->DebugWindowShown()) << fromOutside;
        EXPECT_FALSE(environment.watchBtnDown) << fromOutside;
        EXPECT_FALSE(::IsWindow(window)) << fromOutside;
    }
    // Refreshing with the window gone is harmless.
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(control->State(), RunState::Ready);
}

TEST_F(DebugWindowTest, ClosedFromOutsideDuringARun) {
    // Another program's close request, and the script's own WINDOW CLOSE.
    struct Case {
        const char* Script;
        bool PostClose;
    } cases[] = {{"WAIT 1\r\n%A = 1", true}, {"WINDOW CLOSE,Debug Window\r\nWAIT 1\r\n%A = 1", false}};
    for (const Case& c : cases) {
        const char* script = c.Script;
        Load(script);
        control->WatchBtnClick();
        ASSERT_TRUE(control->DebugWindowShown());
        HWND window = control->DebugWindow()->Handle();
        if (c.PostClose) After(200, [window] { ::PostMessageA(window, WM_CLOSE, 0, 0); });
        control->TraceBtnClick(RunSender::TraceBtn);
        Settle();
        EXPECT_EQ(control->State(), RunState::Ready) << script;
        EXPECT_FALSE(control->DebugWindowShown()) << script;
        EXPECT_FALSE(environment.watchBtnDown) << script;
        EXPECT_FALSE(::IsWindow(window)) << script;
    }
}

TEST_F(DebugWindowTest, TopmostFollowsTheOption) {
    Load("%A = 1");
    environment.topmost = true;
    control->WatchBtnClick();
    HWND window = control->DebugWindow()->Handle();
    EXPECT_NE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    environment.topmost = false;
    control->DebugWindowTopmostChanged();
    EXPECT_EQ(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(DebugWindowTest, PlacementAndFontComeBackAtTheNextSwitchOn) {
    Load("%A = 1");
    FontDescription font;
    font.Name = "Courier New";
    font.Size = 12;
    font.Bold = true;
    font.Color = 0x0000FF;
    SaveFont(IdeSettings::DebugWindowSection, font);
    control->WatchBtnClick();
    HWND window = control->DebugWindow()->Handle();
    ::SetWindowPos(window, nullptr, 100, 150, 400, 300, SWP_NOZORDER);
    LOGFONTA used{};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(control->DebugWindow()->ListBox(), WM_GETFONT, 0, 0)),
                 sizeof used, &used);
    EXPECT_STREQ(used.lfFaceName, "Courier New");
    EXPECT_EQ(used.lfWeight, FW_BOLD);
    control->WatchBtnClick();
    Settle();

    control->WatchBtnClick();
    RECT frame{};
    ::GetWindowRect(control->DebugWindow()->Handle(), &frame);
    EXPECT_EQ(frame, (RECT{100, 150, 500, 450}));
    FontDescription stored = LoadFont(IdeSettings::DebugWindowSection);
    EXPECT_EQ(stored.Name, "Courier New");
    EXPECT_EQ(stored.Size, 12);
    EXPECT_TRUE(stored.Bold);
    EXPECT_EQ(stored.Color, 0x0000FF);
}

}  // namespace
}  // namespace kv::test
