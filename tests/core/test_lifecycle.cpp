#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/RunSession.h"
#include "engine/Styles.h"

namespace kv {
namespace {

// Calls RunScript directly because Run returns a finish call, and an empty script produces none.
TEST_F(EngineTest, ScriptWithoutLinesReportsNothing) {
    RunScript({});
    EXPECT_TRUE(finishes.empty());
    EXPECT_EQ(host.processCalls, 0);
}

TEST_F(EngineTest, SingleStepRunsOneLineEachCall) {
    SetDebug(true);
    std::vector<std::string> lines = {":LABEL", "%A = 1", "%B = 2"};
    FinishCall first = Run(lines);
    EXPECT_FALSE(first.Ended);
    EXPECT_EQ(first.Line, 1);
    EXPECT_EQ(first.Code, Err::None);
    FinishCall second = Continue(lines);
    EXPECT_EQ(second.Line, 2);
    EXPECT_EQ(Var('A'), "1");
    EXPECT_EQ(Var('B'), "");
    FinishCall last = Continue(lines);
    EXPECT_TRUE(last.Ended);
    EXPECT_EQ(last.Line, 3);
}

TEST_F(EngineTest, BreakPausesAfterItsLineAndContinues) {
    std::vector<std::string> lines = {"%A = 1", "BREAK", "%B = 2"};
    FinishCall paused = Run(lines);
    EXPECT_FALSE(paused.Ended);
    EXPECT_EQ(paused.Line, 2);
    EXPECT_EQ(paused.Code, Err::Breakpoint);
    EXPECT_EQ(Var('B'), "");
    FinishCall done = Continue(lines);
    EXPECT_TRUE(done.Ended);
    EXPECT_EQ(done.Code, Err::None);
    EXPECT_EQ(Var('B'), "2");
}

// With no line left to continue at, the run ends and frees its styles, yet the code is still
// Breakpoint.
TEST_F(EngineTest, BreakOnLastLineEndsAndReleases) {
    Run({"OPTION STYLE, Big", "BREAK"});
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_TRUE(finishes[0].Ended);
    EXPECT_EQ(finishes[0].Line, 2);
    EXPECT_EQ(finishes[0].Code, Err::Breakpoint);
    EXPECT_EQ(Engine().Styles, nullptr);
}

TEST_F(EngineTest, BreakWinsOverStop) {
    host.onPump = [] { StopScript(); };
    FinishCall finish = Run({"BREAK", "BEEP"});
    EXPECT_EQ(finish.Code, Err::Breakpoint);
}

TEST_F(EngineTest, StopArrivingDuringLineGivesStopped) {
    int pumps = 0;
    host.onPump = [&] {
        if (++pumps == 2) StopScript();
    };
    FinishCall finish = Run({"BEEP", "BEEP", "BEEP", "BEEP"});
    EXPECT_FALSE(finish.Ended);
    EXPECT_EQ(finish.Code, Err::Stopped);
    EXPECT_EQ(finish.Line, 2);
}

// The stop replaces only the code: the run still ends, as it does for the error, although a line
// remains.
TEST_F(EngineTest, StopReplacesErrorOfTheSameLine) {
    host.onPump = [] { StopScript(); };
    FinishCall finish = Run({"NOPE", "BEEP"});
    EXPECT_TRUE(finish.Ended);
    EXPECT_EQ(finish.Code, Err::Stopped);
}

TEST_F(EngineTest, EditedTextIsTakenOnContinue) {
    SetDebug(true);
    Run({"%A = 1", "%B = old"});
    // With debug mode off again, Continue runs to the end of the script instead of one line.
    SetDebug(false);
    Continue({"%A = 1", "%B = new"});
    EXPECT_EQ(Var('B'), "new");
}

TEST_F(EngineTest, ContinueAfterTextShrankIsUnexpectedError) {
    SetDebug(true);
    Run({"REM", "REM", "REM"});
    EXPECT_THROW(Continue({"REM"}), RangeError);
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_EQ(Engine().CurrentLine, 1);
}

// Quotes keep "two words" as one parameter. Only nine are kept, so the tenth word, "ten", does not
// disturb %9. LastExitCode is the value that survives the reset.
TEST_F(EngineTest, PrepareRunFillsParametersAndResets) {
    Var('A') = "x";
    Engine().CurrentLine = 5;
    Engine().FieldSeparator = ';';
    Engine().LastExitCode = 9;
    PrepareRun("one \"two words\" three 4 5 6 7 8 9 ten");
    EXPECT_EQ(Var('1'), "one");
    EXPECT_EQ(Var('2'), "two words");
    EXPECT_EQ(Var('3'), "three");
    EXPECT_EQ(Var('9'), "9");
    EXPECT_EQ(Var('A'), "");
    EXPECT_EQ(Engine().CurrentLine, 0);
    EXPECT_EQ(Engine().FieldSeparator, '|');
    EXPECT_EQ(Engine().LastExitCode, 9);
    EXPECT_EQ(Engine().MessageTitle, "Kestovane");
    EXPECT_NE(Engine().Styles, nullptr);
    EXPECT_EQ(Engine().IniFileName, "\\DEFAULT.INI");
}

TEST_F(EngineTest, PrepareRunClosesLeftoverDialogAfterReleasing) {
    RunPaused({"DIALOG CREATE,Left over"});
    ASSERT_TRUE(Dialog().DialogShowing);
    // Planted by hand so that the release of list slots can be seen.
    Engine().ListSlots[0] = std::make_unique<ScriptList>();
    std::uint32_t before = host.tick;
    PrepareRun("a");
    EXPECT_EQ(Engine().ListSlots[0], nullptr);
    EXPECT_EQ(host.dialogView.closeRequests, 1);
    EXPECT_FALSE(Dialog().DialogShowing);
    EXPECT_FALSE(host.dialogView.exists);
    // PrepareRun gives the dialog time to close: at least 250 ticks pass on the host's clock.
    EXPECT_GE(host.tick - before, 250u);
    EXPECT_EQ(Var('1'), "a");
}

TEST_F(EngineTest, EndedRunClosesShowingDialogAndResetsCursor) {
    Run({"DIALOG CREATE,Shown", "DIALOG CURSOR,WAIT"});
    EXPECT_EQ(host.dialogView.closeRequests, 1);
    EXPECT_FALSE(host.dialogView.exists);
    EXPECT_EQ(host.cursorResets, 1);
    EXPECT_FALSE(host.dialogView.busyCursor);
}

TEST_F(EngineTest, DebugSnapshotShowsState) {
    Run({"%A = 1", "NOPE"});
    DebugSnapshot info = TheRunSession().Snapshot(false);
    EXPECT_EQ(info.CurrentLine, 2);
    EXPECT_EQ(info.Variables[10], "1");
}

// Codes 1 to 31 are valid. Code 16 has an empty text but is still in range, while 0 and 32 throw.
TEST(ErrorTable, MessagesAndRange) {
    EXPECT_EQ(ErrorMessage(1), "Invalid Command");
    EXPECT_EQ(ErrorMessage(6), "\"=\" symbol expected");
    EXPECT_EQ(ErrorMessage(16), "");
    EXPECT_EQ(ErrorMessage(31), "Stopped by user");
    EXPECT_THROW(ErrorMessage(0), RangeError);
    EXPECT_THROW(ErrorMessage(32), RangeError);
}

}  // namespace
}  // namespace kv
