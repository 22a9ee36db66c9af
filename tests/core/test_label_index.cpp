#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Errors.h"
#include "engine/ScriptLineList.h"
#include "support/Text.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

// The label search by its plain rule, line by line from the top: the index
// must find what it finds.
std::int32_t SearchLinearly(const Lines& lines, const std::string& upperLabel) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() < 2 || line[0] != ':') continue;
        const std::size_t nameLength = std::min(line.size() - 1, MaxLabelLength);
        if (nameLength != upperLabel.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < nameLength && same; ++k)
            same = UpperAsciiChar(line[k + 1]) == upperLabel[k];
        if (same) return static_cast<std::int32_t>(i);
    }
    return -1;
}

TEST(LabelIndex, FindsWhatTheLinearSearchFinds) {
    const std::string longName(130, 'n');
    const std::string at127 = longName.substr(0, 127);
    const Lines script = {
        "REM", ":", ":loop", ":LOOP", ":Loop x", " :indented", ":a b", ":" + longName,
        ":" + at127 + "Z", "::", ":\xe4x", ":\xc4X", ":loop", ":end ", ":END",
    };
    const std::vector<std::string> labels = {
        "LOOP", "LOOP X", "A B", "A", at127, UpperAscii(longName), "", ":", "\xe4X", "\xc4X",
        "END ", "END", "INDENTED", "NOWHERE", UpperAscii(at127) + "Z",
    };
    ScriptLineList lines;
    lines = script;
    for (const std::string& label : labels) {
        const std::string upper = UpperAscii(label);
        EXPECT_EQ(lines.FindLabel(upper), SearchLinearly(script, upper)) << label;
    }
}

TEST_F(EngineTest, NewLinesAreReadAfresh) {
    FinishCall first = Run({"GOTO b", ":a", "%T = a", "EXIT", ":b", "%T = b"});
    EXPECT_EQ(first.Code, Err::None);
    EXPECT_EQ(Var('T'), "b");
    // A changed script moves the label; the jump finds it where it is now.
    FinishCall second = Run({"GOTO b", ":b", "%T = moved", "EXIT", ":a"});
    EXPECT_EQ(second.Code, Err::None);
    EXPECT_EQ(Var('T'), "moved");
    FinishCall third = Run({"GOTO b", ":a"});
    EXPECT_EQ(third.Code, Err::LabelNotFound);

    // The block words of the lines are read afresh too.
    Var('T').clear();
    EXPECT_EQ(Run({"IF", "REM", "%T = %Ta", "END"}).Code, Err::None);
    EXPECT_EQ(Run({"IF", "ELSE", "%T = %Tb", "END"}).Code, Err::None);
    EXPECT_EQ(Var('T'), "b");
}

}  // namespace
}  // namespace kv
