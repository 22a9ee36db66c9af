// LIST and the list functions on the showing dialog's list boxes and combo
// boxes, DROPFILE, and the interaction functions that read the dialog.
#include "DialogFixture.h"
#include "dialogs/DialogEvents.h"
#include "dialogs/FileDialog.h"
#include "hostcmds/DdeLink.h"

namespace kv {
namespace {

using Items = std::vector<std::string>;

// Each test starts with a paused dialog that holds two list boxes, a combo box and an edit box.
// Lines runs statements in that pause, and Value reads a single parameter as a script line would.
class DialogListTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_EQ(Create("LIST(Files),COMBO(Pick),LIST(Sorted;;;;;SORTED),EDIT(E1;;;;;text)").Code, 30);
    }
    // The lines run in the paused dialog; the code they end with (30 for the pause).
    std::int32_t Lines(const std::vector<std::string>& lines) {
        // The pause left code 30 behind; it is cleared so that the result belongs to these lines.
        Engine().ErrorCode = 0;
        return Then(lines).Code;
    }
    // Clears the error code first, so a test can read afterwards what the function itself set. If
    // a function refuses to read its argument, the rest of the text comes back as the value.
    std::string Value(const std::string& text) {
        Engine().ErrorCode = 0;
        StatementContext ctx = ContextAt(text);
        return NextParameter(ctx);
    }
};

// ADD does not select the new line, so INDEX stays at -1. After SEEK,1 PUT replaces "y" and INSERT
// goes in front of the selected line, which gives x, w, Y, z. Control names are found without
// regard to case.
TEST_F(DialogListTest, ListCommandEditsTheControlsLines) {
    EXPECT_EQ(Lines({"LIST Files,ADD,x", "LIST files,ADD,y", "LIST FILES,ADD,z"}), 30);
    EXPECT_EQ(Control("Files").Items, (Items{"x", "y", "z"}));
    EXPECT_EQ(Control("Files").Selected, -1);
    EXPECT_EQ(Value("@COUNT(files)"), "3");
    EXPECT_EQ(Value("@INDEX(Files)"), "-1");
    EXPECT_EQ(Lines({"LIST Files,SEEK,1", "LIST Files,PUT,Y", "LIST Files,INSERT,w"}), 30);
    EXPECT_EQ(Control("Files").Items, (Items{"x", "w", "Y", "z"}));
    EXPECT_EQ(Lines({"LIST Files,SEEK,3", "LIST Files,DELETE"}), 30);
    EXPECT_EQ(Control("Files").Items, (Items{"x", "w", "Y"}));
    EXPECT_EQ(Control("Files").Selected, 2);   // onto the new last line
    EXPECT_EQ(Lines({"LIST Files,CLEAR"}), 30);
    EXPECT_TRUE(Control("Files").Items.empty());
    EXPECT_EQ(Lines({"LIST Files,DELETE"}), 19);   // the error ends the run and the dialog
}

TEST_F(DialogListTest, WithoutSelectionPutAddsAndInsertAppends) {
    Lines({"LIST Pick,ADD,a", "LIST Pick,PUT,b", "LIST Pick,INSERT,c"});
    EXPECT_EQ(Control("Pick").Items, (Items{"a", "b", "c"}));
    EXPECT_EQ(Value("@COUNT(Pick)"), "3");
}

TEST_F(DialogListTest, SortedControlKeepsItsOrder) {
    Lines({"LIST Sorted,ADD,pear", "LIST Sorted,ADD,Apple", "LIST Sorted,ADD,fig"});
    // The order ignores case; by byte value "Apple" would also come first, but the position of a
    // new line is the control's choice and not that of ADD.
    EXPECT_EQ(Control("Sorted").Items, (Items{"Apple", "fig", "pear"}));
}

