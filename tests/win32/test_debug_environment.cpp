// The run control in the real environment: the main window's commands, as
// its toolbar and accelerators send them, drive a debug run of a loaded
// script, and the editor, the debug window and the error dialog show it.
#include "RunTestSupport.h"

#include "Win32TestSupport.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MainWin.h"

namespace kv::test {
namespace {

class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        for (const std::string& section : {IdeSettings::DebugWindowSection, IdeSettings::ProgramSection})
            ::RegDeleteTreeA(HKEY_CURRENT_USER, (SettingsRootKey + section).c_str());
        ShownErrorDialogs().clear();
        ErrorDialogCall = [](HWND, const ErrorDialogTexts& texts) { ShownErrorDialogs().push_back(texts); };
        main = std::make_unique<TMainWin>(host, [] {});
        ::ShowWindow(main->Handle(), SW_SHOW);
    }
    void TearDown() override {
        ::DestroyWindow(main->Handle());
        main.reset();
        ErrorDialogCall = ShowErrorDialog;
        ::RegDeleteTreeA(HKEY_CURRENT_USER, (SettingsRootKey + IdeSettings::DebugWindowSection).c_str());
    }
    void Command(int id) { ::SendMessageA(main->Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    bool ToolbarChecked(int id) {
        return ::SendMessageA(main->Toolbar(), TB_ISBUTTONCHECKED, id, 0) != 0;
    }
    bool ToolbarEnabled(int id) {
        return ::SendMessageA(main->Toolbar(), TB_ISBUTTONENABLED, id, 0) != 0;
    }

    Win32DialogHost host;
    TempFolder folder;
    std::unique_ptr<TMainWin> main;
};

TEST_F(EnvironmentTest, DebugAScriptToItsBreakLineAndOn) {
    main->OpenDroppedFile(folder.AddFile("paused.kvs", "%A = 1\r\nBREAK\r\n%B = 2\r\n"));
    Command(IDM_WATCHVAR);
    ASSERT_TRUE(main->Run().DebugWindowShown());
    EXPECT_TRUE(ToolbarChecked(IDM_WATCHVAR));

    Command(IDM_TRACE);
    EXPECT_EQ(main->Run().State(), RunState::Paused);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0], (ErrorDialogTexts{"2", "%B = 2", "Breakpoint reached", 30}));
    EXPECT_EQ(main->Editor().Editor().SelectedText(), "%B = 2");
    EXPECT_TRUE(ToolbarEnabled(IDM_CONTINUE));
    EXPECT_TRUE(ToolbarEnabled(IDM_STOP));
    HWND list = main->Run().DebugWindow()->ListBox();
    EXPECT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 1);

    Command(IDM_CONTINUE);
    EXPECT_EQ(main->Run().State(), RunState::Ready);
    EXPECT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    EXPECT_FALSE(ToolbarEnabled(IDM_CONTINUE));

    // The debug window's own close brings the button up.
    ::SendMessageA(main->Run().DebugWindow()->Handle(), WM_CLOSE, 0, 0);
    host.PumpMessages();
    EXPECT_FALSE(main->Run().DebugWindowShown());
    EXPECT_FALSE(ToolbarChecked(IDM_WATCHVAR));
}

