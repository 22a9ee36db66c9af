// Check Script against the engine: each case's findings, and every finding
// run for real from its line, where the run must stop with the same code.
#include <gtest/gtest.h>

#include <utility>

#include "EngineFixture.h"
#include "engine/Errors.h"
#include "language/Language.h"
#include "language/ScriptCheck.h"

namespace kv {
namespace {

struct CheckCase {
    std::vector<std::string> lines;
    std::vector<std::pair<std::int32_t, std::int32_t>> findings;   // line, code
    std::int32_t skipped = 0;
    bool dialogShowing = false;   // for the runs of DIALOG and DDE lines
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.lines); }

class ScriptCheckTest : public EngineTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    // A fresh run of the lines from the given index.
    FinishCall RunFrom(const std::vector<std::string>& lines, std::int32_t index, bool dialogShowing) {
        Engine() = EngineState{};
        PrepareRun("");
        Dialog().DialogShowing = dialogShowing;
        Engine().CurrentLine = index;
        return Continue(lines);
    }
};

TEST_P(ScriptCheckTest, FindsWhatTheRunStopsAt) {
    const CheckCase& c = GetParam();
    const CheckReport report = CheckScript(ScriptLineList(c.lines));
    std::vector<std::pair<std::int32_t, std::int32_t>> found;
    for (const CheckFinding& finding : report.Findings) {
        found.emplace_back(finding.Line, finding.Code);
        EXPECT_EQ(finding.Message, ErrorMessage(finding.Code));
    }
    EXPECT_EQ(found, c.findings);
    EXPECT_EQ(report.Skipped, c.skipped);

    for (const auto& [line, code] : c.findings) {
        const FinishCall run = RunFrom(c.lines, line - 1, c.dialogShowing);
        EXPECT_EQ(run.Line, line) << "run from line " << line;
        EXPECT_EQ(run.Code, code) << "run from line " << line;
    }
    if (c.findings.empty() && c.skipped == 0) {
        EXPECT_EQ(RunFrom(c.lines, 0, c.dialogShowing).Code, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptCheckTest,
    ::testing::Values(
        // Command words by the dispatcher's prefix rule: INF is INFO, IFX and
        // an indented label are nothing, a tab belongs to the word.
        CheckCase{{"INF hello", "  IFX", " :START", "\tINFO x"}, {{2, 1}, {3, 1}, {4, 1}}},
        CheckCase{{"rem x", "END", "E", "   X", ":label", "REM"}, {}},
        // Assignments.
        CheckCase{{"%A 5", "%! = @X(1)", "%a == 5", "%B =", "%C=5"}, {{1, 6}, {2, 5}, {5, 6}}},
        // The first call of a parameter that is always read.
        CheckCase{{"%A = x@SC(A)", "INFO mail@host", "%C = @LE(abc", "%B = \"@X(1)\" @le(a)"},
                  {{1, 7}, {2, 8}}},
        CheckCase{{"INFO", "TITLE ,x", "WARN \"\"", "INFO \"\",x", "INFO \" \""},
                  {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        // Labels by the engine's own search: whole name, case aside, column 1.
        CheckCase{{"GOTO nowhere", "GOTO loop", "GOSUB Sub", "EXIT", ":LOOP ", " :NOWHERE", ":sub",
                   "EXIT"},
                  {{1, 12}, {2, 12}, {6, 1}}},
        CheckCase{{"GOTO %A", "GOSUB @ITEM(1,1)", "GOTO \"done\"", ":DONE"}, {}, 2},
        CheckCase{{"GOTO", "GOSUB ,x"}, {{1, 2}, {2, 2}}},
        // IF and ELSE by the skip scans: ENDX is no END, a nested block is
        // passed over, a literal true condition never skips.
        CheckCase{{"IF %Z", "ENDX"}, {{1, 9}, {2, 1}}},
        CheckCase{{"IF 1", "INFO a", "ELSE", "IF %Z", "END", "INFO b"}, {{3, 9}}},
        CheckCase{{"IF %Z", "IF 1", "ELSE", "END", "ELSE", "INFO a", "END"}, {}},
        CheckCase{{"IF 1", "INFO a"}, {}},
        // UNTIL in line order.
        CheckCase{{"UNTIL 1", "REPEAT", "UNTIL 1", "UNTIL 1"}, {{1, 15}, {4, 15}}},
        CheckCase{{"%A = 1", "REPEAT", "REPEAT", "UNTIL 1", "UNTIL %A", "GOSUB s", "EXIT", ":s",
                   "INFO @LEN(abc)", "EXIT"},
                  {}},
        // Sub-command words by their tables' position rule: a prefix selects,
        // a fragment between keywords does not; what a command requires
        // before it looks the word up.
        CheckCase{{"FILE NAME, a", "FILE COPY", "FILE ren, a, b", "DIRECTORY ATE, x",
                   "INIFILE OPENX", "CLIPBOARD", "CLIPBOARD APP, x", "EXITWIN OWER"},
                  {{1, 14}, {2, 2}, {4, 14}, {5, 14}, {6, 2}, {8, 14}}},
        CheckCase{{"REGISTRY WRITE, HKXX, k", "REGISTRY ERASE, CUR, k", "REGISTRY WRITE, CUR",
                   "REGISTRY WRITE, %R, k", "WINDOW SHUT, x", "WINDOW TOP, x", "WINDOW ACT",
                   "OPTION COLOUR, x", "OPTION STYLE", "OPTION SLEEP, 1"},
                  {{1, 14}, {2, 14}, {3, 2}, {5, 14}, {6, 14}, {7, 2}, {8, 4}, {9, 2}}, 1},
        CheckCase{{"LIST 1, BOGUS", "LIST 5, CREATE", "LIST , CREATE", "LIST 2", "LIST 3, cre",
                   "LIST names, BOGUS"},
                  {{1, 4}, {2, 4}, {3, 4}, {4, 2}}},
        // DIALOG and DDE as while the dialog shows; DDE's words take their
        // parameters by position.
        CheckCase{{"DIALOG SHUT", "DIALOG", "DDE LINK, svc", "DDE FOO, a, b", "DDE TERMINATE",
                   "DDE EXEC", "DDE ERMI", "DIALOG clear, x"},
                  {{1, 14}, {2, 2}, {3, 2}, {4, 14}, {6, 2}, {7, 14}},
                  0,
                  true},
        // Words only a run can read are counted, not judged; nor is a line
        // whose other required parameter is computed.
        CheckCase{{"FILE %A, x", "LIST %B, CREATE", "WINDOW @NAME(x), y", "DIALOG %C",
                   "FILE FOO, %A"},
                  {},
                  4},
        // Calls in every parameter a command reads before it decides, and
        // none beyond.
        CheckCase{{"FILE COPY, @FOO(1)", "FILE COPY, a, @FOO(1)", "WINDOW ACTIVATE, @LEN(",
                   "SHELL open, @X(1)", "RUN @FOO(1)", "INFO x, @FOO(1)", "FILE , @FOO(1)"},
                  {{1, 7}, {3, 8}, {4, 7}, {5, 7}, {7, 7}}},
        // The parameter the others need.
        CheckCase{{"RUN", "RUNH ,x", "PLAY", "PARSE", "SHELL open", "SHELL ,x"},
                  {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}}));

TEST(CheckScript, NamesTheHelpTopicOfEachFinding) {
    InstallLanguage();
    const CheckReport report = CheckScript(ScriptLineList(std::vector<std::string>{
        "SHOUT x", "%A = @FOO(1)", "%! = 1", "FILE NAME, a", "GOT nowhere", "unt 1"}));
    std::vector<std::string> topics;
    for (const CheckFinding& finding : report.Findings) topics.push_back(finding.HelpTopic);
    EXPECT_EQ(topics, (std::vector<std::string>{"cmdref", "funcref", "language", "key_FILE",
                                                "key_GOTO", "key_UNTIL"}));
}

TEST(CheckReportText, FindingsThenTheSkippedCount) {
    CheckReport report{{{2, 1, "Invalid Command", "cmdref"}, {5, 12, "Label not found", "key_GOTO"}},
                       1};
    EXPECT_EQ(CheckReportText("a.kvs", report),
              "a.kvs(2): error 1: Invalid Command\n"
              "a.kvs(5): error 12: Label not found\n"
              "a.kvs: 1 line not checked: a label or keyword from a variable or a function\n");
    EXPECT_EQ(CheckReportText("a.kvs", {}), "");
}

}  // namespace
}  // namespace kv
