/*
 * Checks how breakpoints are kept as BREAK lines in the script text itself. The tests recognise
 * such lines, find a line's offsets by its zero-based index, and then edit the text. Each edit is
 * compared both as the resulting text and as the adjusted current line, because adding or deleting
 * a line shifts the statement at which a run is paused. ChangedSpan is tested apart from that: it
 * reduces two whole texts to one replacement. The cases are value tables that feed parameterised
 * tests.
 */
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
// GoogleTest finds PrintTo through the argument's type, so it must stay in the namespace of
// BreakLineCase. PrintToString writes the text escaped, which keeps a trailing \r visible in a
// failure message.
void PrintTo(const BreakLineCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.line); }

class IsBreakLineTest : public ::testing::TestWithParam<BreakLineCase> {};

// The first five letters after leading spaces decide, in any case, and what follows them does not
// matter. So "BrEaK 1" and "Breakpoint" count, while "BREA" is one letter short.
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

// The argument says whether the cursor's line already is a breakpoint, which turns the item from
// adding into removing.
TEST(BreakpointItemCaptionTest, NamesTheCommandTheItemWillDo) {
    EXPECT_EQ(BreakpointItemCaption(false), "Add &Breakpoint at Cursor");
    EXPECT_EQ(BreakpointItemCaption(true), "Remove &Breakpoint at Cursor");
}

struct LineCase {
    std::string text;
    std::int32_t index;
    LineSpan span;
};
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "line " << c.index << " of " << ::testing::PrintToString(c.text);
}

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

enum class Command { Add, Remove, ClearAll };

