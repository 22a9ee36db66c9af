// The run session: the one door through which the environment and KVRUN.EXE
// reach the engine's runs.
#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/RunSession.h"

namespace kv {
namespace {

// Tests go through the session that TheRunSession() hands out. A run is driven through a Turn,
// which only one holder can have at a time and which is given back when the object is destroyed.
class RunSessionTest : public EngineTest {
protected:
    RunSession& session = TheRunSession();

    // The turn is local, so it is given back on return and a test may call Begin again at once. A
    // paused run outlives that; what an ended run built does not. With step set, the run pauses
    // after one line.
    RunOutcome StartOn(std::vector<std::string> lines, const std::string& parameters, bool step) {
        std::optional<RunSession::Turn> turn = session.Begin();
        EXPECT_TRUE(turn);
        turn->ReplaceLines(ScriptLineList(std::move(lines)));
        return turn->Start(parameters, step);
    }
};

// While the turn is held both Begin and RunWhole come back empty, and the empty %A proves that the
// refused script did not run. Once the turn is reset the same kind of call succeeds.
TEST_F(RunSessionTest, NoRunStartsWhileATurnIsHeld) {
    std::optional<RunSession::Turn> held = session.Begin();
    ASSERT_TRUE(held);
    EXPECT_TRUE(session.Active());
    EXPECT_FALSE(session.Begin());
    EXPECT_FALSE(session.RunWhole(ScriptLineList(std::vector<std::string>{"%A = 1"}), ""));
    EXPECT_EQ(Var('A'), "");
    held.reset();
    EXPECT_FALSE(session.Active());
    std::optional<RunOutcome> whole = session.RunWhole(ScriptLineList(std::vector<std::string>{"%A = %1"}), "one");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Code, 0);
    EXPECT_EQ(Var('A'), "one");
    EXPECT_FALSE(session.Active()) << "a whole run gives its turn back";
}

TEST_F(RunSessionTest, StepsContinueAndSeeLinesReplacedWhilePaused) {
    RunOutcome first = StartOn({"%A = %1", "%B = old", "%C = 3"}, "p", true);
    EXPECT_FALSE(first.Ended);
    EXPECT_EQ(first.Line, 1);
    std::optional<RunSession::Turn> turn = session.Begin();
    turn->ReplaceLines(ScriptLineList(std::vector<std::string>{"%A = %1", "%B = new", "%C = 3"}));
    RunOutcome rest = turn->Continue(false);
    EXPECT_TRUE(rest.Ended);
    EXPECT_EQ(rest.Line, 3);
    EXPECT_EQ(Var('A'), "p");
    EXPECT_EQ(Var('B'), "new");
}

TEST_F(RunSessionTest, StopRequestedDuringTheRunPausesIt) {
    host.onPump = [this] {
        // The request comes from inside the run, at the pump before the second line. The run
        // counts as paused, not ended, although it carries a code and a message.
        if (host.processCalls == 2) session.RequestStop();
    };
    RunOutcome outcome = StartOn({"REM", "REM", "REM"}, "", false);
    EXPECT_FALSE(outcome.Ended);
    EXPECT_EQ(outcome.Code, Err::Stopped);
    EXPECT_EQ(outcome.Message, "Stopped by user");
}

// Cleaning up is tied to the end of the turn and not to the end of the run, and this holds for an
// error as well as for an exception.
TEST_F(RunSessionTest, AnEndedRunKeepsWhatItBuiltUntilTheTurnIsGivenBack) {
    struct Case {
        const char* Name;
        int ThrowAtPump;   // 0: the run ends by an error instead
    };
    for (const Case& c : {Case{"error", 0}, Case{"exception", 3}}) {
        SCOPED_TRACE(c.Name);
        host.onPump = [&] {
            // At 3 the throw comes before the line NOPE, when the list and the dialog already
            // exist. With 0 nothing is thrown and NOPE itself ends the run as an error.
            if (host.processCalls == c.ThrowAtPump) throw RangeError("boom");
        };
        // The second case must count its own pumps from the start, or its throw at 3 would not
        // fall before the third line.
        host.processCalls = 0;
        std::optional<RunSession::Turn> turn = session.Begin();
        turn->ReplaceLines(ScriptLineList(std::vector<std::string>{"LIST 1,CREATE", "DIALOG CREATE,Job", "NOPE"}));
        RunOutcome outcome = turn->Start("", false);
        ASSERT_TRUE(outcome.Ended);
        EXPECT_EQ(outcome.FromException, c.ThrowAtPump != 0);
        EXPECT_TRUE(session.Snapshot(true).Lists[0]) << "the debug window still sees the run's list";
        EXPECT_TRUE(host.dialogView.exists);
        // Giving the turn back is what removes the list, the styles and the dialog window.
        turn.reset();
        EXPECT_FALSE(session.Snapshot(true).Lists[0]);
        EXPECT_EQ(Engine().Styles, nullptr);
        EXPECT_FALSE(host.dialogView.exists);
    }
}

// In contrast to an ended run, a pause at BREAK leaves list and styles in place after the turn is
// gone, since the script may still go on and use them.
TEST_F(RunSessionTest, APausedRunKeepsWhatItBuiltAfterTheTurn) {
    StartOn({"LIST 1,CREATE", "BREAK", "REM"}, "", false);
    EXPECT_TRUE(session.Snapshot(true).Lists[0]);
    EXPECT_NE(Engine().Styles, nullptr);
}

TEST_F(RunSessionTest, SnapshotCopiesVariablesAndListsWhenAsked) {
    StartOn({"%B = two", "LIST 2,CREATE", "LIST 2,ADD,x", "LIST 2,ADD,y", "BREAK", "REM"}, "", false);
    DebugSnapshot with = session.Snapshot(true);
    // The letters follow ten earlier slots, so %A is at 10 and %B at 11. Lists are counted from 0
    // here, so LIST 2 is Lists[1].
    EXPECT_EQ(with.Variables[11], "two");
    EXPECT_EQ(with.CurrentLine, 5);
    EXPECT_FALSE(with.Lists[0]);
    ASSERT_TRUE(with.Lists[1]);
    EXPECT_EQ(with.Lists[1]->Items, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(with.Lists[1]->Position, Engine().ListPositions[1]);
    EXPECT_FALSE(session.Snapshot(false).Lists[1]);
}

// The current line is the number of the line last executed, here the BREAK at 2, and 0 means none
// yet. Reset also clears the variables before %1 receives the new parameter.
TEST_F(RunSessionTest, CurrentLineMovesAndResetStartsAgain) {
    StartOn({"%A = 1", "BREAK", "REM", "REM"}, "", false);
    EXPECT_EQ(session.CurrentLine(), 2);
    session.MoveCurrentLine(3);
    EXPECT_EQ(session.CurrentLine(), 3);
    session.Reset("fresh");
    EXPECT_EQ(session.CurrentLine(), 0);
    EXPECT_EQ(Var('1'), "fresh");
    EXPECT_EQ(Var('A'), "");
}

TEST_F(RunSessionTest, StopProgramTerminatesOnlyAWaitedProgram) {
    EXPECT_FALSE(session.StopProgram(64487));
    // The program has to run for a while so that the session pumps as it waits; only during that
    // wait can the hook stop it.
    host.processRunsForMs = 500;
    host.onPump = [this] {
        // The hook may be called again after the stop, so this check limits it to one termination.
        if (host.terminated.empty()) {
            EXPECT_TRUE(session.StopProgram(64487));
        }
    };
    std::optional<RunSession::Turn> turn = session.Begin();
    turn->RunProgram({"open", "KVRUN.EXE", "", "", 5, true});
    ASSERT_EQ(host.terminated.size(), 1u);
    EXPECT_EQ(host.terminated[0].second, 64487u);
    EXPECT_FALSE(session.StopProgram(64487)) << "nothing is waited for after the run";
}

// The setting supplies the directory at first; a directory set later lives in the session alone
// and is not written back to the settings.
TEST_F(RunSessionTest, DefaultDirectoryComesFromTheSettingsOnce) {
    host.settingsText["Program\\DefaultDir"] = "C:\\Scripts";
    EXPECT_EQ(session.DefaultDirectory(), "C:\\Scripts");
    session.SetDefaultDirectory("D:\\Work");
    EXPECT_EQ(session.DefaultDirectory(), "D:\\Work");
    EXPECT_EQ(host.settingsText["Program\\DefaultDir"], "C:\\Scripts") << "storing it is the caller's";
}

}  // namespace
}  // namespace kv