// NEXT returns the selected line and then moves the selection on. After the last line nothing is
// selected, and a further call gives an empty text and clears OkFlag.
TEST_F(DialogListTest, NextWalksTheLinesThenSelectsNone) {
    Lines({"LIST Files,ADD,a", "LIST Files,ADD,b", "LIST Files,SEEK,0"});
    EXPECT_EQ(Value("@NEXT(Files)"), "a");
    EXPECT_EQ(Value("@NEXT(Files)"), "b");
    EXPECT_EQ(Control("Files").Selected, -1);
    Engine().OkFlag = true;
    EXPECT_EQ(Value("@NEXT(Files)"), "");
    EXPECT_FALSE(Engine().OkFlag);
    // MATCH starts at the first line when nothing is selected.
    EXPECT_EQ(Value("@MATCH(Files,B)"), "1");
    EXPECT_EQ(Control("Files").Selected, 1);
    EXPECT_EQ(Value("@ITEM(Files)"), "b");
}

TEST_F(DialogListTest, CreateAndCloseDoNothing) {
    Lines({"LIST Files,ADD,a", "LIST Files,CREATE", "LIST Files,CLOSE"});
    EXPECT_EQ(Control("Files").Items, (Items{"a"}));
}

// The target comes first and the source last. ASSIGN replaces the target's lines, so list 1 ends
// with just "p".
TEST_F(DialogListTest, AssignCopiesBetweenControlsAndLists) {
    Lines({"LIST 1,CREATE", "LIST 1,ADD,one", "LIST 1,ADD,two", "LIST Files,ASSIGN,1",
           "LIST Pick,ADD,p", "LIST 1,ASSIGN,Pick"});
    EXPECT_EQ(Control("Files").Items, (Items{"one", "two"}));
    EXPECT_EQ(Control("Files").Selected, 0);
    EXPECT_EQ(Engine().ListSlots[0]->Items(), Items{"p"});
}

TEST_F(DialogListTest, OnlyListControlsOfAShowingDialogAreLists) {
    EXPECT_EQ(Lines({"LIST E1,ADD,x"}), 4);       // an edit box
    EXPECT_EQ(Lines({"LIST Nothing,ADD,x"}), 4);
    EXPECT_EQ(Value("@COUNT(E1)"), "");
    EXPECT_EQ(Engine().ErrorCode, 4);
    Run({"DIALOG CLOSE"});
    // Once the dialog is closed, the name is simply no list: the code is 4 and not the 22 that
    // DIALOG statements give.
    EXPECT_EQ(Lines({"LIST Files,ADD,x"}), 4);
}

TEST_F(DialogListTest, DropFileAddsTheDropAndUsesItUp) {
    Run({"DIALOG CLOSE"});
    ASSERT_EQ(Create("DRAGDROP,LIST(Files)").Code, 30);
    Lines({"LIST Files,ADD,old"});
    // This path has 603 characters; DROPFILE keeps the first 511.
    const std::string longPath = "C:\\" + std::string(600, 'p');
    view().drops[7] = {"C:\\IN\\a.txt", longPath};
    // The event stores the drop handle. DROPFILE reads the names through it, releases it and sets
    // it to 0, so one drop can be used just once.
    FilesDroppedEvent(7);
    EXPECT_EQ(Lines({"LIST Files,DROPFILE"}), 30);
    EXPECT_EQ(Control("Files").Items, (Items{"old", "C:\\IN\\a.txt", longPath.substr(0, 511)}));
    EXPECT_EQ(Control("Files").Selected, 0);
    EXPECT_EQ(view().releasedDrops, (std::vector<std::uintptr_t>{7}));
    EXPECT_EQ(Dialog().DropHandle, 0u);
    // No drop left: nothing is added, the position still goes to 0.
    Lines({"LIST 2,CREATE", "LIST 2,DROPFILE"});
    EXPECT_EQ(Engine().ListSlots[1]->Count(), 0);
    EXPECT_EQ(view().releasedDrops.size(), 1u);
}

// The option is set after the drop has arrived and still applies, so the names are shortened when
// DROPFILE reads them.
TEST_F(DialogListTest, DropFileInShortFormWhenAsked) {
    Run({"DIALOG CLOSE"});
    ASSERT_EQ(Create("DRAGDROP").Code, 30);
    host.shortNames["C:\\Long Folder\\report.txt"] = "C:\\LONGFO~1\\report.txt";
    view().drops[8] = {"C:\\Long Folder\\report.txt"};
    FilesDroppedEvent(8);
    Lines({"OPTION FILENAME,SHORT", "LIST 1,CREATE", "LIST 1,DROPFILE"});
    EXPECT_EQ(Engine().ListSlots[0]->Items(), Items{"C:\\LONGFO~1\\report.txt"});
}