struct EditCase {
    const char* name;
    Command command;
    std::string text;
    std::int32_t cursorLine;
    std::int32_t currentLine;
    std::string result;   // the text unchanged when nothing is done
    std::int32_t newCurrentLine;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// Gives all three commands one result type, so that the test can apply them alike. The current
// line goes in by reference and comes back adjusted. A command that refuses to act yields no edit,
// which becomes an empty vector and leaves the text alone.
std::vector<TextEdit> EditsFor(const EditCase& c, std::int32_t& currentLine) {
    std::optional<TextEdit> edit;
    switch (c.command) {
        case Command::Add: edit = AddBreakpoint(c.text, c.cursorLine, currentLine); break;
        case Command::Remove: edit = RemoveBreakpoint(c.text, c.cursorLine, currentLine); break;
        case Command::ClearAll: return ClearAllBreakpoints(c.text, currentLine);
    }
    return edit ? std::vector<TextEdit>{*edit} : std::vector<TextEdit>{};
}

class BreakpointEditTest : public ::testing::TestWithParam<EditCase> {};

// The edits are worked out once from the original text and then applied one after another to the
// changing copy. Offsets of a later edit must therefore still hold after the earlier ones, which
// matters for ClearAll, the one command that can return several.
TEST_P(BreakpointEditTest, EditsTheTextAndKeepsThePausedStatement) {
    const EditCase& c = GetParam();
    std::int32_t current = c.currentLine;
    std::string text = c.text;
    for (const TextEdit& edit : EditsFor(c, current)) ApplyEdit(text, edit);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(current, c.newCurrentLine);
}

constexpr Command Add = Command::Add, Remove = Command::Remove, ClearAll = Command::ClearAll;

// A line inserted at or before the current line pushes it down by one; one inserted after it does
// not. In AtPaused the current index 1 becomes 2, so it still points at "b". A negative cursor
// line changes neither text nor index.
INSTANTIATE_TEST_SUITE_P(
    Add, BreakpointEditTest,
    ::testing::Values(
        // Line 3 (index 2) while paused at line 5 (index 4): the run moves to line 6.
        EditCase{"BeforePaused", Add, "a\r\nb\r\nc\r\nd\r\ne\r\n", 2, 4, "a\r\nb\r\nBREAK\r\nc\r\nd\r\ne\r\n", 5},
        EditCase{"AtPaused", Add, "a\r\nb", 1, 1, "a\r\nBREAK\r\nb", 2},
        EditCase{"AfterPaused", Add, "a\r\nb", 1, 0, "a\r\nBREAK\r\nb", 0},
        EditCase{"OnEmptyLastLine", Add, "a\r\n", 1, 0, "a\r\nBREAK\r\n", 0},
        EditCase{"EmptyText", Add, "", 0, 0, "BREAK\r\n", 1},
        EditCase{"NegativeLine", Add, "a", -1, 0, "a", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Removing a line before the current one lowers the index, as from 3 to 2 in BeforePaused.
// Removing the last line leaves the break before it, so "a\r\n" remains. In PastTheEnd the cursor
// is on the empty line after the final break, which is no breakpoint.
INSTANTIATE_TEST_SUITE_P(
    Remove, BreakpointEditTest,
    ::testing::Values(EditCase{"BeforePaused", Remove, "a\r\nBREAK\r\nb\r\nc", 1, 3, "a\r\nb\r\nc", 2},
                      // At CurrentLine: the line that moves into its place runs next.
                      EditCase{"AtPaused", Remove, "a\r\nBREAK\r\nb", 1, 1, "a\r\nb", 1},
                      EditCase{"AfterPaused", Remove, "a\r\nBREAK\r\nb", 1, 0, "a\r\nb", 0},
                      EditCase{"LastLine", Remove, "a\r\nbreak", 1, 0, "a\r\n", 0},
                      EditCase{"Indented", Remove, "  BREAK\r\na", 0, 1, "a", 0},
                      // Only a breakpoint line is ever deleted.
                      EditCase{"NotABreakLine", Remove, "a\r\nb", 1, 1, "a\r\nb", 1},
                      EditCase{"PastTheEnd", Remove, "BREAK\r\n", 1, 0, "BREAK\r\n", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The index falls by the number of removed lines before it: in TwoInARow two go, and 3 becomes 1.
// A removed line at the index itself is not counted, so AfterPaused stays at 1, now "b". The
// cursor line in these cases is unused, since EditsFor does not pass it on for ClearAll.
INSTANTIATE_TEST_SUITE_P(
    ClearAll, BreakpointEditTest,
    ::testing::Values(
        EditCase{"TwoInARow", ClearAll, "a\r\nBREAK\r\nbreak\r\nb\r\n", 0, 3, "a\r\nb\r\n", 1},
        // Paused at the second BREAK (index 2): it goes, the line after runs next.
        EditCase{"AtPaused", ClearAll, "BREAK\r\na\r\nBREAK\r\nb", 0, 2, "a\r\nb", 1},
        EditCase{"AfterPaused", ClearAll, "a\r\nBREAK\r\nb\r\nBREAK", 0, 1, "a\r\nb\r\n", 1},
        EditCase{"IndentedAndLoneLineEnds", ClearAll, "x\n  BREAK\rBREAK 2\r\ny", 0, 3, "x\ny", 1},
        EditCase{"OnlyBreaks", ClearAll, "BREAK\r\nBREAK", 0, 1, "", 0},
        EditCase{"None", ClearAll, "a\r\nb", 0, 1, "a\r\nb", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpanCase {
    const char* name;
    std::string Before, After;
    TextEdit Expected;
};

void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }

class ChangedSpanTest : public ::testing::TestWithParam<SpanCase> {};

// The edit is the smallest one between the common start and end, and it
// turns the one text into the other.
TEST_P(ChangedSpanTest, KeepsOnlyWhatChanged) {
    const SpanCase& c = GetParam();
    const TextEdit edit = ChangedSpan(c.Before, c.After);
    EXPECT_EQ(edit.Start, c.Expected.Start);
    EXPECT_EQ(edit.Length, c.Expected.Length);
    EXPECT_EQ(edit.Replacement, c.Expected.Replacement);
    std::string text = c.Before;
    ApplyEdit(text, edit);
    EXPECT_EQ(text, c.After);
}

// The common start is measured first and the common end gets only what is left. "Same" therefore
// gives an empty edit at 3, not at 0. In RemovedLines the 21 characters lose 3 at the start and 3
// at the end, so 15 are replaced by "b".
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedSpanTest,
    ::testing::Values(SpanCase{"Same", "abc", "abc", {3, 0, ""}},
                      SpanCase{"Middle", "a\r\nxx\r\nb", "a\r\nyyy\r\nb", {3, 2, "yyy"}},
                      SpanCase{"RemovedLines", "a\r\nBREAK\r\nb\r\nBREAK\r\nc", "a\r\nb\r\nc", {3, 15, "b"}},
                      // A repeated text: the common start and end must not overlap.
                      SpanCase{"Repeats", "aaa", "aaaaa", {3, 0, "aa"}},
                      SpanCase{"ToEmpty", "abc", "", {0, 3, ""}},
                      SpanCase{"FromEmpty", "", "xy", {0, 0, "xy"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
