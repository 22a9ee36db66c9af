#include "FunctionFixture.h"
#include "dialogs/DialogState.h"
#include "dialogs/FileDialog.h"
#include "hostcmds/DdeLink.h"

namespace kv {
namespace {

class InteractionTest : public FunctionTest {
protected:
    void SetUp() override {
        FunctionTest::SetUp();
        ResetFileDlg();
        EndDdeConversation();
        Engine().MessageTitle = "Setup";
    }
    void TearDown() override {
        // Ended before the base class tears down, so that a link opened in a test does not carry
        // over into the next one.
        EndDdeConversation();
        FunctionTest::TearDown();
    }
};

TEST_F(InteractionTest, AskAndQueryAnswers) {
    // One answer is used up per row, in this order. In the tables the third entry is the expected
    // OkFlag: Yes and OK give "1" and true, No and Cancel give empty text and false.
    host.boxAnswers = {BoxButton::No, BoxButton::Yes, BoxButton::Ok, BoxButton::Cancel};
    CheckAll({
        {"@ASK(Continue?)", "", false},
        {"@ASK(Continue?)", "1", true},
        {"@QUERY(Go on?)", "1", true},
        {"@QUERY(Go on?)", "", false},
    });
    ASSERT_EQ(host.boxes.size(), 4u);
    EXPECT_EQ(host.boxes[0].Text, "Continue?");
    EXPECT_EQ(host.boxes[0].Caption, "Setup");
    EXPECT_EQ(host.boxes[0].Style, BoxStyle::YesNoQuestion);
    EXPECT_EQ(host.boxes[2].Style, BoxStyle::OkCancelQuestion);
}

TEST_F(InteractionTest, EmptyQuestionShowsNoBox) {
    for (const char* text : {"@ASK()", "@QUERY()"}) {
        // Reset in each round, so that @QUERY cannot pass on the error that @ASK left behind.
        Engine().ErrorCode = 0;
        Engine().OkFlag = false;
        StatementContext ctx = ContextAt(text);
        EXPECT_EQ(NextParameter(ctx), "") << text;
        EXPECT_EQ(Engine().ErrorCode, 2) << text;
        EXPECT_FALSE(Engine().OkFlag) << text;   // left as it was
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(InteractionTest, InputGivesTheTextOrTheDefault) {
    // No value means the box was cancelled: the default is then returned with the flag false. An
    // empty text is a real answer and is not replaced by the default.
    host.inputAnswers = {std::nullopt, "Ann", ""};
    CheckAll({
        {"@INPUT(Name,Bob)", "Bob", false},
        {"@INPUT(Name,Bob)", "Ann", true},
        {"@INPUT(Name,Bob)", "", true},   // OK with the field emptied
        {"@INPUT(Name)", "", false},      // cancelled, no default
        {"@INPUT(,Bob)", "Bob)", true, 11},   // the default is not read
        {"@INPUT()", "", true, 11},
    });
    // Six expressions but four boxes: the two with an empty prompt end in error 11 before a box is
    // shown.
    ASSERT_EQ(host.inputBoxes.size(), 4u);
    EXPECT_EQ(host.inputBoxes[0].Caption, "Setup");
    EXPECT_EQ(host.inputBoxes[0].Prompt, "Name");
    EXPECT_EQ(host.inputBoxes[0].DefaultText, "Bob");
}

TEST_F(InteractionTest, EventIsReturnedOnce) {
    Engine().EventText = "OKBUTTON";
    // The first read empties the stored event, and a second one finds nothing. The argument has no
    // influence on the result.
    CheckAll({{"@EVENT()", "OKBUTTON"}, {"@EVENT(anything)", ""}});
}

TEST_F(InteractionTest, DialogFunctionsNeedADialog) {
    // An answer is ready, so the empty list of dialogs below shows that none was opened and not
    // merely that none was answered.
    host.fileAnswers = {"C:\\x.txt"};
    // No argument is read, so they stay in the line as plain text.
    CheckAll({
        {"@FILEDLG(*.txt)", "*.txt)", true, 22},
        {"@DDEITEM(Total)", "Total)", true, 22},
    });
    EXPECT_TRUE(host.fileDialogs.empty());
}

TEST_F(InteractionTest, FileDlgFilterTitleAndChoice) {
    // @FILEDLG works only while a dialog is showing; without this line it would end in error 22.
    Dialog().DialogShowing = true;
    host.fileAnswers = {"C:\\DATA\\a.txt", std::nullopt};
    Engine().OkFlag = false;
    CheckAll({
        {"@FILEDLG(*.txt,Open)", "C:\\DATA\\a.txt"},
        {"@FILEDLG()", ""},   // cancelled
    });
    ASSERT_EQ(host.fileDialogs.size(), 2u);
    const OpenFileRequest& first = host.fileDialogs[0];
    EXPECT_EQ(first.Title, "Open");
    ASSERT_EQ(first.Filters.size(), 1u);
    EXPECT_EQ(first.Filters[0].Description, "TXT files (*.txt)");
    EXPECT_EQ(first.Filters[0].Pattern, "*.txt");
    // Without arguments the title and the filter fall back to their defaults.
    const OpenFileRequest& second = host.fileDialogs[1];
    EXPECT_EQ(second.Title, "Choose file");
    EXPECT_EQ(second.FileName, "C:\\DATA\\a.txt");   // starts with the file chosen last
    ASSERT_EQ(second.Filters.size(), 1u);
    EXPECT_EQ(second.Filters[0].Description, "All files (*.*)");
    EXPECT_EQ(second.Filters[0].Pattern, "*.*");
}

// Without a bar the description is built from the extension of the first pattern, in upper case
// and cut to three letters: *.html gives HTM, and *.txt;*.log gives TXT. With bars the parts are
// taken in pairs of description and pattern. A text without an extension, such as Plain, serves as
// both.
TEST_F(InteractionTest, FileDlgFilterTexts) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* Filter;
        Pairs Expected;
    } cases[] = {
        {"*.html", {{"HTM files (*.html)", "*.html"}}},
        {"*.c", {{"C files (*.c)", "*.c"}}},
        {"*.", {{" files (*.)", "*."}}},
        {"Text|*.txt|Any|*.*", {{"Text", "*.txt"}, {"Any", "*.*"}}},
        {"Text|*.txt|Any", {{"Text", "*.txt"}, {"Any", "Any"}}},   // the odd part pairs with itself
        {"*.txt;*.log", {{"TXT files (*.txt;*.log)", "*.txt;*.log"}}},
        {"Plain", {{"Plain", "Plain"}}},
    };
    for (const Case& c : cases) {
        Pairs got;
        for (const FileFilter& f : FileDlgFilters(c.Filter)) got.emplace_back(f.Description, f.Pattern);
        EXPECT_EQ(got, c.Expected) << c.Filter;
    }
}

TEST_F(InteractionTest, ANewDialogWindowForgetsTheLastFile) {
    Dialog().DialogShowing = true;
    host.fileAnswers = {"C:\\a.txt", std::nullopt};
    // Choosing a file here gives the reset something to forget; otherwise the second request would
    // start with C:\a.txt.
    Eval("@FILEDLG()");
    ResetFileDlg();
    Eval("@FILEDLG()");
    // at() throws if the second dialog was never requested, which fails the test instead of
    // reading past the end.
    EXPECT_EQ(host.fileDialogs.at(1).FileName, "");
}

TEST_F(InteractionTest, DdeItemOverTheLink) {
    Dialog().DialogShowing = true;
    host.ddeServers["SHOP|ORDERS"].items["Total"] = "42";
    host.ddeServers["SHOP|ORDERS"].items["Empty"] = "";
    CheckAll({{"@DDEITEM(Total)", "Total)", false}});   // no link: the item is not read
    EXPECT_TRUE(host.ddeTimeouts.empty());
    Run({"DDE LINK,shop,orders"});
    CheckAll({
        {"@DDEITEM(Total)", "42", true},
        {"@DDEITEM(Empty)", "", true},
        {"@DDEITEM(Nothing)", "", false},   // no data is a failed request, though still linked
    });
}

}  // namespace
}  // namespace kv