// Stop while paused ends the run as its end does: what it built goes, the
// debug window shows it, and the controls are back to ready, with no dialog.
TEST_F(EnvironmentTest, StopWhilePausedEndsTheRun) {
    Command(IDM_DBLIST);   // Show Lists in Debug Window
    const LPARAM toolbar = reinterpret_cast<LPARAM>(main->Toolbar());
    struct Case {
        const char* Name;
        WPARAM Command;
        LPARAM From;
    } cases[] = {{"Ctrl+F2", MAKEWPARAM(IDM_STOP, 1), 0}, {"toolbar", MAKEWPARAM(IDM_STOP, BN_CLICKED), toolbar}};
    for (const Case& c : cases) {
        main->OpenDroppedFile(folder.AddFile(
            "stop.kvs", "OPTION STYLE,S1,Arial,10\r\nLIST 1,CREATE\r\nLIST 1,ADD,item\r\n"
                        "DIALOG CREATE,Paused form,-1,-1,200,100,OK\r\n%A = 1\r\nBREAK\r\n%B = 2\r\n"));
        if (!main->Run().DebugWindowShown()) Command(IDM_WATCHVAR);
        Command(IDM_STEP);   // one step in: paused between steps
        Command(IDM_CONTINUE);   // on to the BREAK
        ASSERT_EQ(main->Run().State(), RunState::Paused) << c.Name;
        ASSERT_TRUE(::FindWindowA(nullptr, "Paused form")) << c.Name;
        HWND list = main->Run().DebugWindow()->ListBox();
        EXPECT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 2) << c.Name << ": %A and the list's item";
        ShownErrorDialogs().clear();

        ::SendMessageA(main->Handle(), WM_COMMAND, c.Command, c.From);
        host.PumpMessages();
        EXPECT_EQ(main->Run().State(), RunState::Ready) << c.Name;
        EXPECT_FALSE(ToolbarEnabled(IDM_STOP)) << c.Name;
        EXPECT_FALSE(ToolbarChecked(IDM_STOP)) << c.Name;
        EXPECT_FALSE(ToolbarEnabled(IDM_CONTINUE)) << c.Name;
        EXPECT_TRUE(ToolbarEnabled(IDM_TRACE)) << c.Name;
        EXPECT_FALSE(main->Editor().Editor().ReadOnly()) << c.Name;
        EXPECT_FALSE(Engine().ListSlots[0]) << c.Name;
        EXPECT_FALSE(Engine().Styles) << c.Name;
        EXPECT_FALSE(::FindWindowA(nullptr, "Paused form")) << c.Name;
        EXPECT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 1) << c.Name << ": %A alone";
        EXPECT_TRUE(ShownErrorDialogs().empty()) << c.Name;
        EXPECT_TRUE(Engine().Variables[11].empty()) << c.Name << ": the line after the BREAK never ran";
    }
}

// The engine never runs text the editor no longer holds: an edit made while
// paused counts at the next step, and steps through unchanged text run the
// lines the engine was given at first, without a copy.
TEST_F(EnvironmentTest, StepRunsTheTextAsEditedWhilePaused) {
    EditorControl& text = main->Editor().Editor();
    auto typeAtEndOfLine = [&](std::int32_t line, char key) {
        const std::size_t end = text.LineStart(line) + text.LineLength(line);
        text.Select(end, 0);
        ::SendMessageA(text.Handle(), WM_CHAR, static_cast<WPARAM>(key), 0);
    };
    struct Case {
        const char* Name;
        char TypedBeforeRun;   // 0 for none
        std::function<void()> EditWhilePaused;   // empty for none
        const char* B;
    } cases[] = {
        {"typed while paused", 0, [&] { typeAtEndOfLine(2, '7'); }, "27"},
        {"undone while paused", '5', [&] { Command(IDM_UNDO); }, "2"},
        {"unchanged", '5', nullptr, "25"},
    };
    for (const Case& c : cases) {
        main->OpenDroppedFile(folder.AddFile("edited.kvs", "%A = 1\r\nBREAK\r\n%B = 2\r\n%C = 3\r\n"));
        if (c.TypedBeforeRun) typeAtEndOfLine(2, c.TypedBeforeRun);
        Command(IDM_TRACE);
        ASSERT_EQ(main->Run().State(), RunState::Paused) << c.Name;
        const char* heldLine = Engine().ScriptLines[2].data();
        if (c.EditWhilePaused) c.EditWhilePaused();

        Command(IDM_STEP);
        ASSERT_EQ(main->Run().State(), RunState::Paused) << c.Name;
        EXPECT_EQ(Engine().Variables[11], c.B) << c.Name;
        if (!c.EditWhilePaused) {
            EXPECT_EQ(Engine().ScriptLines[2].data(), heldLine) << c.Name;
        }
        Command(IDM_CONTINUE);
        EXPECT_EQ(main->Run().State(), RunState::Ready) << c.Name;
        text.SetModified(false);   // the next open asks nothing
    }
}

}  // namespace
}  // namespace kv::test
