// The environment's windows up at once, as a person has them: the main
// window, the editor, the debug window and the find dialog, with a box of the
// environment's own locking all of them, the Debug Window switch from each of
// them, and the main window's menus from the keyboard in the other two.
#include "IdeTestSupport.h"

#include <dlgs.h>

#include <thread>

#include "ModalDriver.h"
#include "win32/ide/ErrorDialogIds.h"
#include "win32/ide/ErrorDlg.h"
#include "win32/ide/MakeExeDialogIds.h"
#include "win32/ide/MessageFilter.h"

namespace kv {
namespace {

// The owner a box was given, and the environment's windows still enabled under it.
struct LockSeen {
    HWND Owner = nullptr;
    std::vector<std::string> StillEnabled;
};

class WindowsTogetherTest : public test::IdeTest {
protected:
    enum class Where { Main, Editor, DebugWindow, FindDialog };

    void SetUp() override {
        IdeTest::SetUp();
        current = this;
        Seen().clear();
        Command(IDM_NEW);
        Command(IDM_WATCHVAR);
        Command(IDM_SEARCH);
        // Check Script's findings beside them.
        Text().SetText("FROB\r\n");
        Command(IDM_CHECKSCRIPT);
        ASSERT_TRUE(Main().Run().DebugWindowShown());
        ASSERT_NE(Editor().FindDialog(), nullptr);
        ASSERT_NE(CheckWindow(), nullptr);
    }
    HWND CheckWindow() { return Main().CheckWindow(); }
    void TearDown() override {
        ErrorDialogCall = ShowErrorDialog;
        current = nullptr;
        IdeTest::TearDown();
    }

    HWND Window(Where where) {
        switch (where) {
            case Where::Main: return Main().Handle();
            case Where::Editor: return Editor().Handle();
            case Where::DebugWindow: return Main().Run().DebugWindow()->Handle();
            case Where::FindDialog: return Editor().FindDialog();
        }
        return nullptr;
    }
    std::vector<std::pair<std::string, HWND>> Windows() {
        std::vector<std::pair<std::string, HWND>> windows = {
            {"main window", Main().Handle()}, {"editor", Editor().Handle()}};
        if (Main().Run().DebugWindow())
            windows.emplace_back("debug window", Main().Run().DebugWindow()->Handle());
        if (Editor().FindDialog()) windows.emplace_back("find dialog", Editor().FindDialog());
        if (CheckWindow()) windows.emplace_back("check window", CheckWindow());
        return windows;
    }
    void Activate(Where where) {
        ::SetActiveWindow(Window(where));
        test::Settle();
        ASSERT_EQ(::GetActiveWindow(), Window(where));
    }

    // Every box and dialog of the environment notes what it finds.
    static std::vector<LockSeen>& Seen() {
        static std::vector<LockSeen> seen;
        return seen;
    }
    static void Note(HWND owner) {
        LockSeen seen{owner, {}};
        for (const auto& [name, window] : current->Windows())
            if (window != owner && ::IsWindowEnabled(window)) seen.StillEnabled.push_back(name);
        Seen().push_back(seen);
    }
    static void NoteEveryBox() {
        QuestionBoxCall = [](HWND owner, const std::string&) { return Note(owner), false; };
        SaveChangesBoxCall = [](HWND owner, const std::string&) {
            return Note(owner), SaveChangesAnswer::No;
        };
        ScriptOpenDialogCall = [](HWND owner, const ScriptFileRequest&) {
            return Note(owner), std::optional<std::string>();
        };
        ScriptSaveDialogCall = ScriptOpenDialogCall;
        WarningBoxCall = [](HWND owner, const std::string&) { Note(owner); };
        InputBoxCall = [](const InputBoxRequest& request) {
            return Note(request.Owner), std::optional<std::string>();
        };
        FontDialogCall = [](HWND owner, FontChoice&) { return Note(owner), false; };
        AboutBoxCall = [](HWND owner) { Note(owner); };
        PrintDialogCall = [](HWND owner) { return Note(owner), PrintChoice{}; };
        PrintSetupCall = [](HWND owner) { return Note(owner), true; };
        ErrorDialogCall = [](HWND owner, const ErrorDialogTexts&) { Note(owner); };
    }

