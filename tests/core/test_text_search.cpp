/*
 * Checks text search, word stepping, the test of a selection against a pattern, and replacing
 * throughout a text, mostly with tables of cases. The functions take the text and a position and
 * hand back their result, so no state passes from one case to the next. Searching starts from the
 * selection and depends on the direction; replacing covers the whole text and uses the caret only
 * to say where it stands afterwards. The larger tests make sure that offsets beyond 16 bits and
 * thousands of matches work too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ide/TextSearch.h"

namespace kv {
namespace {

// The three flags are, in order, searching down, matching case and whole words only.
constexpr SearchOptions Down{true, false, false};
constexpr SearchOptions Up{false, false, false};
constexpr SearchOptions DownCase{true, true, false};
constexpr SearchOptions DownWord{true, false, true};
constexpr SearchOptions UpWord{false, false, true};
constexpr SearchOptions UpCase{false, true, false};

constexpr std::optional<std::size_t> None = std::nullopt;

// A selection is a start and a length, not a start and an end: {4, 2} covers offsets 4 and 5.
struct SearchCase {
    const char* name;
    std::string text;
    TextSelection selection;
    std::string pattern;
    SearchOptions options;
    std::optional<std::size_t> found;
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchTextTest : public ::testing::TestWithParam<SearchCase> {};

// Searching down starts behind the selection: in "abab" {0, 2} finds 2, and {2, 2} finds nothing
// because the search starts at 4. Searching up, a match must end by the selection's start: from 3
// in "abab" the match at 2 would end at 4, so the one at 0 is found. A start past the text counts
// as its end, which is why SelectionBeyondText finds 2.
TEST_P(SearchTextTest, FindsTheRightPosition) {
    const SearchCase& c = GetParam();
    EXPECT_EQ(SearchText(c.text, c.selection, c.pattern, c.options), c.found);
}

// In WholeWordSkipsPartOfWord the "cat" at 0 is passed over because the search starts on it, and
// the one in "concat" because letters precede it, which leaves 11. A pattern that begins with a
// separator, such as "-b", is not found as a whole word. The literal "\xE9" "cat" is split because
// a hex escape goes on as long as hex digits follow and would swallow the "ca".
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTextTest,
    ::testing::Values(
        // ab in abab from the start, then Find Next from each match, then nothing.
        SearchCase{"FirstOfTwo", "abab", {0, 0}, "ab", Down, 0},
        SearchCase{"NextAfterSelection", "abab", {0, 2}, "ab", Down, 2},
        SearchCase{"NoThird", "abab", {2, 2}, "ab", Down, None},
        SearchCase{"MatchEndingAtTextEnd", "xxab", {1, 0}, "ab", Down, 2},
        SearchCase{"StartPastLastCandidate", "abab", {3, 0}, "ab", Down, None},
        SearchCase{"CaseBlindByDefault", "say HELLO", {0, 0}, "hello", Down, 4},
        SearchCase{"MatchCase", "Hello hello", {0, 0}, "hello", DownCase, 6},
        SearchCase{"MatchCaseMisses", "HELLO", {0, 0}, "hello", DownCase, None},
        // Backward: the match ends at or before the selection's start.
        SearchCase{"UpFindsTextStart", "abxx", {4, 0}, "ab", Up, 0},
        SearchCase{"UpEndsBeforeSelection", "ababab", {4, 2}, "ab", Up, 2},
        SearchCase{"UpOverlapNotAllowed", "abab", {3, 0}, "ab", Up, 0},
        SearchCase{"UpAtStart", "abab", {1, 0}, "ab", Up, None},
        SearchCase{"UpMatchCase", "AB ab AB", {8, 0}, "ab", UpCase, 3},
        // Whole words: digits belong to words, 8-bit codes separate them.
        SearchCase{"WholeWordSkipsPartOfWord", "cat concat cat", {0, 0}, "cat", DownWord, 11},
        SearchCase{"WholeWordSkipsPrefix", "x cats cat", {0, 0}, "cat", DownWord, 7},
        SearchCase{"WholeWordDigits", "x a1 a", {0, 0}, "a", DownWord, 5},
        SearchCase{"WholeWordHighBytes", "x \xE9" "cat\xE9", {0, 0}, "cat", DownWord, 3},
        SearchCase{"WholeWordAtEnd", "x cat", {1, 0}, "CAT", DownWord, 2},
        // Forward never finds the word at its start; backward may find the
        // word in which it starts.
        SearchCase{"WholeWordNotAtStart", "cat cat", {0, 0}, "cat", DownWord, 4},
        SearchCase{"WholeWordUpInsideWord", "x cat", {5, 0}, "ca", UpWord, None},
        SearchCase{"WholeWordUpWordOfStart", "cat x", {4, 0}, "cat", UpWord, 0},
        SearchCase{"WholeWordUpSkipsPart", "cat concat x", {12, 0}, "cat", UpWord, 0},
        SearchCase{"WholeWordSeparatorPattern", "a -b", {0, 0}, "-b", DownWord, None},
        SearchCase{"EmptyPattern", "abc", {0, 0}, "", Down, None},
        SearchCase{"EmptyText", "", {0, 0}, "a", Down, None},
        SearchCase{"PatternLongerThanText", "ab", {0, 0}, "abc", Down, None},
        SearchCase{"SelectionBeyondText", "abab", {9, 3}, "ab", Up, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchTextTest, SearchesTextsBeyond65535CharactersWhole) {
    // The word starts at 200,001, behind the run of x and one space, so an offset cut to 16 bits
    // could not give the expected result.
    std::string text(200000, 'x');
    text += " needle";
    EXPECT_EQ(SearchText(text, {0, 0}, "NEEDLE", Down), 200001u);
    EXPECT_EQ(SearchText(text, {text.size(), 0}, "needle", UpWord), 200001u);
    // One character past the start of the only match, a search down has nothing left and does not
    // wrap round.
    EXPECT_EQ(SearchText(text, {200002, 0}, "needle", Down), None);
}

TEST(SearchTextTest, UsesTheCallersCaseTable) {
    // The table gives each code its upper-case form. With the entry below, E9 in the pattern
    // compares as C9 and meets the C9 in the text; without it the two codes differ and nothing is
    // found.
    CaseTable upper = AsciiCaseTable();
    upper[0xE9] = 0xC9;   // e acute upper-cases as the code page says
    EXPECT_EQ(SearchText("caf\xC9", {0, 0}, "CAF\xE9", Down, upper), 0u);
    EXPECT_EQ(SearchText("caf\xC9", {0, 0}, "CAF\xE9", Down), None);
}

// No start is a valid result only going backward; going forward the end of the text stands in for
// a missing word.
struct WordStartCase {
    std::string text;
    std::size_t pos;
    bool forward;
    std::optional<std::size_t> start;
};
void PrintTo(const WordStartCase& c, std::ostream* os) {
    *os << (c.forward ? "forward" : "backward") << " from " << c.pos << " in "
        << ::testing::PrintToString(c.text);
}

class NextWordStartTest : public ::testing::TestWithParam<WordStartCase> {};

TEST_P(NextWordStartTest, SkipsWordAndSeparators) {
    const WordStartCase& c = GetParam();
    EXPECT_EQ(NextWordStart(c.text, c.pos, c.forward), c.start) << c.text << " @" << c.pos;
}

// Forward leaves the word it starts in, even from its first character: in "ab  cd" 0 gives 4, and
// 4 gives the end, 6. Backward may stay where it is: 4 gives 4, 5 gives 4 and 3 gives 0. In "  ab"
// nothing starts at or before 1, so the result is empty. A position past the end is clipped, so 9
// in "ab" gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextWordStartTest,
    ::testing::Values(WordStartCase{"ab  cd", 0, true, 4}, WordStartCase{"ab  cd", 1, true, 4},
                      WordStartCase{"ab  cd", 2, true, 4}, WordStartCase{"ab  cd", 4, true, 6},
                      WordStartCase{"ab", 0, true, 2}, WordStartCase{"", 0, true, 0},
                      WordStartCase{"ab  cd", 5, false, 4}, WordStartCase{"ab  cd", 4, false, 4},
                      WordStartCase{"ab  cd", 3, false, 0}, WordStartCase{"  ab", 1, false, None},
                      WordStartCase{"ab", 9, false, 0}, WordStartCase{"", 0, false, None}));

struct SelectionCase {
    std::string text;
    TextSelection selection;
    std::string pattern;
    SearchOptions options;
    bool matches;
};
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.pattern) << " in " << ::testing::PrintToString(c.text);
}

class SelectionMatchesTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionMatchesTest, JudgesTheSelectionByTheDialogsOptions) {
    const SelectionCase& c = GetParam();
    EXPECT_EQ(SelectionMatches(c.text, c.selection, c.pattern, c.options), c.matches);
}

// The selection must be the pattern in full, so "hell" does not match "hello". For whole words the
// characters just outside the selection count as well: the "s" after {2, 5} in "x hellos" and the
// "x" before {1, 5} in "xhello" both rule out a match.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionMatchesTest,
    ::testing::Values(SelectionCase{"x HELLO", {2, 5}, "hello", Down, true},
                      SelectionCase{"x HELLO", {2, 5}, "hello", DownCase, false},
                      SelectionCase{"x hello", {2, 5}, "hello", DownCase, true},
                      SelectionCase{"x hellos", {2, 5}, "hello", DownWord, false},
                      SelectionCase{"xhello", {1, 5}, "hello", DownWord, false},
                      SelectionCase{"x hello", {2, 5}, "hello", DownWord, true},
                      SelectionCase{"x hell", {2, 4}, "hello", Down, false}));

// The caret is an offset into the old text, caretAfter one into the result.
struct ReplaceAllCase {
    const char* name;
    std::string text;
    std::size_t caret;
    std::string pattern, replacement;
    SearchOptions options;
    std::string result;
    std::size_t count;
    std::size_t caretAfter;
};
void PrintTo(const ReplaceAllCase& c, std::ostream* os) { *os << c.name; }

class ReplaceAllTest : public ::testing::TestWithParam<ReplaceAllCase> {};

// The direction changes neither the matches nor their order: NotOverlapping searches up, yet "aaa"
// becomes "ba" because matches are taken from the front. Unlike SearchText with whole words, this
// also finds a word at offset 0.
TEST_P(ReplaceAllTest, ReplacesEveryMatchOfTheTextWhereverTheCaretAndWhicheverTheDirection) {
    const ReplaceAllCase& c = GetParam();
    ReplaceAllResult r = ReplaceAll(c.text, c.caret, c.pattern, c.replacement, c.options);
    EXPECT_EQ(r.Text, c.result);
    EXPECT_EQ(r.Count, c.count);
    EXPECT_EQ(r.Caret, c.caretAfter);
}

// The caret moves by the change in length of the matches before it: in UpFromCaret two of them
// shrink by one each, so 5 becomes 3. Inside a match it goes behind the replacement: "bc" starts
// at 1 and "XYZ" is three long, which gives 4. In WholeWordEndingInASeparator the first "ab " is
// followed by a letter and stays, while the second is followed by a space and is replaced. An
// empty pattern matches nothing and leaves text and caret alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    ::testing::Values(
        ReplaceAllCase{"Down", "a b a b a", 0, "a", "xy", Down, "xy b xy b xy", 3, 0},
        // The matches before the caret go too, and those after it going up;
        // the caret keeps its place in the text.
        ReplaceAllCase{"DownFromCaret", "a b a b a", 3, "a", "x", Down, "x b x b x", 3, 3},
        ReplaceAllCase{"UpFromCaret", "ab ab ab", 5, "ab", "X", Up, "X X X", 3, 3},
        ReplaceAllCase{"UpFromTheStart", "ab ab", 0, "ab", "", Up, " ", 2, 0},
        ReplaceAllCase{"CaretInsideAMatchGoesAfterIt", "abcd", 2, "bc", "XYZ", Down, "aXYZd", 1, 4},
        ReplaceAllCase{"CaretAtTheEnd", "a a", 3, "a", "bb", Up, "bb bb", 2, 5},
        ReplaceAllCase{"CaseIgnored", "A b a", 0, "a", "x", Down, "x b x", 2, 0},
        ReplaceAllCase{"MatchCase", "A b a", 0, "a", "x", DownCase, "A b x", 1, 0},
        ReplaceAllCase{"MatchCaseUp", "A b a", 5, "A", "x", UpCase, "x b a", 1, 5},
        // A replacement holding the pattern is not searched again.
        ReplaceAllCase{"Growing", "aa", 0, "a", "aa", Down, "aaaa", 2, 0},
        ReplaceAllCase{"NotOverlapping", "aaa", 0, "aa", "b", Up, "ba", 1, 0},
        // Whole words, the text's first word included, as the text was.
        ReplaceAllCase{"WholeWord", "cat concat cat", 14, "cat", "dog", UpWord, "dog concat dog", 2, 14},
        ReplaceAllCase{"WholeWordEndingInASeparator", "ab ab  x", 0, "ab ", "-", DownWord, "ab - x", 1, 0},
        ReplaceAllCase{"WholeWordNotInsideAWord", "xab ab", 0, "ab", "y", DownWord, "xab y", 1, 0},
        ReplaceAllCase{"NothingFound", "abc", 1, "z", "y", Down, "abc", 0, 1},
        ReplaceAllCase{"EmptyPattern", "abc", 1, "", "y", Down, "abc", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceAllTest, ReplacesEveryMatchOfALongTextFromACaretLateInIt) {
    // 20,000 lines, a match on every fourth, the caret at the start of line 15,002.
    std::string text;
    std::size_t caret = 0;
    for (int line = 0; line < 20000; ++line) {
        // Lines count from 0 here, so 15001 is the 15,002nd. The size is taken before the line is
        // appended, which puts the caret at its start.
        if (line == 15001) caret = text.size();
        text += line % 4 == 0 ? "INFO old " + std::to_string(line) + "\r\n" : "REM line\r\n";
    }
    for (const SearchOptions& options : {UpWord, DownWord}) {
        ReplaceAllResult r = ReplaceAll(text, caret, "old", "new value", options);
        EXPECT_EQ(r.Count, 5000u);
        // This works because the replacement and the remaining text do not contain "old"
        // themselves.
        EXPECT_EQ(r.Text.find("old"), std::string::npos);
        // 3,751 matches on lines 1 to 15,001, each 6 characters longer.
        EXPECT_EQ(r.Caret, caret + 3751 * 6);
        // Reading the text at the new caret shows that it still stands before the same line and
        // has not merely moved by the right amount.
        EXPECT_EQ(r.Text.substr(r.Caret, 8), "REM line");
    }
}

TEST(NotFoundMessageTest, QuotesThePattern) {
    EXPECT_EQ(NotFoundMessage("x y"), "Cannot find \"x y\"");
}

}  // namespace
}  // namespace kv