TEST_F(DialogListTest, DlgTextReadsControlValues) {
    Lines({"LIST Files,ADD,a", "LIST Files,SEEK,0"});
    EXPECT_EQ(Value("@DLGTEXT(E1)"), "text");
    // For a list box the value is the selected line, which is why the test runs SEEK first.
    EXPECT_EQ(Value("@DLGTEXT(files)"), "a");
    EXPECT_EQ(Value("@DLGTEXT(Nope)"), "");
    EXPECT_EQ(Engine().ErrorCode, 23);
    Run({"DIALOG CLOSE"});
    EXPECT_EQ(Value("@DLGTEXT(E1)"), "E1)");   // not read: it stays in the line
    EXPECT_EQ(Engine().ErrorCode, 22);
}

// REGION takes top, left, bottom and right. With the click at X 5 and Y 20, the region 10,0,30,10
// holds it because 20 lies in 10 to 30 and 5 in 0 to 10. The edges count as inside, as 20,5,20,5
// shows. Missing region numbers are no error, while an empty or unknown field name is.
TEST_F(DialogListTest, ClickFieldsOfTheLastClick) {
    Run({"DIALOG CLOSE"});
    ASSERT_EQ(Create("CLICK,BITMAP(Map)").Code, 30);
    MouseClickEvent(FindControl("Map"), MouseButton::Left, 5, 20);
    struct Case {
        const char* Text;
        const char* Value;
        std::int32_t Code;
    } cases[] = {
        {"@CLICK(BUTTON)", "LEFT", 0},
        {"@CLICK(b)", "LEFT", 0},
        {"@CLICK(NAME)", "Map", 0},
        {"@CLICK(N)", "Map", 0},
        {"@CLICK(X)", "5", 0},
        {"@CLICK(Y)", "20", 0},
        {"@CLICK(REGION,0,0,10,10)", "", 0},   // Y against the first pair
        {"@CLICK(REGION,10,0,30,10)", "1", 0},
        {"@CLICK(R,20,5,20,5)", "1", 0},
        {"@CLICK(REGION,21)", "", 0},
        {"@CLICK()", "", 11},
        {"@CLICK(E)", "", 13},
        {"@CLICK(O)", "", 13},
        {"@CLICK(WHERE)", "", 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Value(c.Text), c.Value) << c.Text;
        EXPECT_EQ(Engine().ErrorCode, c.Code) << c.Text;
    }
}

// The conversation and the file chooser belong to one dialog window.
TEST_F(DialogListTest, ANewDialogHasAFreshConversationAndFileDlg) {
    host.ddeServers["SHOP|ORDERS"].items["Total"] = "42";
    host.fileAnswers = {"C:\\a.txt"};
    Lines({"DDE LINK,shop,orders"});
    EXPECT_EQ(Value("@FILEDLG()"), "C:\\a.txt");
    EXPECT_TRUE(Engine().DdeLinkOpen);
    Run({"DIALOG CLOSE"});
    EXPECT_FALSE(Engine().DdeLinkOpen);
    EXPECT_TRUE(host.ddeConversations.empty());
    ASSERT_EQ(Create("BUTTON(B)").Code, 30);
    Engine().OkFlag = true;
    // Without a link DDEITEM leaves its argument unread in the line and clears OkFlag, but sets no
    // error.
    EXPECT_EQ(Value("@DDEITEM(Total)"), "Total)");
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(Lines({"DDE POKE,Count,1"}), 30);
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_EQ(host.deadConversationUses, 0);
    Value("@FILEDLG()");
    // The file chosen in the first dialog is not offered again in the second.
    EXPECT_EQ(host.fileDialogs.back().FileName, "");
}

}  // namespace
}  // namespace kv