    static inline WindowsTogetherTest* current = nullptr;
};

TEST_F(WindowsTogetherTest, EveryBoxOfTheEnvironmentIsOwnedWhereThePersonIsAndLocksTheRest) {
    NoteEveryBox();
    struct Case {
        const char* Box;
        Where From;
        Where Owner;
        std::string Text;   // set, and modified, before the command
        int Command;        // 0: Find Next in the find dialog
    };
    const Case cases[] = {
        {"Save changes?", Where::Editor, Where::Editor, "changed", IDM_NEW},
        // Leaving the script puts the person in the editor first; marking
        // where a run stopped leaves them where they are.
        {"Open Script", Where::DebugWindow, Where::Editor, "", IDM_OPEN},
        {"Save Script", Where::Main, Where::Main, "", IDM_SAVEAS},
        {"Print", Where::Editor, Where::Editor, "", IDM_PRINT},
        {"Print Setup", Where::DebugWindow, Where::DebugWindow, "", IDM_PRINTSETUP},
        {"Font", Where::Editor, Where::Editor, "", IDM_SCRIPTWINFONT},
        {"Command Line", Where::DebugWindow, Where::DebugWindow, "", IDM_CMDLINE},
        {"Default Directory", Where::Main, Where::Main, "", IDM_DEFDIR},
        {"About", Where::Editor, Where::Editor, "", IDM_ABOUT},
        {"Script Error", Where::DebugWindow, Where::DebugWindow, "NOSUCHCOMMAND", IDM_TRACE},
        {"Cannot find", Where::FindDialog, Where::FindDialog, "text", 0},
    };
    for (const Case& c : cases) {
        Seen().clear();
        // New takes the findings away with the script they were found in.
        if (!::IsWindowVisible(CheckWindow())) {
            Text().SetText("FROB\r\n");
            Command(IDM_CHECKSCRIPT);
        }
        Text().SetText(c.Text);
        Text().SetModified(!c.Text.empty());
        Activate(c.From);
        if (c.Command != 0) {
            Command(c.Command);
        } else {
            HWND find = Editor().FindDialog();
            ::SetDlgItemTextA(find, edt1, "absent");
            ::SendMessageA(find, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                           reinterpret_cast<LPARAM>(::GetDlgItem(find, IDOK)));
            test::Settle();
        }
        ASSERT_FALSE(Seen().empty()) << c.Box;
        for (const LockSeen& seen : Seen()) {
            EXPECT_EQ(seen.Owner, Window(c.Owner)) << c.Box;
            EXPECT_EQ(seen.StillEnabled, std::vector<std::string>{}) << c.Box;
        }
        for (const auto& [name, window] : Windows())
            EXPECT_TRUE(::IsWindowEnabled(window)) << name << " after " << c.Box;
    }
}

// Real keys and a real click, sent while the real question box is up, reach
// neither the editor nor its text; Save then writes the text as it was.
TEST_F(WindowsTogetherTest, KeysAndClicksMeantForTheEditorReachNothingUnderARealBox) {
    const std::string file = folder_.AddFile("kept.kvs", "INFO one");
    Main().OpenDroppedFile(file);
    Type("x");
    ASSERT_EQ(Text().Text(), "xINFO one");
    Activate(Where::Editor);
    SaveChangesBoxCall = RunSaveChangesBox;
    RECT text{};
    ::GetWindowRect(Text().Handle(), &text);
    bool mainEnabled = true, editorEnabled = true, debugEnabled = true;
    test::ModalDriver driver("Kestovane", [&](HWND box) {
        mainEnabled = ::IsWindowEnabled(Main().Handle());
        editorEnabled = ::IsWindowEnabled(Editor().Handle());
        debugEnabled = ::IsWindowEnabled(Main().Run().DebugWindow()->Handle());
        const LONG x = (text.left + text.right) / 2, y = (text.top + text.bottom) / 2;
        INPUT input[5] = {};
        for (INPUT& one : input) one.type = INPUT_MOUSE;
        input[0].mi.dx = x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
        input[0].mi.dy = y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
        input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        input[3].type = input[4].type = INPUT_KEYBOARD;
        input[3].ki.wVk = input[4].ki.wVk = 'Q';
        input[4].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(5, input, sizeof(INPUT));
        ::Sleep(300);
        test::PressButton(box, IDYES);
    });
    Command(IDM_NEW);
    ASSERT_TRUE(driver.Found());
    EXPECT_FALSE(mainEnabled);
    EXPECT_FALSE(editorEnabled);
    EXPECT_FALSE(debugEnabled);
    EXPECT_EQ(test::FileContent(file), "xINFO one");
    EXPECT_EQ(Text().Text(), "");
    EXPECT_TRUE(::IsWindowEnabled(Editor().Handle()));
}

TEST_F(WindowsTogetherTest, TheDebugWindowItemSwitchesTheWindowInEveryStateFromEveryWindow) {
    ErrorDialogCall = [](HWND, const ErrorDialogTexts&) {};
    // F6 as the environment's message loop receives it.
    auto pressF6 = [this] {
        MSG message{::GetActiveWindow(), WM_KEYDOWN, VK_F6, 1, 0, {}};
        EXPECT_TRUE(FilterEnvironmentMessage(Main(), message));
        test::Settle();
    };
    struct State {
        const char* Name;
        std::string Text;
        int Command;
    } states[] = {{"ready", "%A = 1", 0},
                  {"paused", "BREAK\r\n%A = 1", IDM_TRACE},
                  {"ended", "%A = 1", IDM_TRACE}};
    for (const State& state : states) {
        Text().SetText(state.Text);
        if (state.Command) Command(state.Command);
        for (Where from : {Where::Main, Where::Editor, Where::DebugWindow}) {
            for (int way = 0; way < 3; ++way) {
                // Switched off from the debug window itself, it comes back to be in.
                if (from == Where::DebugWindow && !Main().Run().DebugWindowShown())
                    Command(IDM_WATCHVAR);
                Activate(from);
                const bool before = Main().Run().DebugWindowShown();
                EXPECT_TRUE(MenuEnabled(IDM_WATCHVAR)) << state.Name;
                if (way == 0) Command(IDM_WATCHVAR);
                if (way == 1) pressF6();
                if (way == 2) Click(IDM_WATCHVAR);
                const bool after = Main().Run().DebugWindowShown();
                EXPECT_NE(after, before) << state.Name << " way " << way;
                EXPECT_EQ(MenuChecked(IDM_WATCHVAR), after) << state.Name << " way " << way;
                EXPECT_EQ(ButtonChecked(IDM_WATCHVAR), after) << state.Name << " way " << way;
            }
        }
    }
}

// What the main window's menu loop shows, seen from a second thread; the
// loop is then ended with Esc.
struct MenuSeen {
    HWND Owner = nullptr;
    HMENU Popup = nullptr;
};

BOOL CALLBACK FindShownMenu(HWND window, LPARAM found) {
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (std::string(className) == "#32768" && ::IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

MenuSeen WatchMenuLoop(DWORD thread, HWND escapeTo, bool popupExpected) {
    MenuSeen seen;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < 3000) {
        if (::GetGUIThreadInfo(thread, &info) && (info.flags & GUI_INMENUMODE)) break;
        ::Sleep(20);
    }
    if (!(info.flags & GUI_INMENUMODE)) return seen;
    seen.Owner = info.hwndMenuOwner;
    HWND popup = nullptr;
    for (int wait = 0; popupExpected && !popup && wait < 50; ++wait) {
        ::EnumThreadWindows(thread, FindShownMenu, reinterpret_cast<LPARAM>(&popup));
        if (!popup) ::Sleep(20);
    }
    if (popup) seen.Popup = reinterpret_cast<HMENU>(::SendMessageA(popup, MN_GETHMENU, 0, 0));
    for (int escapes = 0; escapes < 10; ++escapes) {
        if (!::GetGUIThreadInfo(thread, &info) || !(info.flags & GUI_INMENUMODE)) break;
        ::PostMessageA(escapeTo, WM_KEYDOWN, VK_ESCAPE, 1);
        ::Sleep(100);
    }
    return seen;
}

TEST_F(WindowsTogetherTest, MenuKeysInTheEditorAndTheDebugWindowOpenTheMainWindowsMenus) {
    struct Key {
        const char* Name;
        std::vector<std::pair<UINT, WPARAM>> Messages;
        int Popup;   // the menu bar's position, or -1: the bar alone
    } keys[] = {
        {"Alt+F", {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'F'}, {WM_SYSCHAR, 'f'}}, 0},
        {"Alt+R", {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'R'}, {WM_SYSCHAR, 'r'}}, 2},
        {"F10", {{WM_SYSKEYDOWN, VK_F10}, {WM_SYSKEYUP, VK_F10}}, -1},
        {"Alt", {{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYUP, VK_MENU}}, -1},
    };
    for (Where where : {Where::Editor, Where::DebugWindow}) {
        for (const Key& key : keys) {
            Activate(where);
            HWND focus = ::GetFocus();
            MenuSeen seen;
            std::thread watcher([&] {
                seen = WatchMenuLoop(::GetWindowThreadProcessId(Main().Handle(), nullptr), focus,
                                     key.Popup >= 0);
            });
            // The keys as the loop receives them, in the window with the focus.
            for (const auto& [type, code] : key.Messages) {
                MSG message{focus, type, code, (1 << 29) | 1, 0, {}};
                if (type == WM_SYSKEYUP) message.lParam |= 0xC0000000;
                // Not translated: the letter's character comes as its own message.
                if (!FilterEnvironmentMessage(Main(), message)) ::DispatchMessageA(&message);
            }
            watcher.join();
            test::Settle();
            const std::string what = std::string(key.Name) +
                                     (where == Where::Editor ? " in the editor" : " in the debug window");
            EXPECT_EQ(seen.Owner, Main().Handle()) << what;
            if (key.Popup >= 0) {
                EXPECT_EQ(seen.Popup, ::GetSubMenu(Main().Menu(), key.Popup)) << what;
            }
        }
    }
}

TEST_F(WindowsTogetherTest, AMaximizedEditorStaysBelowTheMainWindow) {
    ::ShowWindow(Editor().Handle(), SW_MAXIMIZE);
    test::Settle();
    RECT main{}, editor{}, work{};
    ::GetWindowRect(Main().Handle(), &main);
    ::GetWindowRect(Editor().Handle(), &editor);
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(editor.top, main.bottom) << editor;
    EXPECT_LE(editor.left, work.left) << editor;
    EXPECT_GE(editor.right, work.right) << editor;
    EXPECT_GE(editor.bottom, work.bottom) << editor;
    EXPECT_LE(editor.bottom, work.bottom + ::GetSystemMetrics(SM_CYFRAME) * 2) << editor;
    ::ShowWindow(Editor().Handle(), SW_RESTORE);
}

// The windows' order in a desktop, with the real dialogs, the real help
// viewer and real clicks and keys.
class WindowsInADesktopTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        HelpCall = ShowHelp;
        Command(IDM_NEW);
    }
    void TearDown() override {
        ShowHelp(nullptr, HelpCommand::Quit, {});
        ErrorDialogCall = ShowErrorDialog;
        IdeTest::TearDown();
    }
    // Pumps as the environment's loop does, its keys and all.
    void SettleWithKeys() {
        test::FlushEvents(150, [this](MSG& message) { return FilterEnvironmentMessage(Main(), message); });
    }
    static HWND ShownViewer() {
        HWND viewer = ::FindWindowA("THelpWin", nullptr);
        return viewer && ::IsWindowVisible(viewer) ? viewer : nullptr;
    }
};

