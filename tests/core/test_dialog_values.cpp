// The by-name operations on every kind of control, and the event texts.
#include "DialogFixture.h"
#include "dialogs/DialogCommands.h"
#include "dialogs/ControlValues.h"
#include "dialogs/DialogEvents.h"
#include "dialogs/DialogWindow.h"

namespace kv {
namespace {

// The dialog that SetUp creates for each DialogValueTest. Tests address the controls by these
// names. E1, T1 and S1 start with a text, which the Get and Clear tests rely on, and R1 has three
// choices counted from 0, so Medium is 1.
const char* const EveryKind =
    "BUTTON(B1),EDIT(E1;;;;;start),TEXT(T1;;;;;label),CHECK(C1),PROGRESS(P1),STATUS(S1;st),"
    "LIST(L1),COMBO(K1),RADIO(R1;;;;;Size;Small|Medium|Large),BITMAP(G1),TASKICON(I1)";

// Fixture for tests that work on EveryKind. The tests further down that need a different dialog
// derive from DialogTest directly and create their own.
class DialogValueTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Only pic.bmp exists and can be loaded, the latter under its full path in C:\WORK.
        // Another name, such as broken.bmp, therefore gives the failed load that
        // SetPictureReportsTheLoadInOk needs.
        host.existingFiles = {"pic.bmp"};
        view().loadablePictures = {"C:\\WORK\\pic.bmp"};
        // A run that leaves its dialog showing finishes with 30. ASSERT keeps the test body from
        // running if the dialog was not created, and ErrorCode is cleared afterwards so that a
        // test sees only what its own calls set.
        ASSERT_EQ(Create(EveryKind).Code, 30);
        Engine().ErrorCode = 0;
    }
    // DIALOG with these parameters on the showing dialog, outside a run so
    // that an error leaves the dialog up; its error code.
    std::int32_t Command(const std::string& parameters) {
        // Without this reset, a code left by an earlier failing command would be returned for a
        // later one that succeeds, as in the progress test, where 29 is followed by 0.
        Engine().ErrorCode = 0;
        StatementContext ctx = ContextAt(parameters);
        DialogCommand(ctx);
        return Engine().ErrorCode;
    }
};

TEST_F(DialogValueTest, SetReachesEveryKindThatTakesAValue) {
    struct Case {
        const char* Name;
        const char* Value;
        const char* Text;   // the control's text afterwards
    } cases[] = {
        {"B1", "Press", "Press"}, {"e1", "typed", "typed"}, {"T1", "new", "new"},
        {"S1", "status", "status"}, {"K1", "combo text", "combo text"}, {"I1", "tip", "tip"},
    };
    // For these kinds the value simply becomes the control's text. The name is looked up without
    // regard to case, as "e1" shows.
    for (const Case& c : cases) {
        EXPECT_TRUE(SetControlValue(c.Name, c.Value)) << c.Name;
        EXPECT_EQ(Control(c.Name).Text, c.Text) << c.Name;
    }
    // A check box holds state 0, 1 or 2. An empty value or a word such as "yes" gives 0 and still
    // counts as a successful set.
    EXPECT_TRUE(SetControlValue("C1", "1"));
    EXPECT_EQ(Control("C1").State, 1);
    EXPECT_TRUE(SetControlValue("C1", ""));
    EXPECT_EQ(Control("C1").State, 0);
    EXPECT_TRUE(SetControlValue("C1", "2"));
    EXPECT_EQ(Control("C1").State, 2);
    EXPECT_TRUE(SetControlValue("C1", "yes"));
    EXPECT_EQ(Control("C1").State, 0);
    EXPECT_TRUE(SetControlValue("P1", "70"));
    EXPECT_EQ(Control("P1").State, 70);
    // The choice is matched without regard to case and stored as its index. A text that matches no
    // choice removes the selection (-1) instead of failing.
    EXPECT_TRUE(SetControlValue("R1", "medium"));
    EXPECT_EQ(Control("R1").Selected, 1);
    EXPECT_TRUE(SetControlValue("R1", "xyz"));
    EXPECT_EQ(Control("R1").Selected, -1);
    EXPECT_EQ(Engine().ErrorCode, 0);
}

// What a set does depends on the selection: without one the value is added at the end, with one it
// replaces that line and the selection stays. So "first" overwrites "one" at index 0 and "two" is
// untouched.
TEST_F(DialogValueTest, SetOnAListAppendsOrReplacesTheSelectedLine) {
    SetControlValue("L1", "one");
    SetControlValue("L1", "two");
    EXPECT_EQ(Control("L1").Items, (std::vector<std::string>{"one", "two"}));
    Control("L1").Selected = 0;
    SetControlValue("L1", "first");
    EXPECT_EQ(Control("L1").Items, (std::vector<std::string>{"first", "two"}));
    EXPECT_EQ(Control("L1").Selected, 0);
}

