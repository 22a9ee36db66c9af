// Run through the real KVRUN.EXE beside the tests, and Minimize on Run.
#include "RunTestSupport.h"

#include "Win32TestSupport.h"
#include "ide/RuntimeContract.h"

namespace kv::test {
namespace {

// Keeps the script's file and the editor's text different, so a test can tell which of them ran.
// The runtime gets the editor's text through a copy beside the script, with the extension .@kv.
class RuntimeRunTest : public RunControlTest {
protected:
    void LoadScript(const std::string& text) {
        script = folder.AddFile("job.kvs", "not what runs");
        environment.SetCaption(script);
        Load(text);
    }
    std::string RunCopy() const { return folder.Path() + "\\job.@kv"; }

    TempFolder folder;
    std::string script;
};

TEST_F(RuntimeRunTest, ExitCodesAreDecodedAndTheCopyIsGone) {
    struct Case {
        const char* Text;
        RunState State;
        const char* Selection;
        std::vector<ErrorDialogTexts> Dialogs;
    } cases[] = {
        {"%A = 1\r\n%B = 2", RunState::Ready, "", {}},
        {"%A = 1\r\n  GOTO nowhere\r\n%B = 2", RunState::Ready, "  GOTO nowhere",
         {{"2", "GOTO nowhere", "Label not found", 12}}},
        {"%A = 1\r\nBREAK\r\n%B = 2", RunState::Ready, "%B = 2", {{"2", "%B = 2", "Breakpoint reached", 30}}},
    };
    for (const Case& c : cases) {
        LoadScript(c.Text);
        ShownErrorDialogs().clear();
        control->RunBtnClick();
        EXPECT_EQ(control->State(), c.State) << c.Text;
        EXPECT_EQ(environment.patterns.back(), "TTFFTT") << c.Text;
        EXPECT_EQ(environment.Selection(), c.Selection) << c.Text;
        EXPECT_EQ(ShownErrorDialogs(), c.Dialogs) << c.Text;
        EXPECT_EQ(FileContent(RunCopy()), "<missing>") << c.Text;
        // The script's own file was never what ran.
        EXPECT_EQ(FileContent(script), "not what runs");
    }
    EXPECT_TRUE(ShownWarnings().empty());
}

TEST_F(RuntimeRunTest, StopTerminatesALongWaitAndSaysSo) {
    LoadScript("%A = 1\r\nWAIT 60\r\n%B = 2");
    RunState during = RunState::NoScript;
    // The delay is longer than in the debug tests because a separate process has to start first.
    // The state is read before Stop is posted, while the run is still going.
    After(1500, [&] {
        during = control->State();
        ::PostMessageA(environment.MainWindow(), WM_COMMAND, StopCommand, 0);
    });
    DWORD start = ::GetTickCount();
    control->RunBtnClick();
    EXPECT_LT(::GetTickCount() - start, 20000u);
    EXPECT_EQ(during, RunState::Running);
    EXPECT_EQ(control->State(), RunState::Ready);
    // A stopped runtime is terminated and leaves no line to show, so the user gets a plain
    // warning, not the error dialog a stopped debug run opens.
    EXPECT_TRUE(ShownErrorDialogs().empty());
    EXPECT_EQ(ShownWarnings(), (std::vector<std::string>{"Stopped by user"}));
    EXPECT_EQ(FileContent(RunCopy()), "<missing>");
}

TEST_F(RuntimeRunTest, RuntimeKilledByAnotherProgramIsNoScriptError) {
    LoadScript("WAIT 60");
    // Ends the process behind the control's back, with an exit code that Windows uses for an
    // access violation. The code must not be decoded into a script line and error; the warning
    // shows it in hex instead.
    After(1500, [] { ::TerminateProcess(reinterpret_cast<HANDLE>(Engine().RunningProcess), 0xC0000005); });
    control->RunBtnClick();
    EXPECT_EQ(control->State(), RunState::Ready);
    EXPECT_TRUE(ShownErrorDialogs().empty());
    ASSERT_EQ(ShownWarnings().size(), 1u);
    EXPECT_NE(ShownWarnings()[0].find("0xC0000005"), std::string::npos) << ShownWarnings()[0];
}

TEST_F(RuntimeRunTest, LinesBeyondTheExitCodesRangeComeBackExactly) {
    std::string text;
    for (int i = 0; i < 9000; ++i) text += "REM\r\n";
    text += "GOTO nowhere\r\n";
    LoadScript(text);
    control->RunBtnClick();
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0], (ErrorDialogTexts{"9001", "GOTO nowhere", "Label not found", 12}));
    EXPECT_EQ(FileContent(RunResultFileName(RunCopy())), "<missing>");
}

