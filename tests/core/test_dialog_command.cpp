// DIALOG: sub-command lookup, CREATE, CLOSE, placement and the window's life.
#include "DialogFixture.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/DialogWords.h"

namespace kv {
namespace {

using namespace DialogWords;

// Positions count from 1 in one text that holds the words end to end without separators: RESIZ
// starts at 8 and, being five letters long, puts ONTOP at 13. Reordering or renaming a word shifts
// the later ones and changes which shortened words scripts can use.
TEST(DialogWordsTest, PositionsAreTheDocumentedOnes) {
    const std::size_t sub[] = {1, 6, 9, 14, 19, 27, 32, 38, 41, 47, 54, 58, 64};
    for (std::size_t i = 0; i < std::size(sub); ++i)
        EXPECT_EQ(SubCommands.PositionOf(static_cast<SubCommand>(i)), sub[i]) << i;
    const std::size_t kinds[] = {1, 3, 9, 14, 20, 23, 27, 35, 40, 47, 53, 57, 62, 67, 72, 77, 82};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(Kinds.PositionOf(static_cast<Kind>(i)), kinds[i]) << i;
    EXPECT_EQ(WindowOptions.PositionOf(WindowOption::Resiz), 8u);
    EXPECT_EQ(WindowOptions.PositionOf(WindowOption::OnTop), 13u);
    EXPECT_EQ(CursorWords.PositionOf(CursorWord::Hand), 11u);
    EXPECT_EQ(CursorWords.PositionOf(CursorWord::Magnify), 15u);
}

// A word is looked up as a piece of that joined text, and it counts only if its first occurrence
// begins at a word's place. "SETFOCUS" is found where SET is followed by FOCUS, so it selects Set.
// "RESIZE" is not found at all, since the text has RESIZ followed by ONTOP.
TEST(DialogWordsTest, WordsSelectByFirstOccurrence) {
    EXPECT_EQ(SubCommands.Select("SETFOCUS"), SubCommand::Set);
    EXPECT_EQ(SubCommands.Select("focus"), SubCommand::Focus);
    EXPECT_EQ(SubCommands.Select("C"), std::nullopt);   // first found inside FOCUS
    EXPECT_EQ(SubCommands.Select("CL"), SubCommand::Clear);
    EXPECT_EQ(SubCommands.Select("CLEARS"), SubCommand::ClearSel);
    EXPECT_EQ(SubCommands.Select("ABLE"), std::nullopt);
    EXPECT_EQ(Kinds.Select("C"), Kind::Cancel);
    EXPECT_EQ(Kinds.Select("B"), Kind::Button);
    EXPECT_EQ(Kinds.Select("T"), std::nullopt);
    EXPECT_EQ(Kinds.Select("STAT"), Kind::Status);
    EXPECT_EQ(Kinds.Select("POP"), Kind::Popup);
    EXPECT_EQ(WindowOptions.Select("RESIZE"), std::nullopt);
}

// Without a dialog, error 22 comes before any complaint about words or parameters. "REATE" passes
// that check, as it is found inside CREATE, and then fails as no word at all. POPUP does nothing
// and succeeds.
TEST_F(DialogTest, WithoutDialogOnlyCreateAndPopupRun) {
    struct Case {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"DIALOG TITLE,x", 22}, {"DIALOG", 22},      {"DIALOG NOPE", 22}, {"DIALOG SET,E1,x", 22},
        {"DIALOG CLOSE", 22},   {"DIALOG POPUP", 0}, {"DIALOG REATE", 14},
    };
    for (const Case& c : cases) EXPECT_EQ(Run({c.Line}).Code, c.Code) << c.Line;
    EXPECT_EQ(view().windowsOpened, 0);
}

// Code 30 is what a run gives when it has stopped at a BREAK, so here it means that the dialog was
// created and still shows. The dialog is created anew before the second failing line.
TEST_F(DialogTest, WithDialogUnknownAndEmptyWordsFail) {
    ASSERT_EQ(Create("EDIT(E1)").Code, 30);
    EXPECT_EQ(Run({"DIALOG NOPE"}).Code, 14);
    Create("EDIT(E1)");
    EXPECT_EQ(Run({"DIALOG"}).Code, 2);
}

// SETFOCUS acts as SET, and with no text given it empties E1, which began as "text". Only FOCUS
// moves the focus.
TEST_F(DialogTest, SetFocusSelectsSetAndFocusFocuses) {
    Create("EDIT(E1;;;;;text),EDIT(E2)");
    Then({"DIALOG SETFOCUS,E1", "DIALOG FOCUS,E2"});
    EXPECT_EQ(Control("E1").Text, "");
    EXPECT_EQ(view().focused, FindControl("E2"));
}

// The numbers are top, left, width and height, as the last case shows: 50 in second place becomes
// the left edge. The height is that of the inner area, so the caption is added to it. Numbers left
// out count as 0, which does not centre the window; a -1 does.
TEST_F(DialogTest, CreateSetsFrameFromItsNumbers) {
    ASSERT_EQ(RunPaused({"DIALOG CREATE,Title,-1,-1,300,200,BUTTON(B1)"}).Code, 30);
    EXPECT_TRUE(Dialog().DialogShowing);
    EXPECT_TRUE(view().shown);
    EXPECT_TRUE(view().centred);
    EXPECT_EQ(view().caption, "Title");
    EXPECT_EQ(view().frame.Width, 300);
    EXPECT_EQ(view().frame.Height, 200 + view().captionHeight);
    EXPECT_EQ(Control("B1").Top, 10);
    EXPECT_TRUE(Control("B1").Request.DefaultButton);

    Run({"DIALOG CLOSE"});
    ASSERT_EQ(RunPaused({"DIALOG CREATE,Title"}).Code, 30);
    EXPECT_FALSE(view().centred);
    EXPECT_EQ(view().frame.Left, 0);
    EXPECT_EQ(view().frame.Top, 0);
    EXPECT_EQ(view().frame.Width, 0);
    EXPECT_EQ(view().frame.Height, view().captionHeight);

    Run({"DIALOG CLOSE"});
    ASSERT_EQ(RunPaused({"DIALOG CREATE,Title,x,50"}).Code, 30);
    EXPECT_TRUE(view().centred);   // "x" reads as -1
    EXPECT_EQ(view().frame.Left, 50);
}

TEST_F(DialogTest, EmptyParameterEndsTheControlList) {
    Create("BUTTON(A),,TEXT(T)");
    EXPECT_NE(FindControl("A"), 0);
    EXPECT_EQ(FindControl("T"), 0);
}

// A parameter that begins with "-" moves reading to the next line, and the rest of its own line is
// dropped, so X is not created. The lines read this way are control lists and must not be run as
// commands; the script goes on at the assignment.
TEST_F(DialogTest, ContinuationLinesCarryOnAndExecutionResumesAfterThem) {
    FinishCall end = RunPaused({"DIALOG CREATE,T,,,300,200,BUTTON(A),- ignored,BUTTON(X)",
                                "EDIT(E1),-", "TEXT(L1)", "%A = after"});
    EXPECT_EQ(end.Code, 30);
    EXPECT_NE(FindControl("A"), 0);
    EXPECT_EQ(FindControl("X"), 0);
    EXPECT_NE(FindControl("E1"), 0);
    EXPECT_NE(FindControl("L1"), 0);
    EXPECT_EQ(Var('A'), "after");
}

TEST_F(DialogTest, ContinuationOnTheLastLineIsAnUnexpectedError) {
    FinishCall end = Run({"%A = 1", "DIALOG CREATE,T,,,300,200,BUTTON(A),-"});
    EXPECT_EQ(end.Code, 29);
    EXPECT_EQ(end.Line, 2);
    EXPECT_FALSE(Dialog().DialogShowing);
    EXPECT_FALSE(view().exists);
    EXPECT_FALSE(view().shown);
}

// Unknown words give 14 and most malformed names 23, while 21 covers repeated names, progress
// values out of range and a status bar's bad name. Names are compared without case, so
// BUTTON(cancel) clashes with the CANCEL button.
TEST_F(DialogTest, FailedCreateNeverShowsItsWindow) {
    struct Case {
        const char* Controls;
        std::int32_t Code;
    } cases[] = {
        {"BUTTON(A),NOSUCH(B)", 14},   {"BUTTON (B1)", 14},        {"T(x)", 14},
        {"EDIT(1x)", 23},              {"B", 23},                  {"BUTTON(A),EDIT(a)", 21},
        {"OK,OK", 21},                 {"CANCEL,BUTTON(cancel)", 21}, {"PROGRESS(P1;;;;;70000)", 21},
        {"PROGRESS(P1;;;;;-1)", 21},   {"STATUS(bad name)", 21},  {"STYLE(RESIZE)", 14},
        {"STYLE(NOTITLE;TITLE)", 14},     {"CLICK(HAND;FOO)", 14},   {"TASKICON(T1;missing.ico;Tip)", 20},
        {"TASKICON(1T)", 23},
    };
    for (const Case& c : cases) {
        int opened = view().windowsOpened;
        EXPECT_EQ(Run({std::string("DIALOG CREATE,T,,,300,200,") + c.Controls}).Code, c.Code)
            << c.Controls;
        // The window is opened before its controls are read. A failure in any control must
        // therefore destroy it, not merely leave it hidden.
        EXPECT_EQ(view().windowsOpened, opened + 1) << c.Controls;
        EXPECT_FALSE(view().exists) << c.Controls;
        EXPECT_FALSE(view().shown) << c.Controls;
        EXPECT_FALSE(Dialog().DialogShowing) << c.Controls;
    }
}

// Controls are read from left to right and the first error stops the reading, so the later ONTOP
// leaves no trace in the dialog's state.
TEST_F(DialogTest, ControlsAfterTheFailingOneAreNotRead) {
    Run({"DIALOG CREATE,T,,,300,200,EDIT(1x),STYLE(ONTOP)"});
    EXPECT_FALSE(Dialog().StayOnTop);
}

TEST_F(DialogTest, SystemRefusingAControlIsError21) {
    view().failControlsFrom = 4;
    EXPECT_EQ(Run({"DIALOG CREATE,T,,,300,200,BUTTON(A),BUTTON(B),BUTTON(C)"}).Code, 21);
    EXPECT_FALSE(view().exists);
}

// A second CREATE is refused while a dialog shows, but works in the same run once CLOSE has been
// carried out. CLOSE also leaves its name as the event text.
TEST_F(DialogTest, CreateWhileShowingIsError17AndCloseAllowsANewOne) {
    Create("BUTTON(A)");
    EXPECT_EQ(Run({"DIALOG CREATE,Second"}).Code, 17);
    Create("BUTTON(A)");
    EXPECT_EQ(Run({"DIALOG CLOSE", "DIALOG CREATE,Second", "BREAK", "REM"}).Code, 30);
    EXPECT_EQ(view().caption, "Second");
    EXPECT_EQ(Engine().EventText, "CLOSE");
}

TEST_F(DialogTest, OkAndCancelAreCentredAtTheBottom) {
    Create("OK", ",,,300,200");
    // The two caption heights cancel out: the frame includes the caption, while controls are
    // placed inside the area below it. The button's top is 200 - 40 = 160.
    const std::int32_t top = 200 + view().captionHeight - 40 - view().captionHeight;
    EXPECT_EQ(Control("OK").Left, 118);
    EXPECT_EQ(Control("OK").Top, top);
    EXPECT_EQ(Dialog().OkIndex, FindControl("OK"));

    Run({"DIALOG CLOSE"});
    Create("OK(anything),CANCEL,STATUS(S1;ready)", ",,,300,200");
    // The buttons are 64 wide with 32 between them, so the pair takes 160 and starts at (300 -
    // 160) / 2 = 70; the second follows at 70 + 96 = 166. A status bar lifts both by 24. One
    // button alone starts at (300 - 64) / 2 = 118.
    EXPECT_EQ(Control("OK").Left, 70);
    EXPECT_EQ(Control("Cancel").Left, 166);
    EXPECT_EQ(Control("Cancel").Top, top - 24);
    EXPECT_EQ(Control("OK").Text, "OK");

    Run({"DIALOG CLOSE"});
    Create("CANCEL,STYLE(NOTITLE)", ",,,301,200");
    // The odd width is halved in whole numbers, 301 / 2 = 150, before half the button is taken
    // off.
    EXPECT_EQ(Control("Cancel").Left, 150 - 32);
    EXPECT_EQ(Control("Cancel").Top, 200 - 40);   // no title bar: nothing more to take off
}

TEST_F(DialogTest, UserCloseLeavesTheWindowOpenAndOnlyReportsClose) {
    Create("BUTTON(A)");
    // Cleared first, so that the CLOSE found below must come from the user's request. The false
    // result keeps the window open: closing it is left to the script.
    Engine().EventText.clear();
    EXPECT_FALSE(DialogCloseRequested());
    EXPECT_TRUE(Dialog().DialogShowing);
    EXPECT_TRUE(view().exists);
    EXPECT_EQ(Engine().EventText, "CLOSE");
}

TEST_F(DialogTest, CursorWaitIsUndoneWhenTheDispatcherReturnsAndWhenTheDialogCloses) {
    Create("BUTTON(A)");
    Engine().CurrentLine = 0;
    int resets = host.cursorResets;
    RunPaused({"DIALOG CURSOR,wait"});
    EXPECT_TRUE(view().busyCursor);
    // The host's cursor is reset when the run returns, but the dialog's own busy state stays on.
    // It ends with CLOSE or with a CURSOR statement that names no cursor.
    EXPECT_EQ(host.cursorResets, resets + 1);
    Then({"DIALOG CURSOR,WAIT", "DIALOG CLOSE"});
    EXPECT_FALSE(view().busyCursor);
    Create("BUTTON(A)");
    Then({"DIALOG CURSOR,WAIT", "DIALOG CURSOR"});
    EXPECT_FALSE(view().busyCursor);
}

TEST_F(DialogTest, OnTopIsReassertedAndRemembersTheRun) {
    Create("STYLE(ONTOP)");
    EXPECT_TRUE(view().topmost);
    EXPECT_EQ(view().topmostReasserted, 1);
    Run({"DIALOG CLOSE"});
    // The flag outlives the dialog and is cleared when the next run is prepared, so it must not be
    // taken to mean that a window is showing.
    EXPECT_TRUE(Dialog().StayOnTop);
    PrepareRun("");
    EXPECT_FALSE(Dialog().StayOnTop);
}

TEST_F(DialogTest, TitleChangesTheCaption) {
    Create("BUTTON(A)");
    Then({"DIALOG TITLE,New title"});
    EXPECT_EQ(view().caption, "New title");
    EXPECT_EQ(Then({"DIALOG TITLE"}).Code, 2);
}

TEST_F(DialogTest, PopupShowsTheMenuAtTheMouse) {
    Create("POPUP(&Open;-;Exit)");
    std::int32_t menu = Dialog().PopupIndex;
    ASSERT_GT(menu, 0);
    ASSERT_EQ(view().menus[menu].Items.size(), 3u);
    EXPECT_EQ(view().menus[menu].Items[1].second, "-");
    Then({"DIALOG POPUP"});
    ASSERT_EQ(view().popupsShown.size(), 1u);
    EXPECT_EQ(view().popupsShown[0].second.X, 400);
    // With no mouse position there is nowhere to put the menu. The statement then shows nothing,
    // and the count stays at 1.
    view().mouse.reset();
    Then({"DIALOG POPUP"});
    EXPECT_EQ(view().popupsShown.size(), 1u);
}

TEST_F(DialogTest, ALaterPopupReplacesTheFirst) {
    Create("POPUP(One),BUTTON(A),POPUP(Two;Three)");
    // Both the dialog's state and the window must refer to the new menu, because a stale index
    // would open the first one.
    EXPECT_EQ(Dialog().PopupIndex, view().popupMenu);
    EXPECT_EQ(view().menus[Dialog().PopupIndex].Items[0].second, "Two");
}

// Covers many controls and fields of 100,000 characters, which must arrive whole. The list ends
// with a comma, and the empty parameter after it simply ends the control list.
TEST_F(DialogTest, ManyControlsAndLongFieldsEndDefined) {
    std::string controls;
    for (int i = 0; i < 10000; ++i) controls += "BUTTON(B" + std::to_string(i) + "),";
    EXPECT_EQ(Create(controls).Code, 30);
    EXPECT_EQ(view().controls.size(), 10000u);
    Run({"DIALOG CLOSE"});
    std::string longName(100000, 'N');
    EXPECT_EQ(Create("BUTTON(" + longName + ";;;;;" + std::string(100000, 'c') + ")").Code, 30);
    EXPECT_EQ(Control(longName).Text.size(), 100000u);
}

// Beyond the windows a process may have, a control is refused before the
// system is asked; a radio group's items are windows of their own.
TEST_F(DialogTest, AControlBeyondTenThousandWindowsIsError21BeforeTheSystemIsAsked) {
    std::string buttons;
    for (int i = 0; i < 10000; ++i) buttons += "BUTTON(B" + std::to_string(i) + "),";
    view().controlsAsked = 0;
    EXPECT_EQ(Run({"DIALOG CREATE,T,,,300,200," + buttons + "TEXT(Extra)"}).Code, 21);
    // The limit is 10,000 windows. All the buttons were asked for, and the text that would be
    // number 10,001 was refused without a request.
    EXPECT_EQ(view().controlsAsked, 10000);
    EXPECT_FALSE(view().exists);

    // One item and 9,998 more make 9,999, and with the group's frame exactly 10,000, which is
    // still allowed.
    std::string items = "a";
    for (int i = 1; i < 9999; ++i) items += "|a";
    EXPECT_EQ(Create("RADIO(R;;;;;Many;" + items + ")").Code, 30) << "9,999 items and their frame";
    Run({"DIALOG CLOSE"});
    view().controlsAsked = 0;
    // The text takes one place, so the group no longer fits. It is counted as a whole before any
    // part is made: only the text was asked for.
    EXPECT_EQ(Run({"DIALOG CREATE,T,,,300,200,TEXT(T1),RADIO(R;;;;;Many;" + items + ")"}).Code, 21);
    EXPECT_EQ(view().controlsAsked, 1);
}

// Sizes are worked out in 64 bits: a window or control whose edges would
// leave the 32-bit coordinates cannot be, and is error 21 unshown.
TEST_F(DialogTest, SizesBeyondThirtyTwoBitsAreError21) {
    // The largest coordinate is 2147483647. A button at left 2147483583 with width 64 ends exactly
    // there and is allowed, while 2147483600 + 100 goes past it. Negative sizes count as well:
    // $7FFFFFFF plus -2147483648 is -1 and fits, but twice -2147483648 is below the range.
    const struct {
        const char* Line;
        std::int32_t Code;
    } cases[] = {
        {"DIALOG CREATE,T,0,0,0,2147483647,OK,CANCEL,STATUS(S1)", 21},
        {"DIALOG CREATE,T,0,2147483647,1,1", 21},
        {"DIALOG CREATE,T,0,0,0,2147483000", 30},
        {"DIALOG CREATE,T,,,300,200,BUTTON(B;10;2147483600;100)", 21},
        {"DIALOG CREATE,T,,,300,200,EDIT(E;2147483647;;;1)", 21},
        {"DIALOG CREATE,T,,,300,200,RADIO(R;-2147483648;10;;-2147483648;C;a|b)", 21},
        {"DIALOG CREATE,T,,,300,200,TEXT(T;$7FFFFFFF;$7FFFFFFF;-2147483648;-2147483648)", 30},
        {"DIALOG CREATE,T,,,300,200,BUTTON(B;0;2147483583;64)", 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunPaused({c.Line}).Code, c.Code) << c.Line;
        EXPECT_EQ(view().shown, c.Code == 30) << c.Line;
        // Run for every case, so that a dialog that did open does not make the next CREATE fail
        // with 17. After a failed case there is nothing to close, and the result is ignored.
        Run({"DIALOG CLOSE"});
    }
}

TEST_F(DialogTest, NamesWithEveryByteEitherNameAControlOrFailWith23) {
    for (int byte = 1; byte < 256; ++byte) {
        char c = static_cast<char>(byte);
        // These characters have a meaning of their own in the parameter text and would change how
        // the control is split, so they say nothing about names.
        if (c == ',' || c == '"' || c == ';' || c == ')' || c == '%' || c == '@') continue;
        std::string name = std::string("N") + c;
        // IsIdentifier decides what to expect, which ties the dialog's rule for names to the
        // engine's. A valid name lets the run reach CLOSE and end with 0.
        bool valid = IsIdentifier(name);
        EXPECT_EQ(Run({"DIALOG CREATE,T,,,,,EDIT(" + name + ")", "DIALOG CLOSE"}).Code,
                  valid ? 0 : 23)
            << byte;
        EXPECT_FALSE(view().exists) << byte;
    }
}

}  // namespace
}  // namespace kv
