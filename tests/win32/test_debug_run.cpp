// Debug, Single Step, Continue and Stop in this process's engine, driven as
// the toolbar drives them, with the editor, the debug window and the error
// dialog read back.
#include "RunTestSupport.h"

#include "ModalDriver.h"

#include "engine/Lifecycle.h"

namespace kv::test {
namespace {

using DebugRunTest = RunControlTest;

TEST_F(DebugRunTest, DebugRunsToTheEndAndMarksThePlaceAfterTheLastLine) {
    Load("%A = 1\r\n%C = hello\r\n");
    control->WatchBtnClick();
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(control->State(), RunState::Ready);
    // One letter for each control. The third is Stop, the one T while a run is going ("FFTFFF");
    // the fourth is T while paused ("TTFTTT") and F here, since a finished run can't be continued.
    EXPECT_EQ(environment.patterns.back(), "TTFFTT");
    // The two lines take 8 and 12 characters with their line ends, so the text is 20 long. The
    // empty third line starts at 20, which is also why the status panel below says "Line: 3".
    EXPECT_EQ(environment.SelectionStart(), environment.EditorText().size());
    EXPECT_TRUE(ShownErrorDialogs().empty());
    EXPECT_EQ(DebugItems(), (std::vector<std::string>{"%A: 1", "%C: hello"}));
    EXPECT_EQ(StatusPanel(0), "Line: 3");
    EXPECT_EQ(StatusPanel(1), "OK: True");
    EXPECT_FALSE(control->DebugRunning());
}

TEST_F(DebugRunTest, EmptyTextStartsNothing) {
    Load("");
    // Loading may record patterns of its own. With the list emptied here, an entry found after the
    // three clicks could only come from one of them.
    environment.patterns.clear();
    control->TraceBtnClick(RunSender::TraceBtn);
    control->StepBtnClick(RunSender::StepBtn);
    control->ContinueBtnClick(RunSender::ContinueBtn);
    EXPECT_TRUE(environment.patterns.empty());
    EXPECT_EQ(control->State(), RunState::Ready);
}

TEST_F(DebugRunTest, SingleStepFromReadyPausesAtTheSecondLine) {
    Load("%A = 1\r\n%B = 2\r\n%C = 3");
    for (RunSender sender : {RunSender::StepBtn, RunSender::StepItem}) {
        control->ScriptLoaded();
        control->StepBtnClick(sender);
        EXPECT_EQ(control->State(), RunState::Paused);
        EXPECT_EQ(environment.patterns.back(), "TTTTTT");
        EXPECT_EQ(environment.Selection(), "%B = 2");
        EXPECT_FALSE(environment.ReadOnly());
    }
    // Stepping on runs one more line; Continue then runs to the end.
    control->StepBtnClick(RunSender::StepItem);
    EXPECT_EQ(environment.Selection(), "%C = 3");
    control->ContinueBtnClick(RunSender::ContinueItem);
    EXPECT_EQ(control->State(), RunState::Ready);
    EXPECT_EQ(Engine().Variables[12], "3");
}

TEST_F(DebugRunTest, DebugFromTheMenuDoesNotStep) {
    Load("%A = 1\r\n%B = 2");
    // The step handler is called with the Debug menu item as its sender, and the sender decides
    // what happens. A real step would pause at the second line; Ready shows that both lines ran.
    control->StepBtnClick(RunSender::TraceItem);
    EXPECT_EQ(control->State(), RunState::Ready);
}

TEST_F(DebugRunTest, BreakLinePausesWithItsNumberAndTheNextLinesText) {
    Load("%A = 1\r\n  BREAK\r\n  %B = 2  \r\n");
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(control->State(), RunState::Paused);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0], (ErrorDialogTexts{"2", "%B = 2", "Breakpoint reached", 30}));
    EXPECT_EQ(environment.Selection(), "  %B = 2  ");
}

TEST_F(DebugRunTest, StopDuringWaitPausesAndContinueResumesThere) {
    Load("%A = 1\r\nWAIT 20\r\n%B = 2");
    control->WatchBtnClick();
    After(300, [this] { ::PostMessageA(environment.MainWindow(), WM_COMMAND, StopCommand, 0); });
    DWORD start = ::GetTickCount();
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_LT(::GetTickCount() - start, 5000u);
    EXPECT_EQ(control->State(), RunState::Paused);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0], (ErrorDialogTexts{"2", "%B = 2", "Stopped by user", 31}));
    EXPECT_EQ(environment.Selection(), "%B = 2");
    EXPECT_EQ(StatusPanel(0), "Line: 3");

    control->ContinueBtnClick(RunSender::ContinueBtn);
    EXPECT_EQ(control->State(), RunState::Ready);
    EXPECT_EQ(DebugItems(), (std::vector<std::string>{"%A: 1", "%B: 2"}));
}