TEST_F(RuntimeRunTest, UntitledRunsFromTheCurrentDirectory) {
    // The current directory belongs to the whole process, so it's saved here and put back right
    // after the run, before an ASSERT could leave the test.
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, previous);
    ::SetCurrentDirectoryA(folder.Path().c_str());
    // The caption has no folder, so the copy is made in the current directory as Untitled.@kv.
    environment.SetCaption("Untitled.KVS");
    Load("GOTO nowhere");
    control->RunBtnClick();
    ::SetCurrentDirectoryA(previous);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0].Command, "GOTO nowhere");
    EXPECT_EQ(FileContent(folder.Path() + "\\Untitled.@kv"), "<missing>");
}

TEST_F(RuntimeRunTest, ClosingDuringRunStopsTheRuntimeThenCloses) {
    LoadScript("WAIT 60");
    bool mayClose = true;
    After(1500, [&] { mayClose = control->MayClose(); });
    control->RunBtnClick();
    EXPECT_FALSE(mayClose);
    // A plain Stop warns "Stopped by user"; a stop caused by closing stays silent. As in a debug
    // run, the close is refused at first and requested once Settle has run.
    EXPECT_TRUE(ShownWarnings().empty());
    Settle();
    EXPECT_EQ(environment.closeRequests, 1);
}

// What each window's state was, as ShowWindow would give it back.
struct WindowLook {
    bool Visible;
    bool Minimized;
    bool Maximized;
    bool operator==(const WindowLook&) const = default;
};
WindowLook LookOf(HWND window) {
    // The comparisons with FALSE are needed: a BOOL is an int, and braces don't allow an int to
    // narrow to bool.
    return {::IsWindowVisible(window) != FALSE, ::IsIconic(window) != FALSE, ::IsZoomed(window) != FALSE};
}

TEST_F(RuntimeRunTest, MinimizeOnRunHidesEveryWindowAndBringsEachBack) {
    Load("WAIT 1\r\n%A = 1");
    // Opens the debug window first, so that its handle can be watched along with the other two.
    control->WatchBtnClick();
    HWND debug = control->DebugWindow()->Handle();
    ::ShowWindow(environment.EditorWindow(), SW_MAXIMIZE);
    std::vector<HWND> windows{environment.MainWindow(), environment.EditorWindow(), debug};
    std::vector<WindowLook> before, during;
    for (HWND window : windows) before.push_back(LookOf(window));
    environment.minimizeOnRun = true;
    After(300, [&] {
        for (HWND window : windows) during.push_back(LookOf(window));
        // Unchecked during the run: what was hidden still comes back.
        environment.minimizeOnRun = false;
    });
    control->TraceBtnClick(RunSender::TraceBtn);
    // Without this check an empty list would pass the loop below, as if each window had been
    // hidden.
    ASSERT_EQ(during.size(), 3u);
    for (const WindowLook& look : during) EXPECT_FALSE(look.Visible);
    for (std::size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(LookOf(windows[i]), before[i]) << i;
    // Shows that the editor really was maximized before the run; the comparison above would also
    // pass if it had never been.
    EXPECT_TRUE(LookOf(environment.EditorWindow()).Maximized);
}

TEST_F(RuntimeRunTest, WithoutMinimizeOnRunNothingIsHidden) {
    Load("WAIT 1\r\n%A = 1");
    // Starts as false, so the test also fails if the callback never runs during the wait.
    bool visible = false;
    After(300, [&] {
        visible = ::IsWindowVisible(environment.MainWindow()) && ::IsWindowVisible(environment.EditorWindow());
    });
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_TRUE(visible);
}

}  // namespace
}  // namespace kv::test
