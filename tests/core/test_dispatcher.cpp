#include "EngineFixture.h"
#include "engine/Errors.h"

namespace kv {
namespace {

struct LineCase {
    const char* Line;
    std::int32_t Code;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Line; }

class DispatcherLineTest : public EngineTest, public ::testing::WithParamInterface<LineCase> {};

// Each line is run as the only line of a script; commands of later subsystems
// and INFO are avoided where they would need more than the dispatcher.
TEST_P(DispatcherLineTest, RecognisesCommandWords) {
    FinishCall finish = Run({GetParam().Line});
    EXPECT_EQ(finish.Code, GetParam().Code) << "line: " << GetParam().Line;
}

INSTANTIATE_TEST_SUITE_P(Lines, DispatcherLineTest, ::testing::Values(
    LineCase{"BEEP", 0}, LineCase{"beep", 0}, LineCase{"B", 0},
    LineCase{"REM anything", 0}, LineCase{"REM", 0}, LineCase{"rem x", 0},
    LineCase{"REMARK", 1}, LineCase{"END", 0}, LineCase{"ENDD", 0},
    LineCase{"X", 0}, LineCase{"     ", 0}, LineCase{"   X", 0}, LineCase{"", 0},
    LineCase{":START", 0}, LineCase{" :START", 1}, LineCase{"\tBEEP", 1},
    LineCase{"IFX", 1}, LineCase{"RUNX notepad", 1}, LineCase{"ABC", 1},
    LineCase{"1BEEP", 1}, LineCase{"TITLE x", 0}, LineCase{"TIT x", 0},
    LineCase{"SHIFT", 0}, LineCase{"EXI", 0}, LineCase{"EXITW", 0},
    LineCase{"SHUTDOWN", 1}, LineCase{"\xE4\xFF", 1},
    // Commands of later subsystems are recognised and routed: REGISTRY and
    // FILE miss their further parameters, DIALOG has no dialog to work on.
    LineCase{"R x", 2}, LineCase{"DI x", 22}, LineCase{"FILE x", 2}));

TEST_F(EngineTest, BeepUsesSoundTypeOne) {
    Run({"BEEP", "  beep  "});
    EXPECT_EQ(host.beeps, (std::vector<std::uint32_t>{1, 1}));
}

TEST_F(EngineTest, LeadingBlanksAndPrefixesRunTheCommand) {
    Run({"  INFO hello", "INF there", "info a, b"});
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[0].Text, "hello");
    EXPECT_EQ(host.boxes[1].Text, "there");
    EXPECT_EQ(host.boxes[2].Text, "a");
}

TEST_F(EngineTest, ElseWordRunsElse) {
    // "E x" is ELSE; reached without IF it jumps to the matching END.
    Run({"E x", "%A = skipped", "END", "%B = after"});
    EXPECT_EQ(Var('A'), "");
    EXPECT_EQ(Var('B'), "after");
}

struct AssignCase {
    const char* Line;
    std::int32_t Code;
    const char* Value;   // of %A
};

void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.Line; }

class AssignmentTest : public EngineTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(AssignmentTest, AssignsOrFails) {
    Var('A') = "old";
    FinishCall finish = Run({GetParam().Line});
    EXPECT_EQ(finish.Code, GetParam().Code) << GetParam().Line;
    EXPECT_EQ(Var('A'), GetParam().Value) << GetParam().Line;
}

INSTANTIATE_TEST_SUITE_P(Lines, AssignmentTest, ::testing::Values(
    AssignCase{"%A = 5", 0, "5"}, AssignCase{"%A =5", 0, "5"}, AssignCase{"%a = 5", 0, "5"},
    AssignCase{"%A == 5", 0, "5"}, AssignCase{"%A =", 0, ""}, AssignCase{"%A = x, y", 0, "x"},
    AssignCase{"%A = \"x, y\"", 0, "x, y"}, AssignCase{"%ABC = 7", 0, "7"},
    AssignCase{"%A=5", 6, "old"}, AssignCase{"%A 5", 6, "old"}, AssignCase{"%0 = 1", 5, "old"},
    AssignCase{"% = 1", 5, "old"}, AssignCase{"%[ = 1", 5, "old"}));

TEST_F(EngineTest, FailingLineEndsRunPastIt) {
    FinishCall finish = Run({"BEEP", "NOPE", "BEEP"});
    EXPECT_TRUE(finish.Ended);
    EXPECT_EQ(finish.Code, 1);
    EXPECT_EQ(finish.Line, 2);
    EXPECT_EQ(Engine().CurrentLine, 2);
    EXPECT_EQ(host.beeps.size(), 1u);
}

TEST_F(EngineTest, MessagesAreProcessedBeforeEveryLine) {
    Run({"REM 1", "", ":L"});
    EXPECT_EQ(host.processCalls, 3);
}

TEST_F(EngineTest, CleanEndReportsLineCount) {
    FinishCall finish = Run({"%A = 1", "%B = 2", "%C = 3"});
    EXPECT_TRUE(finish.Ended);
    EXPECT_EQ(finish.Code, 0);
    EXPECT_EQ(finish.Line, 3);
}

}  // namespace
}  // namespace kv