TEST_F(DialogValueTest, SetPictureReportsTheLoadInOk) {
    EXPECT_TRUE(SetControlValue("G1", "pic.bmp"));
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_TRUE(Control("G1").Visible);
    // The return value only says that the control took the value; the outcome of the load is in
    // OkFlag. A failed load hides the control and raises no script error.
    EXPECT_TRUE(SetControlValue("G1", "broken.bmp"));
    EXPECT_FALSE(Engine().OkFlag);
    EXPECT_FALSE(Control("G1").Visible);
    EXPECT_EQ(Engine().ErrorCode, 0);
}

TEST_F(DialogValueTest, SetFailsForNamesThatTakeNoValue) {
    for (const char* name : {"NOPE", "1bad", "", "FileDlg", "DdeClientConv"})
        EXPECT_FALSE(SetControlValue(name, "x")) << name;
    // SetControlValue reports a bad name only by returning false, while the SET command ends with
    // error 23. SET without any parameter gives 2 instead.
    EXPECT_EQ(Command("SET,NOPE,x"), 23);
    EXPECT_EQ(Command("SET"), 2);
}

TEST_F(DialogValueTest, ProgressOutsideItsRangeEndsTheRunUnexpectedly) {
    EXPECT_EQ(Command("SET,P1,65536"), 29);
    EXPECT_EQ(Command("SET,P1,-1"), 29);
    // 65535 is the highest value taken and is stored unchanged; one more, or a negative value,
    // gives error 29.
    EXPECT_EQ(Command("SET,P1,65535"), 0);
    EXPECT_EQ(Control("P1").State, 65535);
}

TEST_F(DialogValueTest, GetReadsTheKindsThatHaveAValue) {
    SetControlValue("C1", "1");
    SetControlValue("K1", "typed");
    SetControlValue("L1", "line");
    SetControlValue("R1", "Large");
    EXPECT_EQ(GetControlValue("E1"), "start");
    EXPECT_EQ(GetControlValue("c1"), "1");
    EXPECT_EQ(GetControlValue("K1"), "typed");
    EXPECT_EQ(GetControlValue("L1"), "");   // nothing selected
    Control("L1").Selected = 0;
    EXPECT_EQ(GetControlValue("L1"), "line");
    EXPECT_EQ(GetControlValue("R1"), "Large");
    // State 2 is held by the control but reads as empty, so a value that was set does not
    // necessarily come back from a get.
    SetControlValue("C1", "2");
    EXPECT_EQ(GetControlValue("C1"), "");
    EXPECT_EQ(Engine().ErrorCode, 0);
    // B1, T1, S1, P1, G1 and I1 accept a set but cannot be read. A failed read returns an empty
    // text just like an unselected list, so only ErrorCode 23 tells the two apart; it is reset for
    // each name so that the previous failure cannot satisfy the check.
    for (const char* name : {"B1", "T1", "S1", "P1", "G1", "I1", "NOPE", "1x"}) {
        Engine().ErrorCode = 0;
        EXPECT_EQ(GetControlValue(name), "") << name;
        EXPECT_EQ(Engine().ErrorCode, 23) << name;
    }
}

TEST_F(DialogValueTest, ClearEmptiesEachKind) {
    // EveryKind gives these four controls no value, so they are filled first; otherwise the checks
    // below would hold even if CLEAR did nothing.
    SetControlValue("C1", "1");
    SetControlValue("P1", "50");
    SetControlValue("R1", "Small");
    SetControlValue("K1", "x");
    for (const char* name : {"E1", "T1", "S1", "K1", "C1", "P1", "R1", "G1"})
        EXPECT_EQ(Command(std::string("CLEAR,") + name), 0) << name;
    EXPECT_EQ(Control("E1").Text, "");
    EXPECT_EQ(Control("T1").Text, "");
    EXPECT_EQ(Control("S1").Text, "");
    EXPECT_EQ(Control("K1").Text, "");
    EXPECT_EQ(Control("C1").State, 0);
    EXPECT_EQ(Control("P1").State, 0);
    EXPECT_EQ(Control("R1").Selected, -1);
    EXPECT_FALSE(Control("G1").Visible);
    // Clearing a picture hides it, but the control remains and SHOW makes it visible again.
    EXPECT_EQ(Command("SHOW,G1"), 0);
    EXPECT_TRUE(Control("G1").Visible);
    // A button and a task icon take a value but refuse CLEAR, with the same error as an unknown or
    // malformed name.
    for (const char* name : {"B1", "I1", "NOPE", "1x"})
        EXPECT_EQ(Command(std::string("CLEAR,") + name), 23) << name;
    EXPECT_EQ(Command("CLEARSEL,E1"), 0);
}