// What the driver saw while a box was up.
struct BoxSeen {
    HWND Box = nullptr, ViewerOwner = nullptr;
    bool ViewerAboveBox = false;
    HWND FrontAfterClick = nullptr;
    bool BoxAboveEditor = false, ViewerAboveBoxAfterClick = false;
};

TEST_F(WindowsInADesktopTest, HelpFromABoxGoesWithItAndAClickOnALockedWindowBringsTheBoxBack) {
    ErrorDialogCall = ShowErrorDialog;
    struct Case {
        const char* Caption;
        int HelpButton;
        int CloseButton;
        int Command;
        std::string Text;
    } cases[] = {{"Script Error", KV_ERRORDLG_HELP, IDOK, IDM_TRACE, "NOSUCHCOMMAND"},
                 {"Make EXE", KV_MAKEEXEDLG_HELP, IDCANCEL, IDM_MAKEEXE, "INFO x"}};
    for (const Case& c : cases) {
        Text().SetText(c.Text);
        Text().SetModified(false);
        ::SetForegroundWindow(Editor().Handle());
        test::Settle();
        RECT editor{};
        ::GetWindowRect(Editor().Handle(), &editor);
        // Away from the box in the middle of the screen, and from the viewer, placed to the right.
        const POINT locked{editor.left + 40, editor.bottom - 40};
        BoxSeen seen;
        test::ModalDriver driver(c.Caption, [&](HWND box) {
            seen.Box = box;
            test::ClickAt(test::Middle(::GetDlgItem(box, c.HelpButton)));
            HWND viewer = nullptr;
            for (int wait = 0; wait < 100 && !(viewer = ShownViewer()); ++wait) ::Sleep(50);
            if (viewer) {
                ::Sleep(300);
                ::SetWindowPos(viewer, nullptr, 600, 40, 420, 500, SWP_NOZORDER | SWP_NOACTIVATE);
                seen.ViewerOwner = ::GetWindow(viewer, GW_OWNER);
                seen.ViewerAboveBox = test::Above(viewer, box);
                // The person reads the help, then clicks the locked editor.
                ::SetForegroundWindow(viewer);
                ::Sleep(300);
                test::ClickAt(locked);
                ::Sleep(500);
                seen.FrontAfterClick = ::GetForegroundWindow();
                seen.BoxAboveEditor = test::Above(box, Editor().Handle());
                seen.ViewerAboveBoxAfterClick = test::Above(viewer, box);
            }
            test::PressButton(box, c.CloseButton);
        });
        Command(c.Command);
        ASSERT_TRUE(driver.Found()) << c.Caption;
        EXPECT_EQ(seen.ViewerOwner, seen.Box) << c.Caption;
        EXPECT_TRUE(seen.ViewerAboveBox) << c.Caption;
        EXPECT_EQ(seen.FrontAfterClick, seen.Box) << c.Caption;
        EXPECT_TRUE(seen.BoxAboveEditor) << c.Caption;
        EXPECT_TRUE(seen.ViewerAboveBoxAfterClick) << c.Caption;
        // The box gone, the help stays open, on its own, and usable.
        HWND viewer = ShownViewer();
        ASSERT_NE(viewer, nullptr) << c.Caption;
        EXPECT_EQ(::GetWindow(viewer, GW_OWNER), nullptr) << c.Caption;
        EXPECT_TRUE(::IsWindowEnabled(viewer)) << c.Caption;
        EXPECT_TRUE(::IsWindowEnabled(Editor().Handle())) << c.Caption;
    }
}

