/*
 * Runs a text buffer and an undo history through scripted edits and compares them with simple
 * models. Buffer cases make the same edits in a TextBuffer and in a plain string; after each one
 * the slow scan of the string gives the line starts, lengths and offsets that the buffer's index
 * must match. History cases record steps under a clock the test moves by hand, then undo until
 * nothing is left. The single tests cover what the tables leave out: reading past the last line,
 * sealing, redo and the saved point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ide/TextBuffer.h"
#include "ide/TextHistory.h"

namespace kv {
namespace {

// The line starts of a text found the slow way: after every CR LF.
std::vector<std::size_t> StartsOf(const std::string& text) {
    std::vector<std::size_t> starts{0};
    // Written as i + 1 < size because size - 1 would wrap round on an empty text. A lone CR or LF
    // starts no line: "a\rX\nb" gives {0}, while "a\r\n" gives {0, 3}, the last line being empty.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') starts.push_back(i + 2);
    return starts;
}

// Every line start and length, and the line of every offset, as the slow way has them.
void ExpectIndexOf(const TextBuffer& buffer, const std::string& text) {
    ASSERT_EQ(buffer.Text(), text);
    const std::vector<std::size_t> starts = StartsOf(text);
    // The counts must agree before the loop asks for lines by number. A failed ASSERT leaves only
    // this helper, so the caller still goes on to its next edit.
    ASSERT_EQ(buffer.LineCount(), static_cast<std::int32_t>(starts.size()));
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 2 : text.size();
        EXPECT_EQ(buffer.LineStart(static_cast<std::int32_t>(line)), starts[line]) << line;
        EXPECT_EQ(buffer.LineLength(static_cast<std::int32_t>(line)), end - starts[line]) << line;
    }
    std::int32_t line = 0;
    // The offset just past the last character counts too, since a caret can stand there.
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
        while (static_cast<std::size_t>(line + 1) < starts.size() && starts[line + 1] <= offset)
            ++line;
        EXPECT_EQ(buffer.LineOfOffset(offset), line) << "offset " << offset;
    }
}

// Start and Length refer to the text as the edits before this one left it, not to the initial
// text.
struct Edit {
    std::size_t Start;
    std::size_t Length;
    std::string Text;
};

struct EditCase {
    const char* Name;
    std::string Initial;
    std::vector<Edit> Edits;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.Name; }

class TextBufferEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(TextBufferEdits, KeepTheLineIndexOfTheText) {
    const EditCase& c = GetParam();
    TextBuffer buffer;
    buffer.SetText(c.Initial);
    std::string model = c.Initial;
    ExpectIndexOf(buffer, model);
    for (const Edit& edit : c.Edits) {
        buffer.Replace(edit.Start, edit.Length, edit.Text);
        // std::string::replace throws when the start lies past the end, so the model clips it; a
        // length that is too long it cuts by itself. ClippedPastTheEnd thus turns "ab" into "abc"
        // and then, with {1, 99}, into "a\r\n".
        model.replace(std::min(edit.Start, model.size()), edit.Length, edit.Text);
        // The checks sit in a shared helper, so without the trace a failure would not tell which
        // edit led to it.
        SCOPED_TRACE("after replacing " + std::to_string(edit.Length) + " at " +
                     std::to_string(edit.Start));
        ExpectIndexOf(buffer, model);
    }
}

// The names become parts of test names, so they must be unique and hold no spaces or punctuation.
// In InsertBetweenCrAndLf the X parts the pair and leaves one line, and deleting it makes two
// again.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBufferEdits,
    ::testing::Values(
        EditCase{"Empty", "", {}},
        EditCase{"TypingAndEnter", "", {{0, 0, "a"}, {1, 0, "b"}, {2, 0, "\r\n"}, {4, 0, "c"}}},
        EditCase{"DeleteALineBreak", "ab\r\ncd\r\nef", {{2, 2, ""}, {4, 2, ""}}},
        // A CR and an LF meeting or parting make and break lines.
        EditCase{"DeleteBetweenCrAndLf", "a\rX\nb", {{2, 1, ""}}},
        EditCase{"InsertBetweenCrAndLf", "a\r\nb", {{2, 0, "X"}, {2, 1, ""}}},
        EditCase{"LfAfterACr", "a\rb", {{2, 0, "\n"}, {1, 0, "\r"}}},
        EditCase{"CrBeforeAnLf", "a\nb", {{1, 0, "\r"}, {0, 0, "\r\n\r"}}},
        EditCase{"ReplaceAcrossLines", "one\r\ntwo\r\nthree\r\nfour",
                 {{2, 10, "X\r\nY"}, {0, 0, "\r\n\r\n"}, {7, 4, ""}}},
        // Edits far apart and back move the lazily shifted starts both ways.
        EditCase{"EditsAtBothEnds", "a\r\nb\r\nc\r\nd\r\ne\r\nf",
                 {{16, 0, "zz\r\n"}, {0, 0, "y"}, {18, 0, "\r\n"}, {1, 3, ""}, {5, 0, "q\r\nq"}}},
        EditCase{"ReplaceEverything", "x\r\ny", {{0, 4, "1\r\n2\r\n3"}, {0, 7, ""}}},
        EditCase{"ClippedPastTheEnd", "ab", {{5, 3, "c"}, {1, 99, "\r\n"}}},
        EditCase{"TrailingBreak", "a\r\n", {{3, 0, "b"}, {2, 2, ""}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TextBuffer, LinesAndTheLongestLine) {
    TextBuffer buffer;
    buffer.SetText("ab\r\nlonger\r\n");
    EXPECT_EQ(buffer.Line(1), "longer");
    // The break at the end opens a third, empty line.
    EXPECT_EQ(buffer.Line(2), "");
    EXPECT_EQ(buffer.Line(7), "");
    // A line number past the last is allowed: its text is empty and its start is the end of the
    // text.
    EXPECT_EQ(buffer.LineStart(7), buffer.Length());
    EXPECT_EQ(buffer.LongestLine(), 6u);
    buffer.Replace(0, 0, "0123456789");
    // The longest line is counted without its break: ten digits in front of "ab" make 12, more
    // than the 6 of "longer".
    EXPECT_EQ(buffer.LongestLine(), 12u);
    buffer.SetText("x");
    EXPECT_EQ(buffer.LongestLine(), 1u);
}

// Where Undone has fewer entries than Recorded, the history must have joined steps.
struct HistoryCase {
    const char* Name;
    struct Step {
        std::size_t Start;
        std::string Removed, Inserted;
        TextHistory::Kind Kind;
        int PauseMs = 0;   // since the step before
    };
    std::vector<Step> Recorded;
    std::vector<HistoryStep> Undone;   // what Undo takes back, last first
};
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.Name; }

class TextHistorySteps : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(TextHistorySteps, JoinOnlyRunsAtOnePlaceWithinALineAndWithoutAPause) {
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    // The lambda holds now by reference, so the history sees each pause added below, and now has
    // to be declared first to outlive it.
    TextHistory history([&now] { return now; });
    for (const auto& step : GetParam().Recorded) {
        now += std::chrono::milliseconds(step.PauseMs);
        history.Record(step.Start, step.Removed, step.Inserted, step.Kind);
    }
    for (const HistoryStep& expected : GetParam().Undone) {
        ASSERT_TRUE(history.CanUndo());
        HistoryStep step = history.Undo();
        EXPECT_EQ(step.Start, expected.Start);
        EXPECT_EQ(step.Removed, expected.Removed);
        EXPECT_EQ(step.Inserted, expected.Inserted);
    }
    // Together with the ASSERT in the loop this fixes the number of steps: neither fewer nor more
    // than listed.
    EXPECT_FALSE(history.CanUndo());
}

using K = TextHistory::Kind;
// A deletion joins on either side. In BackspaceAndDeleteRuns "c" at 3 ends where "d" at 4 began
// and goes in front, then "x" at the same 3 goes behind, which gives "cdx". The pause limit is
// exact: after 999 ms "b" still joins "a", after 1000 ms "c" starts a step, which "d" joins 10 ms
// later. "\r\n  " at 1 is four characters long, so the "b" typed at 5 continues it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextHistorySteps,
    ::testing::Values(
        HistoryCase{"TypingIsOneStep",
                    {{0, "", "a", K::Typing}, {1, "", "b", K::Typing}, {2, "", "c", K::Typing}},
                    {{0, "", "abc"}}},
        HistoryCase{"TypingElsewhereIsAnotherStep",
                    {{0, "", "a", K::Typing}, {5, "", "b", K::Typing}},
                    {{5, "", "b"}, {0, "", "a"}}},
        HistoryCase{"BackspaceAndDeleteRuns",
                    {{4, "d", "", K::Deleting}, {3, "c", "", K::Deleting}, {3, "x", "", K::Deleting}},
                    {{3, "cdx", ""}}},
        HistoryCase{"OtherEditsStandAlone",
                    {{0, "", "a", K::Typing}, {1, "", "b", K::Other}, {2, "", "c", K::Typing}},
                    {{2, "", "c"}, {1, "", "b"}, {0, "", "a"}}},
        HistoryCase{"TypingAfterDeletingStartsAStep",
                    {{2, "x", "", K::Deleting}, {2, "", "y", K::Typing}},
                    {{2, "", "y"}, {2, "x", ""}}},
        // Enter starts the next line's step, its indent included.
        HistoryCase{"EnterStartsAStep",
                    {{0, "", "a", K::Typing}, {1, "", "\r\n  ", K::Typing}, {5, "", "b", K::Typing},
                     {6, "", "\r\n", K::Typing}},
                    {{6, "", "\r\n"}, {1, "", "\r\n  b"}, {0, "", "a"}}},
        HistoryCase{"APauseOfASecondStartsAStep",
                    {{0, "", "a", K::Typing}, {1, "", "b", K::Typing, 999}, {2, "", "c", K::Typing, 1000},
                     {3, "", "d", K::Typing, 10}},
                    {{2, "", "cd"}, {0, "", "ab"}}},
        HistoryCase{"APauseEndsADeletingRun",
                    {{4, "d", "", K::Deleting}, {3, "c", "", K::Deleting, 1500}},
                    {{3, "c", ""}, {4, "d", ""}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TextHistory, SealAndClearEndTheRun) {
    TextHistory history;
    history.Record(0, "", "a", K::Typing);
    // Without the seal "b" would continue the run at 1 and Undo would give back "ab".
    history.Seal();
    history.Record(1, "", "b", K::Typing);
    EXPECT_EQ(history.Undo().Inserted, "b");
    // The "a" could still be undone here, so the check below shows that Clear drops it.
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
}

TEST(TextHistory, RedoMakesAgainWhatUndoTookBackUntilTheNextEdit) {
    TextHistory history;
    history.Record(0, "", "a", K::Other, 0, 0);
    // The last argument is what the step hands back as CaretBefore.
    history.Record(0, "a", "bc", K::Other, 0, 1);
    EXPECT_FALSE(history.CanRedo());
    const HistoryStep& undone = history.Undo();
    EXPECT_EQ(undone.Removed, "a");
    EXPECT_EQ(undone.CaretBefore, 1u);
    ASSERT_TRUE(history.CanRedo());
    EXPECT_EQ(history.Redo().Inserted, "bc");
    EXPECT_FALSE(history.CanRedo());
    // Taking back both steps leaves two to redo. Only "a" is redone, so "bc" is still waiting when
    // the new edit comes.
    history.Undo();
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Redo().Inserted, "a");
    // A new edit drops what was left to redo.
    history.Record(1, "", "x", K::Typing);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo().Inserted, "x");
    EXPECT_EQ(history.Undo().Inserted, "a");
    EXPECT_FALSE(history.CanUndo());
}

TEST(TextHistory, UndoAndRedoFindTheSavedText) {
    TextHistory history;
    history.MarkSaved();   // the text as loaded
    history.Record(0, "", "a", K::Typing);
    EXPECT_FALSE(history.AtSavedPoint());
    history.Undo();
    EXPECT_TRUE(history.AtSavedPoint());
    history.Redo();
    history.MarkSaved();
    // Typing on after the save is a step of its own, so undo stops at the save.
    history.Record(1, "", "b", K::Typing);
    history.Undo();
    EXPECT_TRUE(history.AtSavedPoint());
    EXPECT_EQ(history.Undo().Inserted, "a");
    EXPECT_FALSE(history.AtSavedPoint());
    // Undone past the save and edited: the saved text cannot come back.
    history.Record(0, "", "c", K::Other);
    history.Undo();
    EXPECT_FALSE(history.AtSavedPoint());
    // Clearing does not by itself make the present text count as saved; MarkSaved has to be called
    // for that.
    history.Clear();
    EXPECT_FALSE(history.AtSavedPoint());
}

}  // namespace
}  // namespace kv