// Nothing in the loop waits: the throttled pump before each line alone must
// bring Stop in. Unstopped, the loop would end by itself, seconds later.
TEST_F(DebugRunTest, StopEndsALoopThatNeverWaits) {
    Load("%N = 0\r\nREPEAT\r\n%N = @SUCC(%N)\r\nUNTIL @EQUAL(%N,10000000)");
    After(100, [this] { ::PostMessageA(environment.MainWindow(), WM_COMMAND, StopCommand, 0); });
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(control->State(), RunState::Paused);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0].ErrMsg, "Stopped by user");
    EXPECT_LT(std::stoi(Engine().Variables[VariableSlot('N')]), 10000000);
}

TEST_F(DebugRunTest, ContinueTakesTheEditedText) {
    Load("%A = 1\r\nBREAK\r\n%B = 2");
    control->TraceBtnClick(RunSender::TraceBtn);
    environment.SetText("%A = 1\r\nBREAK\r\n%B = changed");
    control->ContinueBtnClick(RunSender::ContinueBtn);
    EXPECT_EQ(Engine().Variables[11], "changed");
}

TEST_F(DebugRunTest, ErrorEndsTheRunWithTheFailingLine) {
    Load("%A = 1\r\n   GOTO nowhere   \r\n%B = 2");
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(control->State(), RunState::Ready);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0], (ErrorDialogTexts{"2", "GOTO nowhere", "Label not found", 12}));
    EXPECT_EQ(environment.Selection(), "   GOTO nowhere   ");
    EXPECT_FALSE(environment.ReadOnly());
}

TEST_F(DebugRunTest, RunControlsDuringTheRunAllowOnlyStop) {
    Load("WAIT 1\r\n%A = 1");
    environment.patterns.clear();
    RunControls during;
    bool readOnly = false;
    // Runs from the message pump while WAIT 1 is still going, so it sees the controls and the
    // editor in the middle of the run. Both are copied because they change again before
    // TraceBtnClick returns.
    After(200, [&] {
        during = environment.controls;
        readOnly = environment.ReadOnly();
    });
    control->TraceBtnClick(RunSender::TraceBtn);
    // Exactly two changes: one when the run starts and one when it ends.
    EXPECT_EQ(environment.patterns, (std::vector<std::string>{"FFTFFF", "TTFFTT"}));
    EXPECT_TRUE(during.Stop);
    EXPECT_FALSE(during.Run || during.Trace || during.Continue || during.Step);
    EXPECT_TRUE(readOnly);
}

TEST_F(DebugRunTest, ExceptionFromTheEngineEndsTheRunAtTheExecutingLine) {
    Load("OPTION STYLE,S1,Arial,10\r\nLIST 1,CREATE\r\nWAIT 20\r\n%B = 2");
    constexpr UINT Failure = WM_APP + 77;
    host.SetMessageFilter([](MSG& message) -> bool {
        if (message.message == Failure) throw std::runtime_error("disk on fire");
        return false;
    });
    After(300, [this] { ::PostMessageA(environment.MainWindow(), Failure, 0, 0); });
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(control->State(), RunState::Ready);
    EXPECT_EQ(environment.patterns.back(), "TTFFTT");
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0], (ErrorDialogTexts{"3", "WAIT 20", "Unexpected error: disk on fire", 29}));
    EXPECT_EQ(environment.Selection(), "WAIT 20");
    // The run is over: what it built is released, and Continue is not offered.
    EXPECT_FALSE(Engine().ListSlots[0]);
    EXPECT_FALSE(Engine().Styles);
    EXPECT_FALSE(environment.controls.Continue);
    EXPECT_FALSE(control->DebugRunning());
}

TEST_F(DebugRunTest, ProgramErrorDuringThePumpLeavesTheRunGoing) {
    Load("WAIT 1\r\n%A = 1");
    After(200, [] { ReportUiException(std::runtime_error("printer jammed")); });
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(ShownWarnings(), (std::vector<std::string>{"Program error: printer jammed"}));
    EXPECT_EQ(control->State(), RunState::Ready);
    EXPECT_EQ(Engine().Variables[10], "1");
    EXPECT_TRUE(ShownErrorDialogs().empty());
}

TEST_F(DebugRunTest, ProgramErrorWithoutScriptEnablesNoRunControl) {
    RunControl fresh(environment, host);
    environment.patterns.clear();
    ReportUiException(std::runtime_error("cannot open"));
    EXPECT_EQ(fresh.State(), RunState::NoScript);
    EXPECT_TRUE(environment.patterns.empty());
    EXPECT_EQ(ShownWarnings(), (std::vector<std::string>{"Program error: cannot open"}));
}

