#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Errors.h"
#include "ide/ErrorDialogText.h"

namespace kv {
namespace {

struct FillCase {
    std::int32_t line, code;
    std::string text;
    ErrorDialogTexts expected;
};
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "code " << c.code << " at line " << c.line;
}

class FillErrorDialogTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillErrorDialogTest, ShowsLineCommandAndMessage) {
    const FillCase& c = GetParam();
    ErrorDialogTexts texts = FillErrorDialog(c.line, c.code, c.text);
    EXPECT_EQ(texts.LineNo, c.expected.LineNo);
    EXPECT_EQ(texts.Command, c.expected.Command);
    EXPECT_EQ(texts.ErrMsg, c.expected.ErrMsg);
    EXPECT_EQ(texts.Code, c.code);
    EXPECT_EQ(ErrorCodeLabel(texts.Code), "Error " + std::to_string(c.code) + ":");
}

// The command is shown without the blanks, tabs and carriage return around it, while the line
// number is shown as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillErrorDialogTest,
    ::testing::Values(FillCase{5, Err::LabelNotFound, "   GOTO nowhere  ", {"5", "GOTO nowhere", "Label not found"}},
                      FillCase{3, Err::Breakpoint, "INFO next", {"3", "INFO next", "Breakpoint reached"}},
                      FillCase{8, Err::Stopped, "\tWAIT 5\r", {"8", "WAIT 5", "Stopped by user"}},
                      // Codes without a message leave the field empty.
                      FillCase{2, 16, "x", {"2", "x", ""}}, FillCase{2, 24, "x", {"2", "x", ""}},
                      FillCase{2, 28, "x", {"2", "x", ""}}));

TEST(FillErrorDialogTest, RefusesCodesOutsideTheTable) {
    // These codes lie outside the table and throw, unlike 16, 24 and 28 above, which are inside it
    // but have no message.
    for (std::int32_t code : {0, 32, -1}) EXPECT_THROW(FillErrorDialog(1, code, "x"), RangeError) << code;
}

TEST(FillExceptionDialogTest, ShowsTheExecutingLineOneBased) {
    ErrorDialogTexts texts = FillExceptionDialog(9, "List index out of bounds (3)", "  LIST GET,1,3 ");
    EXPECT_EQ(texts.LineNo, "10");
    EXPECT_EQ(texts.Command, "LIST GET,1,3");
    EXPECT_EQ(texts.ErrMsg, "Unexpected error: List index out of bounds (3)");
    EXPECT_EQ(texts.Code, Err::Unexpected);
}

TEST(ErrorReportTextTest, PicksTheDialogForTheOutcomeAndJoinsItsTexts) {
    struct Case {
        RunOutcome Outcome;
        std::string Report;
    };
    // The flag after the finish data chooses the form: false shows the message as it is, true puts
    // the prefix before it. The finish line already counts from 1, so 10 stays 10 even for an
    // unexpected error. Without a command text the whole "Command:" line is left out.
    const std::vector<Case> cases = {
        {{{true, 2, Err::InvalidCommand}, false, "Invalid Command", "\t FROB the widget  "},
         "Invalid Command\n\nLine No: 2\nCommand: FROB the widget"},
        {{{true, 10, Err::Unexpected}, true, "disk gone", "COPY a, b"},
         "Unexpected error: disk gone\n\nLine No: 10\nCommand: COPY a, b"},
        {{{true, 6, Err::Unexpected}, true, "List index out of bounds (5)", std::nullopt},
         "Unexpected error: List index out of bounds (5)\n\nLine No: 6"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorReportText(OutcomeDialogTexts(c.Outcome)), c.Report);
}

TEST(ProgramErrorMessageTest, PrefixesTheMessage) {
    EXPECT_EQ(ProgramErrorMessage("Cannot open x"), "Program error: Cannot open x");
}

}  // namespace
}  // namespace kv