// F8 pressed in the debug window, which lies over the editor: each step
// marks its line in the editor and leaves the debug window in front.
TEST_F(WindowsInADesktopTest, ASingleStepLeavesTheDebugWindowInFrontOfTheEditor) {
    ErrorDialogCall = [](HWND, const ErrorDialogTexts&) {};
    Text().SetText("%A = 1\r\n%B = 2\r\n%C = 3\r\n%D = 4\r\n");
    Command(IDM_WATCHVAR);
    HWND debug = Main().Run().DebugWindow()->Handle();
    RECT editor{};
    ::GetWindowRect(Editor().Handle(), &editor);
    ::SetWindowPos(debug, nullptr, editor.left + 100, editor.top + 60, 300, 200, SWP_NOZORDER);
    ::SetForegroundWindow(debug);
    test::Settle();
    ASSERT_EQ(::GetActiveWindow(), debug);
    for (int step = 1; step <= 3; ++step) {
        test::PressKey(VK_F8);
        SettleWithKeys();
        EXPECT_EQ(Main().Run().State(), RunState::Paused) << step;
        EXPECT_EQ(Text().SelectedText(), Text().Lines()[static_cast<std::size_t>(step)]) << step;
        EXPECT_EQ(::GetActiveWindow(), debug) << step;
        EXPECT_TRUE(test::Above(debug, Editor().Handle())) << step;
    }
    Command(IDM_CONTINUE);   // the run ends, out of single-step mode, for the tests after
    EXPECT_EQ(Main().Run().State(), RunState::Ready);
}

}  // namespace
}  // namespace kv
