// The editor's caret, selection, word and line rules, without a window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ide/TextEditModel.h"

namespace kv {

// Stands in kv and not in the unnamed namespace below, because GoogleTest finds it through the
// namespace of TextRange. The brackets show that End is not part of the range.
void PrintTo(const TextRange& range, std::ostream* out) {
    *out << "[" << range.Start << ", " << range.End << ")";
}

namespace {

// The text has to be set before the selection, which is clipped to it. The anchor may lie behind
// the caret.
TextEditModel ModelOf(const std::string& text, std::size_t anchor, std::size_t caret) {
    TextEditModel model;
    model.SetText(text);
    model.Select(anchor, caret);
    return model;
}

TEST(TextEditModelTest, ALineBreakIsOneStepAndTheEndsHold) {
    // The offsets are a 0, b 1, CR LF 2 and 3, c 4, d 5, the lone CR 6, x 7, and the end 8.
    const TextEditModel model = ModelOf("ab\r\ncd\rx", 0, 0);
    struct Case {
        std::size_t From, Left, Right;
    };
    // Right from 2 jumps the pair to 4 and left from 4 comes back to 2, while the lone CR at 6
    // takes a single step to 7. The ends hold at 0 and 8, and 20 is treated as 8.
    for (const Case& c : {Case{0, 0, 1}, Case{2, 1, 4}, Case{4, 2, 5}, Case{6, 5, 7}, Case{7, 6, 8},
                          Case{8, 7, 8}, Case{20, 7, 8}}) {
        EXPECT_EQ(model.StepLeft(c.From), c.Left) << c.From;
        EXPECT_EQ(model.StepRight(c.From), c.Right) << c.From << " (a lone CR is a character)";
    }
}

TEST(TextEditModelTest, CaretTargetsOfTheKeys) {
    // The second line starts at 9, its word at 11; the text ends at 16.
    const std::string text = "one two\r\n  three";
    // Without Extend an arrow key goes to the edge of an existing selection, whichever end the
    // caret is at. With Extend it moves from the caret, so 1 to 6 gives 5 and not 1.
    struct Case {
        const char* Name;
        std::size_t Anchor, Caret;
        CaretMove Move;
        bool Word, Extend;
        std::size_t Target;
    };
    // Moves by word land on word starts and cross line breaks: from 4, right passes "two", the
    // break and the indent to 11, and left from 11 returns to 4. LineHome goes to 9, the line's
    // first column, not to its first word at 11. LineEnd stops at 7, before the CR.
    const Case cases[] = {
        {"left", 5, 5, CaretMove::Left, false, false, 4},
        {"left collapses a selection to its start", 1, 6, CaretMove::Left, false, false, 1},
        {"shift+left steps from the caret", 1, 6, CaretMove::Left, false, true, 5},
        {"right collapses a selection to its end", 6, 1, CaretMove::Right, false, false, 6},
        {"right over the line break", 7, 7, CaretMove::Right, false, false, 9},
        {"ctrl+right to the next word", 0, 0, CaretMove::Right, true, false, 4},
        {"ctrl+right onto the next line's word", 4, 4, CaretMove::Right, true, false, 11},
        {"ctrl+left from a word's middle", 6, 6, CaretMove::Left, true, false, 4},
        {"ctrl+left from a word start to the word before", 11, 11, CaretMove::Left, true, false, 4},
        {"ctrl+left at the start", 0, 0, CaretMove::Left, true, false, 0},
        {"home of the second line", 13, 13, CaretMove::LineHome, false, false, 9},
        {"end of the first line", 2, 2, CaretMove::LineEnd, false, false, 7},
        {"ctrl+home and ctrl+end", 6, 6, CaretMove::TextEnd, false, false, 16},
    };
    for (const Case& c : cases) {
        const TextEditModel model = ModelOf(text, c.Anchor, c.Caret);
        EXPECT_EQ(model.CaretTarget(c.Move, c.Word, c.Extend), c.Target) << c.Name;
    }
    EXPECT_EQ(ModelOf(text, 9, 9).CaretTarget(CaretMove::TextHome, false, false), 0u);
}

TEST(TextEditModelTest, DoubleClickTakesTheWordOrOneCharacter) {
    // "first" is 5..10, "word" 11..15, "x" 17, the second line starts at 20.
    const TextEditModel model = ModelOf("%A = first word, x\r\nnext", 0, 0);
    // At 10 stands a space and at 15 a comma, but both directly follow a word and so select it.
    // The space at 16 follows the comma and is taken alone. At 18 stands the CR, which follows
    // "x", so the word 17 to 18 is selected and not the break.
    struct Case {
        std::size_t At;
        TextRange Selected;
    };
    // Just past a word is still on it; a character of no word is taken alone.
    for (const Case& c : {Case{8, {5, 10}}, Case{5, {5, 10}}, Case{10, {5, 10}}, Case{15, {11, 15}},
                          Case{3, {3, 4}}, Case{16, {16, 17}}, Case{18, {17, 18}}, Case{20, {20, 24}}}) {
        EXPECT_EQ(model.WordAt(c.At), c.Selected) << c.At;
    }
}

TEST(TextEditModelTest, SelectionIsClippedToTheText) {
    // The anchor 10 is clipped to 3 and stays the anchor although it lies behind the caret; only
    // SelectionStart and SelectionEnd put the two in order.
    const TextEditModel model = ModelOf("abc", 10, 1);
    EXPECT_EQ(model.Anchor(), 3u);
    EXPECT_EQ(model.Caret(), 1u);
    EXPECT_EQ(model.SelectionStart(), 1u);
    EXPECT_EQ(model.SelectionEnd(), 3u);
}

TEST(TextEditModelTest, EditsMoveTheCaretAndUndoBringsTheSelectionBack) {
    TextEditModel model = ModelOf("hello world", 6, 11);
    EXPECT_FALSE(model.Modified());
    ASSERT_TRUE(model.ReplaceSelection("there", TextHistory::Kind::Other));
    EXPECT_EQ(model.Buffer().Text(), "hello there");
    // The caret ends up behind the inserted text: 6 + 5 = 11.
    EXPECT_EQ(model.Caret(), 11u);
    EXPECT_FALSE(model.HasSelection());
    EXPECT_TRUE(model.Modified());
    // An edit that removes and inserts nothing returns false and must leave no step, or the Undo
    // below would take back that one instead of "there".
    EXPECT_FALSE(model.Replace(3, 0, "", TextHistory::Kind::Other)) << "nothing to change";
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Buffer().Text(), "hello world");
    EXPECT_EQ(model.SelectionStart(), 6u);
    EXPECT_EQ(model.SelectionEnd(), 11u);
    EXPECT_FALSE(model.Modified()) << "back at the text as it was set";
    EXPECT_FALSE(model.Undo());
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Buffer().Text(), "hello there");
    EXPECT_EQ(model.Caret(), 11u);
    EXPECT_TRUE(model.Modified());
}