TEST_F(DialogValueTest, ClearSelDeletesOnlyTheSelectedLine) {
    for (const char* line : {"a", "b", "c"}) SetControlValue("L1", line);
    EXPECT_EQ(Command("CLEARSEL,L1"), 0);   // nothing selected: nothing happens
    EXPECT_EQ(Control("L1").Items.size(), 3u);
    // Index 1 of a, b, c is "b", so "a" and "c" remain. CLEAR afterwards empties the whole list.
    Control("L1").Selected = 1;
    EXPECT_EQ(Command("CLEARSEL,L1"), 0);
    EXPECT_EQ(Control("L1").Items, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Command("CLEAR,L1"), 0);
    EXPECT_TRUE(Control("L1").Items.empty());
}

TEST_F(DialogValueTest, ActionsShowHideEnableDisableAndFocus) {
    // E1 is enabled again before it is hidden, so each of the two refused FOCUS commands has
    // exactly one cause.
    EXPECT_EQ(Command("DISABLE,E1"), 0);
    EXPECT_FALSE(Control("E1").Enabled);
    EXPECT_EQ(Command("FOCUS,E1"), 29);   // a disabled control cannot take the focus
    EXPECT_EQ(Command("ENABLE,E1"), 0);
    EXPECT_EQ(Command("HIDE,E1"), 0);
    EXPECT_FALSE(Control("E1").Visible);
    EXPECT_EQ(Command("FOCUS,E1"), 29);
    EXPECT_EQ(Command("SHOW,E1"), 0);
    EXPECT_EQ(Command("FOCUS,E1"), 0);
    EXPECT_EQ(view().focused, FindControl("E1"));
    EXPECT_EQ(Command("FOCUS,T1"), 0);   // labels and pictures take no focus
    EXPECT_EQ(view().focused, FindControl("E1"));
    // FOCUS lets a well-formed but unknown name pass and fails only for a malformed one. The other
    // four actions report 23 for the unknown name too.
    EXPECT_EQ(Command("FOCUS,NOPE"), 0);
    EXPECT_EQ(Command("FOCUS,1x"), 23);
    for (const char* action : {"ENABLE", "DISABLE", "SHOW", "HIDE"})
        EXPECT_EQ(Command(std::string(action) + ",NOPE"), 23) << action;
    // On a task icon, ENABLE and DISABLE switch TrayActive and leave Enabled alone, and HIDE does
    // not take the icon out of the tray.
    EXPECT_EQ(Command("DISABLE,I1"), 0);
    EXPECT_FALSE(Control("I1").TrayActive);
    EXPECT_TRUE(Control("I1").Enabled);
    EXPECT_EQ(Command("ENABLE,I1"), 0);
    EXPECT_TRUE(Control("I1").TrayActive);
    EXPECT_EQ(Command("HIDE,I1"), 0);
    EXPECT_TRUE(Control("I1").TrayActive);
}

TEST_F(DialogValueTest, AssignmentAndParseFillControls) {
    // PARSE targets can mix controls and variables; the pieces are handed out in order, the third
    // one to %A. An unknown control name as target ends the run with 5.
    EXPECT_EQ(Then({"PARSE \"E1;K1;%A\",one|two|three"}).Code, 30);
    EXPECT_EQ(Control("E1").Text, "one");
    EXPECT_EQ(Control("K1").Text, "two");
    EXPECT_EQ(Var('A'), "three");
    EXPECT_EQ(Then({"PARSE \"NOPE\",x"}).Code, 5);
}

TEST_F(DialogValueTest, EventTextsNameTheirSource) {
    EngineState& engine = Engine();
    ButtonClickEvent(FindControl("B1"));
    EXPECT_EQ(engine.EventText, "B1BUTTON");
    TaskIconClickEvent(FindControl("I1"));
    EXPECT_EQ(engine.EventText, "I1ICON");
    // A mouse click's event text names no control. The source, button and position go to the
    // dialog's Click fields, where the middle button is called CENTER.
    MouseClickEvent(FindControl("G1"), MouseButton::Middle, 5, 7);
    EXPECT_EQ(engine.EventText, "CLICK");
    EXPECT_EQ(Dialog().ClickButton, "CENTER");
    EXPECT_EQ(Dialog().ClickControl, "G1");
    EXPECT_EQ(Dialog().ClickX, 5);
    EXPECT_EQ(Dialog().ClickY, 7);
}

