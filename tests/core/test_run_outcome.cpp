// The guarded run: one outcome for every way a run ends.
#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/RunOutcome.h"

namespace kv {
namespace {

// One script and the ending it must have. The members from Ended on mirror RunOutcome; LineText is
// nullopt when the reported line has no text in the script.
struct OutcomeCase {
    const char* Name;
    std::vector<std::string> Lines;
    int ThrowAtPump;   // the pump before that line (1-based) throws; 0: none
    bool Ended;
    std::int32_t Line, Code;
    bool FromException;
    std::string Message;
    std::optional<std::string> LineText;
};

TEST_F(EngineTest, GuardedRunGivesOneOutcomeForEveryEnding) {
    const std::vector<OutcomeCase> cases = {
        {"clean end", {"%A = 1", "%B = 2"}, 0, true, 2, 0, false, "", "%B = 2"},
        {"error", {"%A = 1", "  FROB the widget  ", "%B = 2"}, 0, true, 2, Err::InvalidCommand,
         false, "Invalid Command", "  FROB the widget  "},
        {"break", {"BREAK", "%A = 1"}, 0, false, 1, Err::Breakpoint, false, "Breakpoint reached",
         "BREAK"},
        {"exception", {"%A = 1", "%B = 2", "%C = 3"}, 3, true, 3, Err::Unexpected, true,
         "disk gone", "%C = 3"},
        {"exception before the first line", {"%A = 1"}, 1, true, 1, Err::Unexpected, true,
         "disk gone", "%A = 1"},
        {"no lines", {}, 0, true, 0, 0, false, "", std::nullopt},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // RunGuarded goes on from the engine's current line, so each case has to be put back to
        // the start first.
        PrepareRun("");
        int pumps = 0;
        host.onPump = [&] {
            if (++pumps == c.ThrowAtPump) throw KvError("disk gone");
        };
        RunOutcome outcome = RunGuarded(c.Lines);
        EXPECT_EQ(outcome.Ended, c.Ended);
        EXPECT_EQ(outcome.Line, c.Line);
        EXPECT_EQ(outcome.Code, c.Code);
        EXPECT_EQ(outcome.FromException, c.FromException);
        EXPECT_EQ(outcome.Message, c.Message);
        EXPECT_EQ(outcome.LineText, c.LineText);
    }
}

TEST_F(EngineTest, ExceptionKeepsTheExecutingLineAndTheRunsObjects) {
    host.onPump = [this] {
        if (host.processCalls == 2) throw RangeError("List index out of bounds (7)");
    };
    RunOutcome outcome = RunGuarded({"OPTION STYLE, Big", "%A = 1"});
    EXPECT_EQ(outcome.ExecutingLine(), 1) << "the line that was executing, as CurrentLine has it";
    EXPECT_EQ(outcome.Line, 2);
    EXPECT_NE(Engine().Styles, nullptr) << "the run's objects stay as the exception left them";
}

TEST_F(EngineTest, ContinuingPastTheLinesIsAnUnexpectedErrorWithoutLineText) {
    Engine().CurrentLine = 5;
    RunOutcome outcome = RunGuarded({"%A = 1", "%B = 2"});
    EXPECT_EQ(outcome.Code, Err::Unexpected);
    EXPECT_EQ(outcome.Line, 6);
    EXPECT_EQ(outcome.LineText, std::nullopt);
}

TEST_F(EngineTest, PreparedGuardedRunStartsAfreshWithTheParameters) {
    // Both leftovers would spoil the run: a stale %A would turn the target into is_firststale, and
    // a current line of 1 would skip the GOTO. Cleared, "is_%1%A" becomes is_first.
    Var('A') = "stale";
    Engine().CurrentLine = 1;
    RunOutcome outcome = PrepareAndRunGuarded({"GOTO is_%1%A", ":is_first"}, "first second");
    EXPECT_EQ(outcome.Code, 0) << outcome.Message;
    EXPECT_EQ(outcome.Line, 2);
    EXPECT_EQ(Var('2'), "second");
}

}  // namespace
}  // namespace kv
