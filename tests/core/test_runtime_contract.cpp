/*
 * Checks the contract by which a finished run reports its end: the exit code is the error code
 * times 8192 plus the line, so one number carries both. DecodeRunExit turns that number, the
 * user's stop and an optional result file into line, code and warning, and RunExitText puts an
 * exit code into words. A line above 8191 spills into the code's place, and there the result file
 * settles the outcome. The last test writes with RunExitCode and RunResultText and decodes again,
 * so both sides must change together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/Errors.h"
#include "ide/RuntimeContract.h"

namespace kv {
namespace {

// The quotes keep a path with blanks in one piece, and the blank after the closing quote is there
// even when no parameters follow. Parameters are appended as they stand, with their own quotes.
TEST(RuntimeParameterTextTest, QuotesTheFileAndKeepsTheBlank) {
    EXPECT_EQ(RuntimeParameterText("Untitled.@kv", ""), "@\"Untitled.@kv\" ");
    EXPECT_EQ(RuntimeParameterText("C:\\My Scripts\\a.@kv", "x \"y z\""),
              "@\"C:\\My Scripts\\a.@kv\" x \"y z\"");
}

struct ExitCase {
    const char* name;
    std::int32_t exitCode;
    bool stoppedByUser;
    std::optional<std::string> resultFile;
    std::int32_t line, code;
    std::string warning;   // a part of the expected warning; empty: none
};
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class DecodeRunExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(DecodeRunExitTest, DecodesHowTheRunEnded) {
    const ExitCase& c = GetParam();
    RuntimeOutcome outcome = DecodeRunExit(c.exitCode, c.stoppedByUser, c.resultFile);
    EXPECT_TRUE(outcome.Ended);
    EXPECT_EQ(outcome.Line, c.line);
    EXPECT_EQ(outcome.Code, c.code);
    // An empty text is found in any string, so the case without a warning needs its own exact
    // comparison.
    if (c.warning.empty())
        EXPECT_EQ(outcome.Warning, "");
    else
        EXPECT_NE(outcome.Warning.find(c.warning), std::string::npos) << outcome.Warning;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeRunExitTest,
    ::testing::Values(
        ExitCase{"CleanEndAtStart", 0, false, std::nullopt, 0, 0, ""},
        ExitCase{"Error5AtLine12", 5 * 8192 + 12, false, std::nullopt, 12, 5, ""},
        ExitCase{"BreakAtLastLimit", 30 * 8192 + 8191, false, std::nullopt, 8191, 30, ""},
        ExitCase{"NotStarted", -1, false, std::nullopt, -1, 0, ""},
        ExitCase{"OtherNegative", -2, false, std::nullopt, 0, 0, "0xFFFFFFFE"},
        ExitCase{"Crash", static_cast<std::int32_t>(0xC0000005u), false, std::nullopt, 0, 0,
                 "exit code 0xC0000005"},
        ExitCase{"CodeAbove31", 32 * 8192, false, std::nullopt, 0, 0, "0x00040000"},
        // Stop terminated the runtime: not error 7 at line 7143.
        ExitCase{"StoppedByUser", 64487, true, std::nullopt, 0, 0, "Stopped by user"},
        ExitCase{"StopAfterTheRunHadEnded", 3, true, std::nullopt, 3, 0, ""},
        ExitCase{"TerminatedByAnotherProgram", 64487, false, std::nullopt, 7143, 7, ""},
        // Beyond line 8191 the result file tells the true outcome.
        ExitCase{"LongCleanEnd", 100002, false, "0 100002\r\n", 100002, 0, ""},
        ExitCase{"LongError", 12 * 8192 + 100002, false, "12 100002", 100002, 12, ""},
        // A result file that does not match the exit code is not this run's.
        ExitCase{"StaleResultFile", 3, false, "0 100002", 3, 0, ""},
        ExitCase{"MalformedResultFile", 5 * 8192 + 12, false, "5 x", 12, 5, ""},
        ExitCase{"ResultFileCodeOutOfRange", 40 * 8192 + 1, false, "40 1", 0, 0, "0x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunExitTextTest, NamesTheOutcomeOrWhyThereIsNone) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {15, "ended at line 15"},
        {0, "ended at line 0"},
        {8197, "error 1 at line 5: Invalid Command"},
        {RunExitCode(4, Err::Breakpoint), "error 30 at line 4: Breakpoint reached"},
        {RunExitCode(0, Err::Unexpected), "error 29 at line 0: Unexpected error"},
        {RunExitCode(2, 16), "error 16 at line 2"},   // a code without a message
        {-1, "KVRUN.EXE ended without telling how the script ended (exit code 0xFFFFFFFF)."},
        {32 * 8192, "KVRUN.EXE ended without telling how the script ended (exit code 0x00040000)."},
    };
    for (const auto& [exitCode, text] : cases) EXPECT_EQ(RunExitText(exitCode), text) << exitCode;
}

// The extension is matched case-blind, while the new one is written in lower case.
TEST(RunResultFileTest, OnlyBesideARunCopyAndOnlyForLongScripts) {
    EXPECT_EQ(RunResultFileName("C:\\s\\a.@kv"), "C:\\s\\a.@kr");
    EXPECT_EQ(RunResultFileName("C:\\s\\A.@KV"), "C:\\s\\A.@kr");
    EXPECT_EQ(RunResultFileName("C:\\s\\a.kvs"), "");
    EXPECT_FALSE(NeedsRunResultFile(8191));
    EXPECT_TRUE(NeedsRunResultFile(8192));
}

TEST(RunResultFileTest, WhatTheRuntimeWritesDecodesBack) {
    for (std::int32_t line : {0, 12, 8191, 8192, 100002, 2000000}) {
        for (std::int32_t code : {0, 1, 12, 29, 30}) {
            std::int32_t exitCode = RunExitCode(line, code);
            std::optional<std::string> file;
            if (NeedsRunResultFile(line)) file = RunResultText(line, code);
            RuntimeOutcome outcome = DecodeRunExit(exitCode, false, file);
            EXPECT_EQ(outcome.Line, line) << code;
            EXPECT_EQ(outcome.Code, code) << line;
        }
    }
}

}  // namespace
}  // namespace kv
