// The colour runs of lines, as the dispatcher and the evaluator read them.
#include <gtest/gtest.h>

#include "language/Language.h"
#include "language/LineColours.h"

namespace kv {
namespace {

using K = ColourKind;

struct ColourCase {
    std::string line;
    std::vector<ColourRun> runs;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << '"' << c.line << '"'; }

class LineColoursTest : public ::testing::TestWithParam<ColourCase> {
protected:
    static void SetUpTestSuite() { InstallLanguage(); }
};

TEST_P(LineColoursTest, RunsFollowTheEngine) {
    const std::vector<ColourRun> runs = LineColours(GetParam().line);
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].Start, GetParam().runs[i].Start) << "run " << i;
        EXPECT_EQ(runs[i].Length, GetParam().runs[i].Length) << "run " << i;
        EXPECT_EQ(static_cast<int>(runs[i].Kind), static_cast<int>(GetParam().runs[i].Kind)) << "run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineColoursTest,
    ::testing::Values(
        ColourCase{"", {}},
        ColourCase{":START", {{0, 6, K::Label}}},
        // Indented, it is no label: the dispatcher reads ":X" as a command word.
        ColourCase{"  :X here", {{2, 2, K::InvalidCommand}}},
        ColourCase{"   ", {{0, 3, K::Comment}}},
        ColourCase{"REM a %A @LEN(", {{0, 14, K::Comment}}},
        // A prefix selects the first word it starts in the packed string.
        ColourCase{"re x", {{0, 2, K::Command}}},
        ColourCase{"rem", {{0, 3, K::Comment}}},
        ColourCase{"  BREAK", {{0, 7, K::Break}}},
        // The prefix rule: INF selects INFO; FROB selects nothing.
        ColourCase{"INF \"Hi\", %A", {{0, 3, K::Command}, {4, 4, K::String}, {10, 2, K::Variable}}},
        ColourCase{"FROB 1", {{0, 4, K::InvalidCommand}}},
        // Inside quotes nothing else is coloured; an open quote runs to the end.
        ColourCase{"INFO \"%A @X(\" x", {{0, 4, K::Command}, {5, 8, K::String}}},
        ColourCase{"INFO \"open", {{0, 4, K::Command}, {5, 5, K::String}}},
        // Assignments: a variable target, or none ("%" and a non-name).
        ColourCase{"%a = @LEN(%B)", {{0, 2, K::Variable}, {5, 4, K::Function}, {10, 2, K::Variable}}},
        ColourCase{"%! = 1", {{0, 2, K::InvalidCommand}}},
        // A name that selects no function, a call with no "(", and a blank
        // before "(" that the evaluator keeps in the name.
        ColourCase{"INFO @NOPE(1)", {{0, 4, K::Command}, {5, 5, K::InvalidFunction}}},
        ColourCase{"INFO @LEN", {{0, 4, K::Command}, {5, 4, K::InvalidFunction}}},
        ColourCase{"INFO @LEN (1)", {{0, 4, K::Command}, {5, 5, K::InvalidFunction}}},
        ColourCase{"INFO 100%", {{0, 4, K::Command}}}));

}  // namespace
}  // namespace kv
