#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScriptLineList.h"
#include "engine/ScriptText.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    std::string text;
    Lines lines;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class SplitScriptLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitScriptLinesTest, SplitsAtEachKindOfLineBreak) {
    EXPECT_EQ(SplitScriptLines(GetParam().text), GetParam().lines);
}

// A script read from a file is split into one text; its lines and the
// copies of it read the same.
TEST_P(SplitScriptLinesTest, TheScriptsOwnTextSplitsAlike) {
    const ScriptLineList list = ScriptLineList::FromText(GetParam().text);
    const ScriptLineList copied = list;
    ScriptLineList assigned;
    assigned = GetParam().lines;
    const ScriptLineList* const all[] = {&list, &copied, &assigned};
    for (const ScriptLineList* lines : all) {
        Lines read;
        for (std::size_t k = 0; k < lines->size(); ++k) read.emplace_back((*lines)[k]);
        EXPECT_EQ(read, GetParam().lines);
    }
    EXPECT_NE(copied.Generation(), list.Generation());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitScriptLinesTest,
    ::testing::Values(
        SplitCase{"", {}},
        SplitCase{"one", {"one"}},
        SplitCase{"a\r\nb\r\nc", {"a", "b", "c"}},
        SplitCase{"a\nb\rc", {"a", "b", "c"}},
        // A final break adds no line; only the last one is dropped.
        SplitCase{"a\r\n", {"a"}},
        SplitCase{"a\n\n", {"a", ""}},
        // LF CR is two breaks, CR LF one.
        SplitCase{"a\n\rb", {"a", "", "b"}},
        SplitCase{"\r\n\r\n", {"", ""}},
        SplitCase{"a\r", {"a"}},
        // Bytes are kept as they are, NUL and 8-bit included.
        SplitCase{std::string("x\0y\n\xE4\xFF", 6), {std::string("x\0y", 3), "\xE4\xFF"}}));

struct CommandCase {
    std::string arguments;
    std::string file;
    std::string parameters;
    bool fromEnvironment;
};
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.arguments);
}

class ParseRuntimeCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ParseRuntimeCommandTest, FindsFileAndParameters) {
    const CommandCase& c = GetParam();
    RuntimeCommand command = ParseRuntimeCommand(c.arguments);
    EXPECT_EQ(command.ScriptFile, c.file);
    EXPECT_EQ(command.Parameters, c.parameters);
    EXPECT_EQ(command.FromEnvironment, c.fromEnvironment);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRuntimeCommandTest,
    ::testing::Values(
        // As the environment passes it: the blank after the quote is always there.
        CommandCase{R"(@"C:\My Scripts\a.@kv" )", R"(C:\My Scripts\a.@kv)", "", true},
        CommandCase{R"(@"a.@kv" x "y z"  w)", "a.@kv", R"(x "y z"  w)", true},
        // Only one blank belongs to the separator.
        CommandCase{R"(@"a.kvs"   x)", "a.kvs", "  x", true},
        CommandCase{R"(@"a.kvs")", "a.kvs", "", true},
        CommandCase{R"(@"a.kvs"x)", "a.kvs", "x", true},
        CommandCase{R"(@"unterminated name)", "unterminated name", "", true},
        CommandCase{"@a.kvs p1 p2", "a.kvs", "p1 p2", true},
        CommandCase{"@a.kvs", "a.kvs", "", true}, CommandCase{"@", "", "", true},
        CommandCase{R"(@"")", "", "", true},
        // Without "@": a double-clicked script, quoted or not.
        CommandCase{R"("C:\x y\b.kvs" 1 2)", R"(C:\x y\b.kvs)", "1 2", false},
        CommandCase{"b.kvs 1 2", "b.kvs", "1 2", false}, CommandCase{"", "", "", false}));

TEST(ParseRuntimeCommandSwitches, TakesLeadingSwitchesOnly) {
    RuntimeCommand all = ParseRuntimeCommand(
        R"(/CHECK  /errors-to-stderr /Unattended @"a b.kvs" /check /unattended x)");
    EXPECT_TRUE(all.CheckOnly);
    EXPECT_TRUE(all.ErrorsToStderr);
    EXPECT_TRUE(all.Unattended);
    EXPECT_EQ(all.ScriptFile, "a b.kvs");
    // After the file: the script's own words.
    EXPECT_EQ(all.Parameters, "/check /unattended x");
    EXPECT_TRUE(all.FromEnvironment);

    RuntimeCommand unattended = ParseRuntimeCommand("/unattended b.kvs 1");
    EXPECT_TRUE(unattended.Unattended);
    EXPECT_FALSE(unattended.ErrorsToStderr);
    EXPECT_EQ(unattended.ScriptFile, "b.kvs");
    EXPECT_EQ(unattended.Parameters, "1");

    // A switch is a whole word: a file whose name starts like one is a file.
    RuntimeCommand file = ParseRuntimeCommand("/checked.kvs 1");
    EXPECT_FALSE(file.CheckOnly);
    EXPECT_EQ(file.ScriptFile, "/checked.kvs");
    EXPECT_EQ(file.Parameters, "1");

    RuntimeCommand alone = ParseRuntimeCommand("/errors-to-stderr");
    EXPECT_TRUE(alone.ErrorsToStderr);
    EXPECT_EQ(alone.ScriptFile, "");
}

struct ArgumentsCase {
    std::string commandLine;
    std::string arguments;
};
void PrintTo(const ArgumentsCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.commandLine);
}

class CommandLineArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineArgumentsTest, SkipsProgramName) {
    EXPECT_EQ(CommandLineArguments(GetParam().commandLine), GetParam().arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineArgumentsTest,
    ::testing::Values(ArgumentsCase{R"(KVRUN.EXE @"a b.kvs" p)", R"(@"a b.kvs" p)"},
                      ArgumentsCase{R"("C:\Program Files\KVRUN.EXE"  @x.kvs)", "@x.kvs"},
                      ArgumentsCase{"KVRUN\t\t\"s.kvs\"", "\"s.kvs\""},
                      ArgumentsCase{"KVRUN.EXE", ""}, ArgumentsCase{R"("C:\unterminated)", ""},
                      ArgumentsCase{"", ""}));

}  // namespace
}  // namespace kv