TEST_F(DebugRunTest, NoNewRunStartsWhileTheStoppedRunIsStillFinishing) {
    Load("%A = 1\r\nGOTO nowhere");
    int nested = 0;
    // Called while the error dialog of the first run is open, so the outer TraceBtnClick hasn't
    // returned yet. Each start of a run adds to the patterns, so growth across the two clicks
    // would mean that one of them got through.
    WhileErrorDialogOpen() = [&] {
        std::size_t before = environment.patterns.size();
        control->TraceBtnClick(RunSender::TraceItem);
        control->RunBtnClick();
        nested += static_cast<int>(environment.patterns.size() - before);
    };
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(ShownErrorDialogs().size(), 1u);
    // Once the handler has returned, a new run starts.
    WhileErrorDialogOpen() = nullptr;
    control->TraceBtnClick(RunSender::TraceBtn);
    // The list isn't cleared between the runs, so the second run's error brings it from 1 to 2.
    EXPECT_EQ(ShownErrorDialogs().size(), 2u);
}

TEST_F(DebugRunTest, ClosingDuringADebugRunStopsItThenCloses) {
    Load("WAIT 20\r\n%A = 1");
    bool mayClose = true;
    // MayClose refuses while the run is going, but asks it to stop. The close itself is requested
    // later, when Settle handles the waiting messages and the run's handler is off the stack: the
    // count is 0 before Settle and 1 after.
    After(300, [&] { mayClose = control->MayClose(); });
    control->TraceBtnClick(RunSender::TraceBtn);
    EXPECT_FALSE(mayClose);
    EXPECT_EQ(control->State(), RunState::Paused);
    // Nobody is kept by a "Stopped by user" dialog on the way out.
    EXPECT_TRUE(ShownErrorDialogs().empty());
    EXPECT_EQ(environment.closeRequests, 0);
    Settle();
    EXPECT_EQ(environment.closeRequests, 1);
    // A paused run doesn't hold up closing; only one that is executing does.
    EXPECT_TRUE(control->MayClose());
}

TEST_F(DebugRunTest, ScriptDialogPausesStepsAndStopsLikeAnyLine) {
    Load("DIALOG CREATE,Job,-1,-1,200,100,BUTTON(B1)\r\nWAIT EVENT\r\n%E = @EVENT()\r\n%A = 1");
    control->StepBtnClick(RunSender::StepBtn);
    ASSERT_EQ(control->State(), RunState::Paused);
    HWND dialog = ::FindWindowA(nullptr, "Job");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(environment.Selection(), "WAIT EVENT");
    // Stop while the script waits for an event, then a click, then the end.
    After(300, [this] { ::PostMessageA(environment.MainWindow(), WM_COMMAND, StopCommand, 0); });
    control->ContinueBtnClick(RunSender::ContinueBtn);
    EXPECT_EQ(control->State(), RunState::Paused);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0].ErrMsg, "Stopped by user");
    // Stop only pauses, so the script's dialog must survive it. It goes when the run reaches its
    // end after the next Continue.
    EXPECT_TRUE(::IsWindow(dialog));
    control->ContinueBtnClick(RunSender::ContinueBtn);
    EXPECT_EQ(control->State(), RunState::Ready);
    Settle();
    EXPECT_FALSE(::IsWindow(dialog));
}

// A script's box must not lock the environment out: the main window stays
// enabled, Stop reaches the run, and the run stops once the box is closed.
TEST_F(DebugRunTest, ScriptBoxLeavesStopReachable) {
    Load("INFO Hello\r\n%A = 1");
    ::SetActiveWindow(environment.MainWindow());
    bool mainEnabled = false;
    // A placeholder that differs from null, since null is what GetWindow gives for a box without
    // an owner.
    HWND owner = reinterpret_cast<HWND>(1);
    ModalDriver driver("Kestovane", [&](HWND box) {
        owner = ::GetWindow(box, GW_OWNER);
        mainEnabled = ::IsWindowEnabled(environment.MainWindow()) != FALSE;
        ::SendMessageA(environment.MainWindow(), WM_COMMAND, StopCommand, 0);
        // The box holds up the script's INFO line, so TraceBtnClick can't return before it is
        // closed. The Stop sent just before takes effect only then.
        PressButton(box, IDOK);
    });
    control->TraceBtnClick(RunSender::TraceBtn);
    ASSERT_TRUE(driver.Found());
    EXPECT_TRUE(mainEnabled);
    // A modal message box disables its owner, so with the main window as owner Stop would be out
    // of reach.
    EXPECT_NE(owner, environment.MainWindow());
    EXPECT_EQ(control->State(), RunState::Paused);
    ASSERT_EQ(ShownErrorDialogs().size(), 1u);
    EXPECT_EQ(ShownErrorDialogs()[0].ErrMsg, "Stopped by user");
}

}  // namespace
}  // namespace kv::test
