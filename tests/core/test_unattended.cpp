// Whole runs that nobody watches: boxes become lines of standard output, and
// whatever would wait for a person's answer ends the run, naming itself.
#include "DialogFixture.h"
#include "engine/Errors.h"
#include "engine/RunSession.h"

namespace kv {
namespace {

constexpr const char* ShownDialog = "DIALOG CREATE,Test,,,300,200,BUTTON(B1)";

class UnattendedTest : public DialogTest {
protected:
    RunOutcome RunWhole(std::vector<std::string> lines, Attendance attendance) {
        std::optional<RunOutcome> outcome =
            TheRunSession().RunWhole(ScriptLineList(std::move(lines)), "", attendance);
        EXPECT_TRUE(outcome);
        return outcome.value_or(RunOutcome{});
    }

    // Nothing that a person would have to see or answer was shown.
    void ExpectNothingShown() {
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_TRUE(host.inputBoxes.empty());
        EXPECT_TRUE(host.fileDialogs.empty());
    }
};

TEST_F(UnattendedTest, BoxesBecomeLinesOfStandardOutput) {
    const RunOutcome outcome = RunWhole({"INFO Copied 3 files", "WARN Disk almost full",
                                         "%A = @OK()", "INFO @CR(two)lines@CHR(10)@CHR(13)",
                                         "INFO", "%B = reached"},
                                        Attendance::Unattended);
    ExpectNothingShown();
    EXPECT_EQ(host.standardOutput,
              "Copied 3 files\nwarning: Disk almost full\ntwo lines  \n");
    EXPECT_EQ(Var('A'), "1") << "an INFO nobody answers counts as OK";
    // INFO without text is still error 2, with nothing written.
    EXPECT_EQ(outcome.Code, Err::MissingParameter);
    EXPECT_EQ(outcome.Line, 5);
    EXPECT_EQ(Var('B'), "");
}

struct NeedsPersonCase {
    const char* name;
    std::vector<std::string> lines;
    std::string what;
};
void PrintTo(const NeedsPersonCase& c, std::ostream* os) { *os << c.name; }

class UnattendedNeedsPersonTest : public UnattendedTest,
                                  public ::testing::WithParamInterface<NeedsPersonCase> {};

TEST_P(UnattendedNeedsPersonTest, EndsTheRunNamingWhatWaits) {
    const NeedsPersonCase& c = GetParam();
    std::vector<std::string> lines = c.lines;
    lines.push_back("%Z = reached");
    const RunOutcome outcome = RunWhole(lines, Attendance::Unattended);
    ExpectNothingShown();
    EXPECT_EQ(outcome.Code, Err::Unexpected);
    EXPECT_TRUE(outcome.FromException);
    EXPECT_EQ(outcome.Message, c.what + " needs a person");
    EXPECT_EQ(outcome.Line, static_cast<std::int32_t>(c.lines.size())) << "the asking line";
    EXPECT_EQ(Var('A'), "before");
    EXPECT_EQ(Var('Z'), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnattendedNeedsPersonTest,
    ::testing::Values(
        NeedsPersonCase{"Ask", {"%A = before", "IF @ASK(Go on?)"}, "@ASK"},
        NeedsPersonCase{"Query", {"%A = before", "%B = @QUERY(Sure?)"}, "@QUERY"},
        NeedsPersonCase{"Input", {"%A = before", "%B = @INPUT(Name,Bob)"}, "@INPUT"},
        NeedsPersonCase{"FileDlg", {ShownDialog, "%A = before", "%B = @FILEDLG(*.txt)"}, "@FILEDLG"},
        NeedsPersonCase{"WaitEvent", {ShownDialog, "%A = before", "WAIT EVENT"}, "WAIT EVENT"}));

// What needs no answer runs as it would with someone there.
TEST_F(UnattendedTest, WhatNeedsNoAnswerRunsOn) {
    const RunOutcome timed = RunWhole({ShownDialog, "WAIT 1,EVENT", "%A = @EVENT()"},
                                      Attendance::Unattended);
    EXPECT_EQ(timed.Code, 0);
    EXPECT_EQ(Var('A'), "TIMER");

    // An event already there ends WAIT EVENT at once.
    host.onPump = [] { Engine().EventText = "B1BUTTON"; };
    const RunOutcome pending = RunWhole({ShownDialog, "WAIT EVENT", "%A = @EVENT()"},
                                        Attendance::Unattended);
    host.onPump = nullptr;
    EXPECT_EQ(pending.Code, 0);
    EXPECT_EQ(Var('A'), "B1BUTTON");

    // Errors come before any box: an empty question, @INPUT without a
    // prompt, @FILEDLG without a dialog.
    for (const char* line : {"%A = @ASK()", "%A = @INPUT()", "%A = @FILEDLG()"}) {
        const RunOutcome outcome = RunWhole({line}, Attendance::Unattended);
        EXPECT_FALSE(outcome.FromException) << line;
        EXPECT_NE(outcome.Code, 0) << line;
        EXPECT_NE(outcome.Code, Err::Unexpected) << line;
    }
    ExpectNothingShown();
}

TEST_F(UnattendedTest, AWatchedRunShowsItsBoxes) {
    host.inputAnswers.push_back("Ann");
    const RunOutcome outcome =
        RunWhole({"INFO hello", "%A = @ASK(Go on?)", "%B = @INPUT(Name,Bob)"}, Attendance::Watched);
    EXPECT_EQ(outcome.Code, 0);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.inputBoxes.size(), 1u);
    EXPECT_EQ(Var('B'), "Ann");
    EXPECT_EQ(host.standardOutput, "");
}

}  // namespace
}  // namespace kv
