#include <gtest/gtest.h>

#include "ide/EditorStatus.h"
#include "ide/MainWindowSize.h"

namespace kv {
namespace {

TEST(EditorStatusTest, ShowsOneBasedCaretAndModifiedMark) {
    // The caret comes in counted from 0 and is shown counted from 1.
    EXPECT_EQ(CursorPositionText(0, 0), "  Line: 1  Col: 1");
    EXPECT_EQ(CursorPositionText(59999, 120), "  Line: 60000  Col: 121");
    EXPECT_EQ(ModifiedText(true), "  Modified");
    EXPECT_EQ(ModifiedText(false), "");
}

TEST(MainWindowSizeTest, DependsOnTheScreensResolution) {
    struct Case {
        std::int32_t dpi;
        MainWindowLimits limits;
    };
    for (const Case& c : {Case{96, {19 + 19 + 45, 640, 1024}}, Case{100, {19 + 19 + 45, 640, 1024}},
                          Case{120, {19 + 19 + 56, 800, 1024}}, Case{144, {19 + 19 + 67, 960, 1024}},
                          Case{192, {19 + 19 + 90, 1280, 1280}}}) {
        MainWindowLimits limits = MainWindowSize(c.dpi, 19, 19);
        EXPECT_EQ(limits.FixedHeight, c.limits.FixedHeight) << c.dpi;
        EXPECT_EQ(limits.MinWidth, c.limits.MinWidth) << c.dpi;
        EXPECT_EQ(limits.MaxWidth, c.limits.MaxWidth) << c.dpi;
    }
}

}  // namespace
}  // namespace kv