TEST(TextEditModelTest, TypingRunsUndoAsOneStepUntilTheCaretMoves) {
    TextEditModel model = ModelOf("", 0, 0);
    // With nothing selected each character goes in at the caret, at 0 and then at 1, so the two
    // form one run. The "c" typed later at 0 makes "cab", and the first Undo leaves "ab".
    for (char c : std::string("ab")) model.ReplaceSelection(std::string(1, c), TextHistory::Kind::Typing);
    model.Select(0, 0);
    model.ReplaceSelection("c", TextHistory::Kind::Typing);
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Buffer().Text(), "ab") << "the move sealed the run";
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Buffer().Text(), "");
}

TEST(TextEditModelTest, AnEditOutsideTheHistoryDropsIt) {
    TextEditModel model = ModelOf("abc", 0, 0);
    model.Replace(0, 1, "x", TextHistory::Kind::Other);
    // The false keeps this edit out of the history. The step recorded before it goes as well,
    // since its offsets describe a text that has now changed behind its back.
    model.Replace(1, 1, "y", TextHistory::Kind::Other, false);
    EXPECT_EQ(model.Buffer().Text(), "xyc");
    EXPECT_FALSE(model.History().CanUndo());
}

TEST(TextEditModelTest, BackspaceAndDeleteTakeALineBreakWhole) {
    const TextEditModel model = ModelOf("a\r\nb", 3, 3);
    // False deletes backwards and true forwards. From 3 backwards and from 1 forwards the same
    // range 1 to 3 results, so half a break is never left over.
    EXPECT_EQ(model.DeletedAtCaret(false), (TextRange{1, 3}));
    EXPECT_EQ(model.DeletedAtCaret(true), (TextRange{3, 4}));
    EXPECT_EQ(ModelOf("a\r\nb", 1, 1).DeletedAtCaret(true), (TextRange{1, 3}));
    EXPECT_EQ(ModelOf("a", 1, 1).DeletedAtCaret(true), (TextRange{1, 1})) << "nothing past the end";
}

TEST(TextEditModelTest, TypedCharacters) {
    // Enter arrives as a lone CR but must insert the pair, because a lone CR does not end a line.
    EXPECT_EQ(TextEditModel::TypedText('\r'), "\r\n");
    EXPECT_EQ(TextEditModel::TypedText('\t'), "\t");
    EXPECT_EQ(TextEditModel::TypedText('x'), "x");
    EXPECT_EQ(TextEditModel::TypedText(0xE4), "\xE4");
    // These codes give no text at all, which nullopt tells apart from an empty string. LF is among
    // them, while CR and tab do give text.
    for (unsigned char none : {0x00, 0x07, 0x0A, 0x1B, 0x7F})
        EXPECT_EQ(TextEditModel::TypedText(none), std::nullopt) << static_cast<int>(none);
}

}  // namespace
}  // namespace kv
