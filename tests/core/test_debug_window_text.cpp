/*
 * Checks the texts of the debug window, which DebugWindowContent builds from a snapshot of the
 * engine without any window. Set variables come first, in slot order, and the lists follow if the
 * second argument asks for them. The line and OK texts come from the snapshot's CurrentLine and
 * OkFlag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ide/DebugWindowText.h"

namespace kv {
namespace {

using Items = std::vector<std::string>;

class DebugWindowTextTest : public ::testing::Test {
protected:
    DebugSnapshot engine;

    // Slots are numbered from 1 as in the shown "$1", the array from 0.
    void SetList(int slot, const Items& items, std::int32_t position) {
        engine.Lists[static_cast<std::size_t>(slot - 1)] = DebugSnapshot::List{items, position};
    }
};

TEST_F(DebugWindowTextTest, AFreshEngineShowsNothingAtLineOne) {
    DebugWindowTexts texts = DebugWindowContent(engine, true);
    EXPECT_EQ(texts.Items, Items{});
    EXPECT_EQ(texts.LineText, "Line: 1");
    EXPECT_EQ(texts.OkText, "OK: True");
}

// Slots 10 to 35 show as the letters A to Z, so 12 is %C. CurrentLine counts from 0 and is shown
// from 1: 41 becomes "Line: 42".
TEST_F(DebugWindowTextTest, ShowsSetVariablesInSlotOrder) {
    engine.Variables[12] = "hello";
    engine.Variables[1] = "first";
    engine.Variables[9] = " spaced ";
    engine.Variables[10] = "a";
    engine.Variables[35] = "z";
    engine.CurrentLine = 41;
    engine.OkFlag = false;
    DebugWindowTexts texts = DebugWindowContent(engine, false);
    EXPECT_EQ(texts.Items, (Items{"%1: first", "%9:  spaced ", "%A: a", "%C: hello", "%Z: z"}));
    EXPECT_EQ(texts.LineText, "Line: 42");
    EXPECT_EQ(texts.OkText, "OK: False");
}

// The item at the list's zero-based position carries ">" where the others have a blank. Empty
// lists add no line.
TEST_F(DebugWindowTextTest, ListsFollowTheVariablesWithThePositionMarked) {
    engine.Variables[2] = "v";
    SetList(2, {"a", "b", "c"}, 1);
    SetList(4, {"only"}, 0);
    EXPECT_EQ(DebugWindowContent(engine, true).Items,
              (Items{"%2: v", "$2[0] : a", "$2[1]>: b", "$2[2] : c", "$4[0]>: only"}));
    EXPECT_EQ(DebugWindowContent(engine, false).Items, Items{"%2: v"});
}

// For two items, position 2 is the first one past the end. All items must still be listed, only
// without a mark.
TEST_F(DebugWindowTextTest, APositionOutsideTheListMarksNoItem) {
    for (std::int32_t position : {-1, 2, 7}) {
        SetList(1, {"a", "b"}, position);
        EXPECT_EQ(DebugWindowContent(engine, true).Items, (Items{"$1[0] : a", "$1[1] : b"}))
            << position;
    }
}

}  // namespace
}  // namespace kv