TEST_F(DialogTest, EventTextsUpperCaseAToZOnlyAndKeepAmpersands) {
    // The second menu item has a lower-case t between two bytes outside ASCII, so only its middle
    // character may change.
    Create("BUTTON(Yes_1),POPUP(&Open;\xE9t\xE9)");
    ButtonClickEvent(FindControl("Yes_1"));
    EXPECT_EQ(Engine().EventText, "YES_1BUTTON");
    // Menu items are numbered from PopupIndex: the first item is one above it and the second two
    // above.
    std::int32_t menu = Dialog().PopupIndex;
    MenuClickEvent(menu + 1);
    EXPECT_EQ(Engine().EventText, "&OPENMENU");
    MenuClickEvent(menu + 2);
    EXPECT_EQ(Engine().EventText, "\xE9T\xE9MENU");
}

TEST_F(DialogTest, ClickDetailsKeepTheNameAndSurviveDialogsAndRuns) {
    Create("CLICK,BITMAP(Logo)");
    MouseClickEvent(FindControl("Logo"), MouseButton::Right, 12, 34);
    // Closing the dialog, preparing a new run and creating another dialog must each leave the
    // click details alone. Logo no longer exists by then, so its name has to be kept as text, and
    // in its original case, unlike in event texts.
    Run({"DIALOG CLOSE"});
    PrepareRun("");
    Create("BUTTON(A)");
    EXPECT_EQ(Dialog().ClickControl, "Logo");
    EXPECT_EQ(Dialog().ClickButton, "RIGHT");
    EXPECT_EQ(Dialog().ClickX, 12);
}

TEST_F(DialogTest, ComboExitAddsANewTextAsFirstItem) {
    Create("COMBO(K1;;;;;SORTED)");
    std::int32_t combo = FindControl("K1");
    view().AddItem(combo, "beta");
    view().AddItem(combo, "alpha");
    // "ALPHA" equals an existing item apart from case, so leaving the combo adds nothing.
    view().SetText(combo, "ALPHA");
    ComboExitEvent(combo);
    EXPECT_EQ(Control("K1").Items, (std::vector<std::string>{"alpha", "beta"}));
    view().SetText(combo, "zeta");
    ComboExitEvent(combo);
    // The new text goes to the front even though the combo is SORTED and "zeta" would belong last.
    // An empty text is not added, and no exit sets an event text.
    EXPECT_EQ(Control("K1").Items, (std::vector<std::string>{"zeta", "alpha", "beta"}));
    view().SetText(combo, "");
    ComboExitEvent(combo);
    EXPECT_EQ(Control("K1").Items.size(), 3u);
    EXPECT_EQ(Engine().EventText, "");
}

TEST_F(DialogTest, ANewDropFinishesTheUnreadOne) {
    Create("DRAGDROP");
    EXPECT_TRUE(view().acceptsFiles);
    FilesDroppedEvent(100);
    EXPECT_EQ(Engine().EventText, "DRAGDROP");
    // The first drop was never read, so its handle must be released when the second replaces it,
    // or nothing would refer to it any more.
    FilesDroppedEvent(200);
    EXPECT_EQ(Dialog().DropHandle, 200u);
    EXPECT_EQ(view().releasedDrops, (std::vector<std::uintptr_t>{100}));
}

TEST_F(DialogTest, RefusedCloseKeepsDroppingButARealCloseEndsIt) {
    Create("DRAGDROP");
    FilesDroppedEvent(100);
    // A refused close must change nothing: the unread drop stays available and the window still
    // accepts files. Only DIALOG CLOSE below releases the handle, stops accepting files and resets
    // DropHandle to 0.
    EXPECT_FALSE(DialogCloseRequested());
    EXPECT_TRUE(Dialog().DragDropEnabled);
    EXPECT_TRUE(view().acceptsFiles);
    EXPECT_EQ(Dialog().DropHandle, 100u);
    EXPECT_TRUE(view().releasedDrops.empty());
    Run({"DIALOG CLOSE"});
    EXPECT_EQ(view().releasedDrops, (std::vector<std::uintptr_t>{100}));
    EXPECT_FALSE(view().acceptsFiles);
    EXPECT_EQ(Dialog().DropHandle, 0u);
}

TEST_F(DialogTest, DropsWithoutDragDropAreReleasedAtOnce) {
    Create("BUTTON(A)");
    // The dialog was created without DRAGDROP, so no event is raised and the handle is released at
    // once instead of being stored.
    FilesDroppedEvent(300);
    EXPECT_EQ(Dialog().DropHandle, 0u);
    EXPECT_EQ(view().releasedDrops, (std::vector<std::uintptr_t>{300}));
    EXPECT_EQ(Engine().EventText, "");
}

}  // namespace
}  // namespace kv
