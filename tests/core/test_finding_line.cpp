#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide/FindingLine.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

TEST(FindingLineTest, FollowsTheFindingsTextThroughEdits) {
    // Checked: " FROB" was the finding on line 3 of 5.
    const FindingPlace place{2, " FROB", 5};
    struct Case {
        const char* edit;
        Lines now;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"unchanged", {"A", "B", " FROB", "C", "D"}, 2},
        {"edited below", {"A", "B", " FROB", "C changed", "D", "E"}, 2},
        {"two lines added above", {"new", "new", "A", "B", " FROB", "C", "D"}, 4},
        {"a line removed above", {"B", " FROB", "C", "D"}, 1},
        // The same text twice: the one where the added lines put it.
        {"added above, another FROB", {"X", " FROB", "A", " FROB", "C", "D"}, 3},
        {"lines added below, then the line moved up", {" FROB", "A", "B", "C", "D", "E", "F"}, 0},
        {"the line itself mended", {"A", "B", "FROB fixed", "C", "D"}, -1},
        {"the text emptied", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(LocateFinding(place, c.now), c.expected) << c.edit;
}

}  // namespace
}  // namespace kv
