#include <gtest/gtest.h>

#include "ide/FindDialogPlace.h"
#include "support/BoxText.h"

namespace kv {
namespace {

TEST(BoxTextTest, ATextThatFitsStaysAndALongerOneEndsInAnEllipsisInItsLastRow) {
    struct Case {
        std::string Text;
        std::size_t Rows, Width;
        std::string Shown;
    } cases[] = {
        {"", 1, 10, ""},
        {"0123456789", 1, 10, "0123456789"},
        {"0123456789A", 1, 10, "0123456..."},
        // A long line takes as many rows as it needs.
        {"0123456789ABCDEFGHIJ", 2, 10, "0123456789ABCDEFGHIJ"},
        {"0123456789ABCDEFGHIJK", 2, 10, "0123456789ABCDEFG..."},
        // Each line break starts a row, whatever its kind.
        {"a\r\nb\rc\nd", 4, 10, "a\r\nb\rc\nd"},
        {"a\r\nb\rc\nd", 3, 10, "a\r\nb\rc..."},
        {"a\n\n\nb", 3, 10, "a\n\n..."},
        // The last row full: the ellipsis takes its end.
        {"0123456789\nx", 1, 10, "0123456..."},
    };
    for (const Case& c : cases) EXPECT_EQ(FitBoxText(c.Text, c.Rows, c.Width), c.Shown) << c.Text;
    EXPECT_EQ(FitBoxText(std::string(100'000, 'x'), 40, 50).size(), 2000u);
}

TEST(BoxTextTest, OnlyRunsLongerThanTheLongestAllowedAreBrokenIntoRows) {
    EXPECT_EQ(BreakLongRuns("short words stay", 5, 3), "short words stay");
    EXPECT_EQ(BreakLongRuns("abcdefgh ij", 5, 3), "abc\ndef\ngh ij");
    EXPECT_EQ(BreakLongRuns("a\r\nabcdef", 5, 3), "a\r\nabc\ndef");
    EXPECT_EQ(BreakLongRuns("", 5, 3), "");
}

TEST(FindDialogPlaceTest, TheDialogStaysUnlessItCoversTheFoundText) {
    const ScreenBox work{0, 0, 1000, 800};
    const ScreenBox high{100, 100, 400, 250}, low{100, 620, 400, 770};
    struct Case {
        const char* What;
        ScreenBox Dialog, Found;
        std::optional<int> Top;
    } cases[] = {
        {"beside it", high, {500, 120, 600, 135}, std::nullopt},
        {"just below it", high, {100, 250, 200, 265}, std::nullopt},
        {"under it: below the text", high, {150, 120, 250, 135}, 143},
        {"under it near the bottom: above", low, {150, 700, 250, 715}, 542},
        // No room on either side: the roomier one, on the screen.
        {"taller than either side", {0, 0, 100, 700}, {0, 300, 50, 315}, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(FindDialogTop(c.Dialog, c.Found, work), c.Top) << c.What;
}

}  // namespace
}  // namespace kv
