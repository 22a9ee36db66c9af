// Control texts: kinds, fields, defaults, styles and window options.
#include "DialogFixture.h"
#include "dialogs/ControlBuilder.h"
#include "engine/Styles.h"

namespace kv {
namespace {

// An empty field and one that is no number both give the caller's default, while $1F is read as
// hexadecimal 31. Reading past the last field gives an empty text and is no error, so callers need
// not count fields.
TEST(FieldReaderTest, FieldsSplitAtSemicolonsAndNumbersFallBack) {
    FieldReader fields("a;;12;$1F;x7;");
    EXPECT_EQ(fields.NextField(), "a");
    EXPECT_EQ(fields.NumberField(5), 5);    // empty
    EXPECT_EQ(fields.NumberField(5), 12);
    EXPECT_EQ(fields.NumberField(5), 31);
    EXPECT_EQ(fields.NumberField(5), 5);    // not a number
    EXPECT_EQ(fields.NextField(), "");
    EXPECT_EQ(fields.NextField(), "");
}

// Parentheses are not paired: "(a)b" ends at its first closing one and leaves "(a". Text behind
// that point is dropped, and without a closing one the field runs to the end of the parameter, as
// T2 shows.
TEST_F(DialogTest, FieldTextEndsAtTheFirstClosingParenthesis) {
    Create("TEXT(T1;;;;;kept)dropped,TEXT(T2;;;;;to the end,TEXT(T3;;;;;(a)b)");
    EXPECT_EQ(Control("T1").Text, "kept");
    EXPECT_EQ(Control("T2").Text, "to the end");
    EXPECT_EQ(Control("T3").Text, "(a");
}

TEST_F(DialogTest, TextRowHeightFollowsTheScreen) {
    EXPECT_EQ(TextRowHeight(), 18);
    // The row height is worked out again at each call, so a changed screen value takes effect at
    // once. The heights expected in the tests below rest on the default of 18.
    view().pixelsPerInch = 120;
    EXPECT_EQ(TextRowHeight(), 22);
}

// The numbers stand in the order in which a control text gives them: top, left, width, height.
struct KindCase {
    const char* Source;   // the control text as DIALOG CREATE takes it
    const char* Name;
    ControlKind Kind;
    std::int32_t Top, Left, Width, Height;
    const char* Text;
};

// A number left out takes the default of its kind. RADIO has no height of its own here: one row
// for the caption and three for the choices make 4 * 18 = 72. STATUS and TASKICON have no place or
// size, so their second field already has another meaning. CANCEL ignores what stands in its
// parentheses.
TEST_F(DialogTest, EveryKindTakesItsFieldsAndDefaults) {
    const KindCase cases[] = {
        {"BUTTON(B1)", "B1", ControlKind::Button, 10, 10, 64, 24, "B1"},
        {"B(B2;1;2;3;4;Go)", "B2", ControlKind::Button, 1, 2, 3, 4, "Go"},
        {"EDIT(E1;40;10;200;;Default text;PASSWORD)", "E1", ControlKind::Edit, 40, 10, 200, 18,
         "Default text"},
        {"TEXT(T1;;;;;Hello)", "T1", ControlKind::Label, 10, 10, 1, 18, "Hello"},
        {"TEXT(T2;20;10;100;;Hello)", "T2", ControlKind::Label, 20, 10, 100, 18, "Hello"},
        {"CHECK(C1;;;;;Caption;1)", "C1", ControlKind::Check, 10, 10, 180, 18, "Caption"},
        {"PROGRESS(P1;;;;;70)", "P1", ControlKind::Progress, 10, 10, 144, 24, ""},
        {"LIST(L1)", "L1", ControlKind::List, 10, 10, 180, 144, ""},
        {"COMBO(K1;5)", "K1", ControlKind::Combo, 5, 10, 180, 18, ""},
        {"RADIO(R1;10;10;;;Size;Small|Medium|Large;medium)", "R1", ControlKind::Radio, 10, 10, 80,
         72, "Size"},
        {"BITMAP(P2;;;100)", "P2", ControlKind::Picture, 10, 10, 100, 0, ""},
        {"STATUS(S1;Ready)", "S1", ControlKind::StatusBar, 0, 0, 0, 0, "Ready"},
        {"TASKICON(I1;;Tip text)", "I1", ControlKind::TaskIcon, 0, 0, 0, 0, "Tip text"},
        {"CANCEL(ignored;1;2)", "Cancel", ControlKind::Button, 10, 10, 64, 24, "Cancel"},
    };
    for (const KindCase& c : cases) {
        ASSERT_EQ(Create(c.Source).Code, 30) << c.Source;
        const FakeDialogView::Control& control = Control(c.Name);
        // Request holds what was asked for when the control was made. OK and Cancel are moved to
        // the bottom later, which is why Cancel still shows 10 and 10 here.
        EXPECT_EQ(control.Request.Kind, c.Kind) << c.Source;
        EXPECT_EQ(control.Request.Top, c.Top) << c.Source;
        EXPECT_EQ(control.Request.Left, c.Left) << c.Source;
        EXPECT_EQ(control.Request.Width, c.Width) << c.Source;
        EXPECT_EQ(control.Request.Height, c.Height) << c.Source;
        EXPECT_EQ(control.Text, c.Text) << c.Source;
        // A dialog that still shows would make the next CREATE fail with 17.
        Run({"DIALOG CLOSE"});
    }
}

TEST_F(DialogTest, KindOptionsReachTheControl) {
    Create("EDIT(E1;;;;;;password),TEXT(T1;;;;;Hi),TEXT(T2;;;50;;Hi),CHECK(C1;;;;;x;2),"
           "CHECK(C2;;;;;x;7),LIST(L1;;;;;sorted),LIST(L2;;;;;;;SORTED),COMBO(K1;;;;;x;SORTED),"
           "RADIO(R1;;;;;Size;a|b;zzz),RADIO(R2;;;;50;;one),BITMAP(P1;;;;;;stretch),PROGRESS(G1;;;;;65535)");
    EXPECT_TRUE(Control("E1").Request.Password);
    EXPECT_TRUE(Control("T1").Request.AutoSize);
    EXPECT_FALSE(Control("T2").Request.AutoSize);
    EXPECT_EQ(Control("C1").State, 2);
    // 7 is no state of a check box and falls back to 0 without an error.
    EXPECT_EQ(Control("C2").State, 0);
    EXPECT_TRUE(Control("L1").Request.Sorted);
    EXPECT_FALSE(Control("L2").Request.Sorted);   // the empty field ends the options
    EXPECT_TRUE(Control("K1").Request.Sorted);
    EXPECT_EQ(Control("R1").Items, (std::vector<std::string>{"a", "b"}));
    // The start value zzz matches none of the choices, so nothing is selected.
    EXPECT_EQ(Control("R1").Selected, -1);
    // The caption and two choices make 3 * 18 = 54; a height given in the text, as for R2, is used
    // instead.
    EXPECT_EQ(Control("R1").Request.Height, 54);
    EXPECT_EQ(Control("R2").Request.Height, 50);
    EXPECT_EQ(Control("R2").Items, (std::vector<std::string>{"one"}));
    EXPECT_TRUE(Control("P1").Request.Stretch);
    EXPECT_TRUE(Control("P1").Request.AutoSize);
    EXPECT_FALSE(Control("P1").Request.Clickable);
    EXPECT_EQ(Control("G1").State, 65535);
}

// The place in the list decides, not the kind: OK gets no preference over an earlier BUTTON.
TEST_F(DialogTest, FirstButtonIsTheOnlyDefaultButton) {
    Create("BUTTON(A),BUTTON(B),OK");
    EXPECT_TRUE(Control("A").Request.DefaultButton);
    EXPECT_FALSE(Control("B").Request.DefaultButton);
    EXPECT_FALSE(Control("OK").Request.DefaultButton);
}

// Labels, progress bars, pictures and status bars are passed over, so the edit box is the first
// candidate although it comes fifth.
TEST_F(DialogTest, FocusGoesToTheFirstControlThatTakesIt) {
    Create("TEXT(T1;;;;;x),PROGRESS(P1),BITMAP(P2),STATUS(S1),EDIT(E1),BUTTON(B1)");
    EXPECT_EQ(Dialog().FocusIndex, FindControl("E1"));
    EXPECT_EQ(view().focused, FindControl("E1"));
}

TEST_F(DialogTest, StylesApplyTheirPartsByKind) {
    ASSERT_EQ(Run({"OPTION STYLE,Big,Arial,14,BC,WHITE,RED", "OPTION STYLE,PASSWORD",
                   "DIALOG CREATE,T,,,300,200,EDIT(E1;;;;;;PASSWORD),TEXT(T1;;;;;x;big),"
                   "PROGRESS(P1;;;;;;Big),STATUS(S1;x;Big),LIST(L1;;;;;Big;nostyle),BUTTON(B1;;;;;;nostyle)",
                   "BREAK", "REM"})
                  .Code,
              30);
    const StyleUse& edit = Control("E1").Request.Style;
    EXPECT_FALSE(Control("E1").Request.Password);   // a style of that name wins
    EXPECT_TRUE(edit.Style && edit.Background && edit.Foreground && edit.Font);
    const StyleUse& label = Control("T1").Request.Style;
    ASSERT_TRUE(label.Style);
    EXPECT_EQ(label.Style->Name, "Big");
    EXPECT_TRUE(label.Alignment);
    const StyleUse& progress = Control("P1").Request.Style;
    EXPECT_TRUE(progress.Background && !progress.Foreground && !progress.Font);
    const StyleUse& status = Control("S1").Request.Style;
    EXPECT_TRUE(!status.Background && status.Foreground && status.Font);
    EXPECT_TRUE(Control("L1").Request.Style.Style);
    EXPECT_FALSE(Control("B1").Request.Style.Style);
}

TEST_F(DialogTest, WindowOptionsChangeTheWindow) {
    Create("STYLE(NOTITLE;RESIZ)");
    EXPECT_EQ(view().border, WindowBorder::Sizeable);
    EXPECT_EQ(view().windowColor, 0x80000005u);
    EXPECT_EQ(view().frame.Height, 200);
    Run({"DIALOG CLOSE"});
    Create("STYLE(NOTITLE)");
    EXPECT_EQ(view().border, WindowBorder::None);
    Run({"DIALOG CLOSE"});
    ASSERT_EQ(Run({"OPTION STYLE,Blue,Arial,10,,DKBLUE,WHITE", "OPTION STYLE,Resize",
                   "DIALOG CREATE,T,,,300,200,STYLE(blue;RESIZE)", "BREAK", "REM"})
                  .Code,
              30);
    ASSERT_TRUE(view().windowStyle);
    EXPECT_EQ(view().windowStyle->Name, "Resize");
}

TEST_F(DialogTest, SecondStatusBarIsIgnoredUnread) {
    // The bad name in the second STATUS would fail if it were read, so code 30 shows that it is
    // skipped before its name is checked.
    EXPECT_EQ(Create("STATUS(S1;one),STATUS(1 bad;two)").Code, 30);
    EXPECT_EQ(Dialog().StatusBarHeight, 24);
    EXPECT_EQ(Control("S1").Text, "one");
    Run({"DIALOG CLOSE"});
    // A status bar may go without a name, though a bad name is refused.
    EXPECT_EQ(Create("STATUS(;unnamed)").Code, 30);
}

// CLICK acts on the pictures that follow it, so P0 stays as it was. Of several cursor words the
// last one counts, so CROSS;HAND gives the hand. An empty CLICK() keeps the cursor set before,
// here MAGNIFY.
TEST_F(DialogTest, ClickMakesLaterPicturesClickableWithItsCursor) {
    Create("BITMAP(P0),CLICK,BITMAP(P1),CLICK(CROSS;HAND),BITMAP(P2),CLICK(magnify),BITMAP(P3),"
           "CLICK(),BITMAP(P4),CLICK(ARROW),BITMAP(P5)");
    EXPECT_FALSE(Control("P0").Request.Clickable);
    EXPECT_TRUE(Control("P1").Request.Clickable);
    EXPECT_EQ(Control("P1").Request.Cursor, CursorId::Default);
    EXPECT_EQ(Control("P2").Request.Cursor, CursorId::Hand);
    EXPECT_EQ(Control("P3").Request.Cursor, CursorId::Magnify);
    EXPECT_EQ(Control("P4").Request.Cursor, CursorId::Magnify);
    EXPECT_EQ(Control("P5").Request.Cursor, CursorId::Arrow);
}

TEST_F(DialogTest, PicturesLoadByExtensionAndHideWhenTheyCannot) {
    host.existingFiles = {"logo.bmp"};
    view().loadablePictures = {"C:\\WORK\\logo.bmp"};
    Create("BITMAP(P1;;;;;logo.bmp),BITMAP(P2;;;;;logo.txt),BITMAP(P3;;;;;missing.bmp),BITMAP(P4)");
    EXPECT_EQ(Control("P1").Picture, "C:\\WORK\\logo.bmp");
    EXPECT_TRUE(Control("P1").Visible);
    EXPECT_FALSE(Control("P2").Visible);
    EXPECT_FALSE(Control("P3").Visible);
    // A picture without a file name is no failed load, so it stays visible.
    EXPECT_TRUE(Control("P4").Visible);
    // Still the code of the pause: a picture that cannot be loaded just hides its control, unlike
    // a missing tray icon file, which ends CREATE with 20.
    EXPECT_EQ(Engine().ErrorCode, 30);
}

TEST_F(DialogTest, TrayIconTakesItsIconTipAndGoesActive) {
    host.existingFiles = {"app.ico"};
    view().loadableIcons = {"C:\\WORK\\app.ico"};
    Create("TASKICON(I1),TASKICON(I2;app.ico;" + std::string(70, 't') + ")");
    EXPECT_EQ(Control("I1").TrayIcon, "<application>");
    EXPECT_TRUE(Control("I1").TrayActive);
    EXPECT_EQ(Control("I2").TrayIcon, "C:\\WORK\\app.ico");
    // The tip of 70 characters is cut to 64.
    EXPECT_EQ(Control("I2").Text.size(), 64u);
    // A tray icon counts as a control that can take the focus, so the first one is chosen.
    EXPECT_EQ(Dialog().FocusIndex, FindControl("I1"));
}

}  // namespace
}  // namespace kv
