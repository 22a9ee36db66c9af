/*
 * Two mappings behind the run controls are pinned here. RunControlsOf, RunInProgress and
 * CanStartRun derive from a run state what the user may do, and ScriptStoppedView turns the ended
 * flag, line and code of a stopped run into the next state, the line to mark and whether an error
 * dialog appears. The tests pass plain values in and compare plain values out, so no window or
 * engine run is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Errors.h"
#include "ide/RunStates.h"
#include "ide/ScriptStopped.h"

namespace kv {
namespace {

// Packs the six switches into one string in the order Run, Trace, Stop, Continue, Step, Editable.
// TTFFTT for Ready thus means that only Stop and Continue are off.
std::string PatternOf(const RunControls& c) {
    std::string pattern;
    for (bool on : {c.Run, c.Trace, c.Stop, c.Continue, c.Step, c.Editable}) pattern += on ? 'T' : 'F';
    return pattern;
}

TEST(RunStatesTest, EachStateShowsItsPattern) {
    struct Case {
        RunState state;
        std::string pattern;
        bool inProgress;
    };
    // Running and Debugging differ in name but show the same controls. Paused does not count as in
    // progress and leaves the text editable.
    for (const Case& c : {Case{RunState::NoScript, "FFFFFT", false}, Case{RunState::Ready, "TTFFTT", false},
                          Case{RunState::Running, "FFTFFF", true}, Case{RunState::Debugging, "FFTFFF", true},
                          Case{RunState::Paused, "TTTTTT", false}}) {
        EXPECT_EQ(PatternOf(RunControlsOf(c.state)), c.pattern);
        EXPECT_EQ(RunInProgress(c.state), c.inProgress) << c.pattern;
    }
}

TEST(RunStatesTest, ARunStartsOnlyWhenReadyOrPaused) {
    for (RunState state : {RunState::Ready, RunState::Paused}) EXPECT_TRUE(CanStartRun(state));
    for (RunState state : {RunState::NoScript, RunState::Running, RunState::Debugging})
        EXPECT_FALSE(CanStartRun(state));
}

struct StopCase {
    const char* name;
    bool ended;
    std::int32_t line, code;
    RunState state;
    std::int32_t marked;
    bool dialog;
};
// GoogleTest finds this by argument lookup and shows the case name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class ScriptStoppedViewTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ScriptStoppedViewTest, MarksTheLineAndChoosesTheDialog) {
    const StopCase& c = GetParam();
    StopView view = ScriptStoppedView(c.ended, c.line, c.code);
    EXPECT_EQ(view.State, c.state);
    EXPECT_EQ(view.MarkedLine, c.marked);
    EXPECT_EQ(view.ShowsErrorDialog, c.dialog);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptStoppedViewTest,
    ::testing::Values(
        // The end of a 3-line text marks past the last line.
        StopCase{"CleanEnd", true, 3, 0, RunState::Ready, 3, false},
        StopCase{"OneStep", false, 1, 0, RunState::Paused, 1, false},
        // Error 12 reported at line value 5: the fifth line (index 4) is marked.
        StopCase{"Error", true, 5, Err::LabelNotFound, RunState::Ready, 4, true},
        StopCase{"ErrorAtLineZero", true, 0, Err::Unexpected, RunState::Ready, 0, true},
        // A BREAK on the third line: the next line (index 3) is marked.
        StopCase{"Break", false, 3, Err::Breakpoint, RunState::Paused, 3, true},
        StopCase{"BreakOnLastLine", true, 3, Err::Breakpoint, RunState::Ready, 3, true},
        StopCase{"Stop", false, 7, Err::Stopped, RunState::Paused, 7, true},
        // The runtime could not be started: caret to the start, no dialog.
        StopCase{"NotStarted", true, -1, 0, RunState::Ready, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
