#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide/BreakLines.h"

namespace kv {
namespace {

struct BreakLineCase {
    std::string line;
    bool isBreak;
};

class IsBreakLineTest : public ::testing::TestWithParam<BreakLineCase> {};

TEST_P(IsBreakLineTest, RecognisesTheLinesTheEngineStopsAt) {
    EXPECT_EQ(IsBreakLine(GetParam().line), GetParam().isBreak) << '"' << GetParam().line << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsBreakLineTest,
    ::testing::Values(BreakLineCase{"BREAK", true}, BreakLineCase{"break", true},
                      BreakLineCase{"BrEaK 1", true}, BreakLineCase{"Breakpoint", true},
                      BreakLineCase{"BREAK\r", true},
                      // Indented: the engine skips the blanks and stops there too.
                      BreakLineCase{"  BREAK", true}, BreakLineCase{" break here", true},
                      // A tab is part of the command word, which then names no command.
                      BreakLineCase{"\tBREAK", false}, BreakLineCase{"BREA", false},
                      BreakLineCase{"REM BREAK", false}, BreakLineCase{":BREAK", false},
                      BreakLineCase{"", false}, BreakLineCase{"     ", false}));

TEST(BreakpointItemCaptionTest, NamesTheCommandTheItemWillDo) {
    EXPECT_EQ(BreakpointItemCaption(false), "Add &Breakpoint at Cursor");
    EXPECT_EQ(BreakpointItemCaption(true), "Remove &Breakpoint at Cursor");
}

struct LineCase {
    std::string text;
    std::int32_t index;
    LineSpan span;
};

class LineAtTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineAtTest, FindsTheEngineLine) {
    const LineCase& c = GetParam();
    LineSpan span = LineAt(c.text, c.index);
    EXPECT_EQ(span.Start, c.span.Start);
    EXPECT_EQ(span.Length, c.span.Length);
    EXPECT_EQ(span.BreakLength, c.span.BreakLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineAtTest,
    ::testing::Values(LineCase{"ab\r\ncd", 0, {0, 2, 2}}, LineCase{"ab\r\ncd", 1, {4, 2, 0}},
                      // Lone CR and LF break lines as the engine splits them.
                      LineCase{"a\nb\rc", 2, {4, 1, 0}}, LineCase{"a\n\rb", 1, {2, 0, 1}},
                      // Past the end: the empty line at the end of the text.
                      LineCase{"ab\r\n", 1, {4, 0, 0}}, LineCase{"ab\r\n", 7, {4, 0, 0}},
                      LineCase{"", 0, {0, 0, 0}}, LineCase{"ab", -1, {0, 0, 0}}));

std::string Applied(std::string text, const std::vector<TextEdit>& edits) {
    for (const TextEdit& edit : edits) ApplyEdit(text, edit);
    return text;
}

struct EditCase {
    const char* name;
    std::string text;
    std::int32_t cursorLine;
    std::int32_t currentLine;
    std::string result;   // the text unchanged when nothing is done
    std::int32_t newCurrentLine;
};

class AddBreakpointTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(AddBreakpointTest, InsertsBreakAndKeepsThePausedStatement) {
    const EditCase& c = GetParam();
    std::int32_t current = c.currentLine;
    std::optional<TextEdit> edit = AddBreakpoint(c.text, c.cursorLine, current);
    std::string text = c.text;
    if (edit) ApplyEdit(text, *edit);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(current, c.newCurrentLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddBreakpointTest,
    ::testing::Values(
        // Line 3 (index 2) while paused at line 5 (index 4): the run moves to line 6.
        EditCase{"BeforePaused", "a\r\nb\r\nc\r\nd\r\ne\r\n", 2, 4, "a\r\nb\r\nBREAK\r\nc\r\nd\r\ne\r\n", 5},
        EditCase{"AtPaused", "a\r\nb", 1, 1, "a\r\nBREAK\r\nb", 2},
        EditCase{"AfterPaused", "a\r\nb", 1, 0, "a\r\nBREAK\r\nb", 0},
        EditCase{"OnEmptyLastLine", "a\r\n", 1, 0, "a\r\nBREAK\r\n", 0},
        EditCase{"EmptyText", "", 0, 0, "BREAK\r\n", 1},
        EditCase{"NegativeLine", "a", -1, 0, "a", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class RemoveBreakpointTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(RemoveBreakpointTest, DeletesTheBreakLine) {
    const EditCase& c = GetParam();
    std::int32_t current = c.currentLine;
    std::optional<TextEdit> edit = RemoveBreakpoint(c.text, c.cursorLine, current);
    std::string text = c.text;
    if (edit) ApplyEdit(text, *edit);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(current, c.newCurrentLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveBreakpointTest,
    ::testing::Values(EditCase{"BeforePaused", "a\r\nBREAK\r\nb\r\nc", 1, 3, "a\r\nb\r\nc", 2},
                      // At CurrentLine: the line that moves into its place runs next.
                      EditCase{"AtPaused", "a\r\nBREAK\r\nb", 1, 1, "a\r\nb", 1},
                      EditCase{"AfterPaused", "a\r\nBREAK\r\nb", 1, 0, "a\r\nb", 0},
                      EditCase{"LastLine", "a\r\nbreak", 1, 0, "a\r\n", 0},
                      EditCase{"Indented", "  BREAK\r\na", 0, 1, "a", 0},
                      // Only a breakpoint line is ever deleted.
                      EditCase{"NotABreakLine", "a\r\nb", 1, 1, "a\r\nb", 1},
                      EditCase{"PastTheEnd", "BREAK\r\n", 1, 0, "BREAK\r\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class ClearAllBreakpointsTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(ClearAllBreakpointsTest, DeletesEveryBreakLine) {
    const EditCase& c = GetParam();
    std::int32_t current = c.currentLine;
    EXPECT_EQ(Applied(c.text, ClearAllBreakpoints(c.text, current)), c.result);
    EXPECT_EQ(current, c.newCurrentLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearAllBreakpointsTest,
    ::testing::Values(
        EditCase{"TwoInARow", "a\r\nBREAK\r\nbreak\r\nb\r\n", 0, 3, "a\r\nb\r\n", 1},
        // Paused at the second BREAK (index 2): it goes, the line after runs next.
        EditCase{"AtPaused", "BREAK\r\na\r\nBREAK\r\nb", 0, 2, "a\r\nb", 1},
        EditCase{"AfterPaused", "a\r\nBREAK\r\nb\r\nBREAK", 0, 1, "a\r\nb\r\n", 1},
        EditCase{"IndentedAndLoneLineEnds", "x\n  BREAK\rBREAK 2\r\ny", 0, 3, "x\ny", 1},
        EditCase{"OnlyBreaks", "BREAK\r\nBREAK", 0, 1, "", 0},
        EditCase{"None", "a\r\nb", 0, 1, "a\r\nb", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
