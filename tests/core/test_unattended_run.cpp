// What KVRUN.EXE writes for unattended runs: the error line on stderr and the
// run log's line.
#include <gtest/gtest.h>

#include "engine/Errors.h"
#include "ide/UnattendedRun.h"

namespace kv {
namespace {

RunOutcome Outcome(std::int32_t line, std::int32_t code, std::optional<std::string> text,
                   bool fromException = false, std::string message = {}) {
    RunOutcome outcome;
    outcome.Line = line;
    outcome.Code = code;
    outcome.LineText = std::move(text);
    outcome.FromException = fromException;
    outcome.Message = std::move(message);
    return outcome;
}

struct StderrCase {
    RunOutcome outcome;
    std::string expected;
};

TEST(UnattendedErrorText, ErrorThenTheLine) {
    const StderrCase cases[] = {
        {Outcome(5, Err::InvalidCommand, "  FROB x \t"),
         "a.kvs(5): error 1: Invalid Command\n    FROB x\n"},
        {Outcome(2, Err::Unexpected, "LIST 1, INSERT, b", true, "Sorted list"),
         "a.kvs(2): error 29: Unexpected error: Sorted list\n    LIST 1, INSERT, b\n"},
        // A code without a message, and a line that names no line of the script.
        {Outcome(9, 16, std::nullopt), "a.kvs(9): error 16\n"},
        {Outcome(3, 0, "INFO done"), ""},
    };
    for (const StderrCase& c : cases)
        EXPECT_EQ(UnattendedErrorText("a.kvs", c.outcome), c.expected) << c.expected;
}

TEST(RunLogLine, OneTabSeparatedLinePerRun) {
    RunLogEntry entry{{2027, 1, 2, 3, 4, 5, 600}, "C:\\s\\a.kvs", "x\ty", 8197, 42};
    EXPECT_EQ(RunLogLine(entry, Outcome(5, Err::InvalidCommand, "FROB")),
              "2027-01-02 03:04:05\tC:\\s\\a.kvs\tx y\t8197\t5\tInvalid Command\t42 ms\n");
    entry.ExitCode = 3;
    EXPECT_EQ(RunLogLine(entry, Outcome(3, 0, std::nullopt)),
              "2027-01-02 03:04:05\tC:\\s\\a.kvs\tx y\t3\t0\t\t42 ms\n");
    EXPECT_EQ(RunLogLine(entry, Outcome(2, Err::Unexpected, "W", true, "bad\r\nthing")),
              "2027-01-02 03:04:05\tC:\\s\\a.kvs\tx y\t3\t2\tUnexpected error: bad  thing\t42 ms\n");
}

// A script that never ran is logged too, with its reason and no line.
TEST(RunLogLine, ARunThatNeverRanGivesItsReason) {
    RunLogEntry entry{{2027, 1, 2, 3, 4, 5, 600}, "", "", 237568, 0};
    EXPECT_EQ(NotRunLogLine(entry, "No script file given."),
              "2027-01-02 03:04:05\t\t\t237568\t0\tNo script file given.\t0 ms\n");
}

TEST(UnattendedExitStatus, CleanOrScriptError) {
    EXPECT_EQ(UnattendedExitStatus(Outcome(3, 0, std::nullopt)), 0);
    for (std::int32_t code : {Err::InvalidCommand, Err::Unexpected, Err::Breakpoint})
        EXPECT_EQ(UnattendedExitStatus(Outcome(2, code, std::nullopt)), 1) << code;
}

}  // namespace
}  // namespace kv
