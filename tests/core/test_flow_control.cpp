#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/FlowControl.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

TEST(ClassifyBlockLine, ByPositionInPackedWord) {
    struct Case {
        const char* Line;
        std::optional<BlockWord> Kind;   // nothing: the line is no block line
    } cases[] = {
        {"IF x", BlockWord::If},      {"  if x", BlockWord::If},   {"IFE", BlockWord::If},
        {"I x", BlockWord::If},       {"ELSE", BlockWord::Else},   {"E x", BlockWord::Else},
        {"ELSEND", BlockWord::Else},  {"EN", BlockWord::End},      {"end", BlockWord::End},
        {"ENDX", std::nullopt},       {"I", std::nullopt},         {"   E", std::nullopt},
        {"", std::nullopt},           {"    ", std::nullopt},      {"REPEAT", std::nullopt},
        {"FE", std::nullopt},         {":END", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyBlockLine(c.Line), c.Kind) << c.Line;
}

// Line counts from 1. After a normal finish it is the line the run stopped on, be it the last line
// or an EXIT; after an error it is the statement that failed.
struct FlowCase {
    const char* Name;
    Lines Script;
    const char* Trace;        // %T afterwards: which parts ran
    std::int32_t Code;
    std::int32_t Line;        // reported line
};

// GoogleTest finds this overload by its name and prints the case name for a parameter instead of
// the bytes of the struct.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.Name; }

class FlowTest : public EngineTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowTest, Runs) {
    FinishCall finish = Run(GetParam().Script);
    EXPECT_EQ(Var('T'), GetParam().Trace);
    EXPECT_EQ(finish.Code, GetParam().Code);
    EXPECT_EQ(finish.Line, GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FlowTest, ::testing::Values(
    FlowCase{"IfTrue", {"IF 1", "%T = %Ta", "ELSE", "%T = %Tb", "END", "%T = %Tc"}, "ac",
             Err::None, 6},
    FlowCase{"IfFalseElse", {"IF", "%T = %Ta", "ELSE", "%T = %Tb", "END", "%T = %Tc"}, "bc",
             Err::None, 6},
    FlowCase{"IfFalseNoElse", {"IF \"  \"", "%T = %Ta", "END", "%T = %Tc"}, "c", Err::None, 4},
    FlowCase{"ZeroIsTrue", {"IF 0", "%T = %Ta", "END"}, "a", Err::None, 3},
    FlowCase{"NestedSkipped", {"IF", "IF 1", "ELSE", "%T = %Tx", "END", "ELSE", "%T = %Tb", "END"},
             "b", Err::None, 8},
    FlowCase{"DoubleElse", {"IF", "%T = %Ta", "ELSE", "%T = %Tb", "ELSE", "%T = %Tc", "END"},
             "b", Err::None, 7},
    FlowCase{"IfWithoutEnd", {"IF", "%T = %Ta"}, "", Err::MissingEndOrElse, 1},
    FlowCase{"ElseWithoutEnd", {"IF 1", "ELSE", "%T = x"}, "", Err::MissingEndOrElse, 2},
    FlowCase{"EndxNotCounted", {"IF", "ENDX", "END", "%T = c"}, "c", Err::None, 4},
    FlowCase{"AbbreviatedElseAndEnd", {"IF", "%T = %Ta", "EL", "%T = %Tb", "EN", "%T = %Tc"},
             "bc", Err::None, 6},
    FlowCase{"OneLetterIsNoElse", {"IF", "%T = %Ta", "E", "%T = %Tb", "EN", "%T = %Tc"}, "c",
             Err::None, 6},
    FlowCase{"OneLetterElseRunsOn", {"IF 1", "%T = %Ta", "E", "%T = %Tb", "EN"}, "ab",
             Err::None, 5},
    FlowCase{"RepeatLoops", {"REPEAT", "%T = %Tx", "IF %V", "%U = 1", "END", "%V = 1", "UNTIL %U"},
             "xx", Err::None, 7},
    FlowCase{"UntilTrueRunsOnce", {"REPEAT", "%T = %Ta", "UNTIL 1"}, "a", Err::None, 3},
    FlowCase{"UntilWithoutRepeat", {"UNTIL 1"}, "", Err::UntilWithoutRepeat, 1},
    FlowCase{"GotoFindsLabelAnyCase", {"GOTO loop", "%T = x", ":LOOP", "%T = %Ty"}, "y",
             Err::None, 4},
    FlowCase{"GotoFirstOfTwo", {"GOTO L", ":L", "%T = %Ta", "EXIT", ":L", "%T = %Tb"}, "a",
             Err::None, 4},
    FlowCase{"GotoTrailingBlankMatters", {"GOTO L", ":L "}, "", Err::LabelNotFound, 1},
    FlowCase{"GotoIndentedLabel", {"GOTO L", " :L"}, "", Err::LabelNotFound, 1},
    FlowCase{"GotoMissingLabel", {"GOTO"}, "", Err::MissingParameter, 1},
    FlowCase{"GotoFromVariable", {"%L = end", "GOTO %L", "%T = x", ":END"}, "", Err::None, 4},
    FlowCase{"GosubReturns", {"GOSUB sub", "%T = %Tb", "EXIT", ":sub", "%T = %Ta", "EXIT"},
             "ab", Err::None, 3},
    FlowCase{"ExitEndsScript", {"%T = a", "EXIT", "%T = b"}, "a", Err::None, 2},
    FlowCase{"GosubMissingLabel", {"GOSUB nowhere"}, "", Err::LabelNotFound, 1}));

// Seven levels work, the eighth is refused.
TEST_F(EngineTest, NestingLimitIsSeven) {
    // No UNTIL follows, and the run still ends without error: loops left open at the end of a
    // script are accepted.
    Lines repeats(7, "REPEAT");
    repeats.push_back("%T = ok");
    EXPECT_EQ(Run(repeats).Code, Err::None);
    repeats.insert(repeats.begin(), "REPEAT");
    PrepareRun("");
    FinishCall deep = Run(repeats);
    EXPECT_EQ(deep.Code, Err::NestedTooDeeply);
    EXPECT_EQ(deep.Line, 8);

    Lines gosubs;
    for (int k = 0; k < 8; ++k) {
        gosubs.push_back(":S" + std::to_string(k));
        gosubs.push_back("GOSUB S" + std::to_string(k + 1));
    }
    // The last target must exist, so that the eighth call fails for its depth and not for a
    // missing label.
    gosubs.push_back(":S8");
    PrepareRun("");
    FinishCall tooDeep = Run(gosubs);
    EXPECT_EQ(tooDeep.Code, Err::NestedTooDeeply);
    EXPECT_EQ(tooDeep.Line, 16);   // the eighth GOSUB
}

TEST_F(EngineTest, ExitDropsLoopsOpenedInSubroutine) {
    // The subroutine leaves through EXIT while its REPEAT is still open. The d in %T shows that
    // the caller went on, and the depth of 0 that the loop did not outlive the call.
    Run({"GOSUB s", "%T = %Td", "EXIT", ":s", "REPEAT", "EXIT"});
    EXPECT_EQ(Engine().RepeatDepth, 0);
    EXPECT_EQ(Var('T'), "d");
}

TEST_F(EngineTest, IfStaysOnItsLineWhenConditionFails) {
    // %A is unset, so the condition is false and an END or ELSE is searched for. The search runs
    // past REM without moving the current line off the IF.
    FinishCall finish = Run({"IF %A", "REM"});
    EXPECT_EQ(finish.Code, Err::MissingEndOrElse);
    EXPECT_EQ(Engine().CurrentLine, 1);
}

}  // namespace
}  // namespace kv
