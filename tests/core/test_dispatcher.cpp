#include "EngineFixture.h"
#include "engine/Errors.h"

namespace kv {
namespace {

struct LineCase {
    const char* Line;
    std::int32_t Code;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.Line));
}

class DispatcherLineTest : public EngineTest, public ::testing::WithParamInterface<LineCase> {};

// Each line is run as the only line of a script; commands of other subsystems
// and INFO are avoided where they would need more than the dispatcher.
TEST_P(DispatcherLineTest, RecognisesCommandWords) {
    FinishCall finish = Run({GetParam().Line});
    EXPECT_EQ(finish.Code, GetParam().Code) << "line: " << GetParam().Line;
}

// Case does not matter and many words may be shortened, such as B, TIT or EXI. REM must stand
// alone, so REMARK is no comment. Leading spaces are skipped but a tab is not, and a label's colon
// must be the very first character. Extra letters are not treated alike: ENDD and EXITW pass, IFX
// and RUNX do not.
INSTANTIATE_TEST_SUITE_P(
    Lines, DispatcherLineTest,
    ::testing::Values(
        LineCase{"BEEP", Err::None}, LineCase{"beep", Err::None}, LineCase{"B", Err::None},
        LineCase{"REM anything", Err::None}, LineCase{"REM", Err::None},
        LineCase{"rem x", Err::None}, LineCase{"REMARK", Err::InvalidCommand},
        LineCase{"END", Err::None}, LineCase{"ENDD", Err::None}, LineCase{"X", Err::None},
        LineCase{"     ", Err::None}, LineCase{"   X", Err::None}, LineCase{"", Err::None},
        LineCase{":START", Err::None}, LineCase{" :START", Err::InvalidCommand},
        LineCase{"\tBEEP", Err::InvalidCommand}, LineCase{"IFX", Err::InvalidCommand},
        LineCase{"RUNX notepad", Err::InvalidCommand}, LineCase{"ABC", Err::InvalidCommand},
        LineCase{"1BEEP", Err::InvalidCommand}, LineCase{"TITLE x", Err::None},
        LineCase{"TIT x", Err::None}, LineCase{"SHIFT", Err::None}, LineCase{"EXI", Err::None},
        LineCase{"EXITW", Err::None}, LineCase{"SHUTDOWN", Err::InvalidCommand},
        LineCase{"\xE4\xFF", Err::InvalidCommand},
        // Commands of other subsystems are recognised and routed: REGISTRY and
        // FILE miss their further parameters, DIALOG has no dialog to work on.
        LineCase{"R x", Err::MissingParameter}, LineCase{"DI x", Err::NoDialogShowing},
        LineCase{"FILE x", Err::MissingParameter}));

TEST_F(EngineTest, BeepUsesSoundTypeOne) {
    // Blanks around the word and its case make no difference: both lines reach the host with type
    // 1.
    Run({"BEEP", "  beep  "});
    EXPECT_EQ(host.beeps, (std::vector<std::uint32_t>{1, 1}));
}

TEST_F(EngineTest, LeadingBlanksAndPrefixesRunTheCommand) {
    Run({"  INFO hello", "INF there", "info a, b"});
    ASSERT_EQ(host.boxes.size(), 3u);
    EXPECT_EQ(host.boxes[0].Text, "hello");
    EXPECT_EQ(host.boxes[1].Text, "there");
    // The box text is only the first parameter, so it ends at the comma.
    EXPECT_EQ(host.boxes[2].Text, "a");
}

TEST_F(EngineTest, ElseWordRunsElse) {
    // "E x" is ELSE; reached without IF it jumps to the matching END.
    Run({"E x", "%A = skipped", "END", "%B = after"});
    // %A shows that the jump skipped the line, and %B that execution goes on after END.
    EXPECT_EQ(Var('A'), "");
    EXPECT_EQ(Var('B'), "after");
}

struct AssignCase {
    const char* Line;
    std::int32_t Code;
    const char* Value;   // of %A
};

void PrintTo(const AssignCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.Line));
}

class AssignmentTest : public EngineTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(AssignmentTest, AssignsOrFails) {
    // The old value tells a variable that was emptied from one never written: "%A =" must leave an
    // empty text, while a failing line must leave "old".
    Var('A') = "old";
    FinishCall finish = Run({GetParam().Line});
    EXPECT_EQ(finish.Code, GetParam().Code) << GetParam().Line;
    EXPECT_EQ(Var('A'), GetParam().Value) << GetParam().Line;
}

// A blank is needed before the equals sign but not after it, so "%A =5" works and "%A=5" fails.
// Only the first letter of the name counts, which makes %ABC the same as %A, and an unquoted value
// ends at the comma.
INSTANTIATE_TEST_SUITE_P(
    Lines, AssignmentTest,
    ::testing::Values(AssignCase{"%A = 5", Err::None, "5"}, AssignCase{"%A =5", Err::None, "5"},
                      AssignCase{"%a = 5", Err::None, "5"}, AssignCase{"%A == 5", Err::None, "5"},
                      AssignCase{"%A =", Err::None, ""}, AssignCase{"%A = x, y", Err::None, "x"},
                      AssignCase{"%A = \"x, y\"", Err::None, "x, y"},
                      AssignCase{"%ABC = 7", Err::None, "7"},
                      AssignCase{"%A=5", Err::EqualsExpected, "old"},
                      AssignCase{"%A 5", Err::EqualsExpected, "old"},
                      AssignCase{"%0 = 1", Err::InvalidVariable, "old"},
                      AssignCase{"% = 1", Err::InvalidVariable, "old"},
                      AssignCase{"%[ = 1", Err::InvalidVariable, "old"}));

TEST_F(EngineTest, FailingLineEndsRunPastIt) {
    FinishCall finish = Run({"BEEP", "NOPE", "BEEP"});
    EXPECT_TRUE(finish.Ended);
    EXPECT_EQ(finish.Code, Err::InvalidCommand);
    // Lines are reported counting from 1, and CurrentLine stays on the failing line. One beep
    // proves that the third line never ran.
    EXPECT_EQ(finish.Line, 2);
    EXPECT_EQ(Engine().CurrentLine, 2);
    EXPECT_EQ(host.beeps.size(), 1u);
}

TEST_F(EngineTest, MessagesAreProcessedBeforeEveryLine) {
    Run({"REM 1", "", ":L"});
    // Empty lines, comments and labels count too, so three lines give three calls.
    EXPECT_EQ(host.processCalls, 3);
}

TEST_F(EngineTest, CleanEndReportsLineCount) {
    FinishCall finish = Run({"%A = 1", "%B = 2", "%C = 3"});
    EXPECT_TRUE(finish.Ended);
    EXPECT_EQ(finish.Code, Err::None);
    // A clean end reports the last line, not the one after it.
    EXPECT_EQ(finish.Line, 3);
}

}  // namespace
}  // namespace kv
