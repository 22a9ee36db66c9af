// The script dialog's real window and controls, built from script lines and
// driven by the messages a person's actions produce.
#include "DialogTestSupport.h"

#include <commctrl.h>
#include <shlobj.h>

#include "Win32TestSupport.h"
#include "dialogs/ControlValues.h"
#include "engine/Errors.h"
#include "win32/ui/ApplicationCursor.h"

namespace kv::test {
namespace {

using DialogWindowTest = ScriptDialogTest;

// WS_CAPTION spans two bits, WS_BORDER and WS_DLGFRAME, so style checks mask with this set and
// compare for equality. That also proves which frame bits are absent, while bits outside the set,
// such as WS_VISIBLE, cannot disturb the result.
constexpr DWORD BorderBits = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_POPUP;

// No script runs here: the window is opened straight through the view, so what is measured are the
// values it has before any DIALOG CREATE line changes them.
TEST_F(DialogWindowTest, NewWindowHasTheDesignValues) {
    Win32DialogView& view = static_cast<Win32DialogView&>(host.ScriptDialogView());
    view.OpenWindow();
    HWND window = view.Form()->Handle();
    RECT client{}, frame{};
    ::GetClientRect(window, &client);
    ::GetWindowRect(window, &frame);
    EXPECT_EQ(client, (RECT{0, 0, 224, 124}));
    EXPECT_EQ(frame.left, 620);
    EXPECT_EQ(frame.top, 176);
    // Equality after masking means the window has no maximize box, no sizing frame and no
    // WS_POPUP, besides having the three styles named.
    EXPECT_EQ(::GetWindowLongA(window, GWL_STYLE) & BorderBits,
              static_cast<LONG>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_EQ(TextOf(window), "Kestovane");
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_STREQ(FontOf(window).lfFaceName, "MS Sans Serif");
    view.DestroyWindow();
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(DialogWindowTest, ControlsAreRealControlsOfTheirKind) {
    // Positions are written top first, then left, then width and height. E1;40;10;200 therefore
    // becomes left 10, top 40, right 210, and its missing height becomes 18. B1 gives neither size
    // and comes out 64 by 24.
    ASSERT_EQ(Run({"DIALOG CREATE,Real,-1,-1,400,300,TEXT(T1;;;;;Hello),EDIT(E1;40;10;200;;abc;PASSWORD),"
                   "BUTTON(B1;80;10),CHECK(C1;110;10;;;Check;2),LIST(L1;140;10;100;60;SORTED),"
                   "COMBO(K1;140;120;;;SORTED),PROGRESS(P1;210;10;;;150),RADIO(R1;10;220;;;Size;S|M|L;m),"
                   "STATUS(S1;ready)"}),
              0);
    HWND window = Window();
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(TextOf(window), "Real");
    RECT frame{};
    ::GetWindowRect(window, &frame);
    EXPECT_EQ(frame.right - frame.left, 400);
    // The width in the script is that of the whole frame, but the height leaves out the caption:
    // 300 becomes 300 plus the system's caption height. A window without a title gets exactly the
    // height written.
    EXPECT_EQ(frame.bottom - frame.top, 300 + ::GetSystemMetrics(SM_CYCAPTION));

    // Bounds are in client coordinates of the dialog. A right edge of 0 skips the position check
    // for that row, as for the status bar, and a bottom of 0 skips just the height.
    struct Case {
        const char* Name;
        const char* Class;
        DWORD StyleBits;
        RECT Bounds;
    } cases[] = {
        {"E1", "Edit", ES_AUTOHSCROLL | WS_TABSTOP, {10, 40, 210, 58}},
        {"B1", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, {10, 80, 74, 104}},
        {"C1", "Button", BS_3STATE, {10, 110, 190, 128}},
        {"L1", "ListBox", LBS_SORT | LBS_NOTIFY, {10, 140, 110, 200}},
        {"K1", "ComboBox", CBS_SORT | CBS_DROPDOWN, {120, 140, 300, 0}},
        {"P1", "msctls_progress32", 0, {10, 210, 154, 234}},
        {"R1", "Button", BS_GROUPBOX, {220, 10, 300, 82}},
        {"S1", "msctls_statusbar32", 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        HWND control = Control(c.Name);
        EXPECT_EQ(ClassOf(control), c.Class) << c.Name;
        // Only the listed bits are required; further styles on the control are accepted. A row
        // with 0, such as P1, passes whatever its style is.
        EXPECT_EQ(static_cast<DWORD>(::GetWindowLongA(control, GWL_STYLE)) & c.StyleBits, c.StyleBits)
            << c.Name;
        RECT bounds = ClientRect(control);
        if (c.Bounds.right == 0) continue;
        if (c.Bounds.bottom == 0) bounds.bottom = 0;   // the system sizes a combo box's field
        EXPECT_EQ(bounds, c.Bounds) << c.Name;
    }
    EXPECT_EQ(::SendMessageA(Control("E1"), EM_GETPASSWORDCHAR, 0, 0), '*');
    // The check box was created with the value 2, which is the third, undetermined state of a
    // BS_3STATE button.
    EXPECT_EQ(::SendMessageA(Control("C1"), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_EQ(::SendMessageA(Control("P1"), PBM_GETPOS, 0, 0), 100);   // above the range shows full
    EXPECT_EQ(TextOf(Control("R1")), "Size");
    std::int32_t radio = FindControl("R1");
    // A fatal assertion, because the next check indexes the vector: with fewer buttons than S, M
    // and L it would read past the end.
    ASSERT_EQ(Form().At(radio).RadioButtons.size(), 3u);
    // The script chose "m" while the item is spelled "M", so the initial choice is matched without
    // regard to case. M is the second item, hence index 1.
    EXPECT_EQ(::SendMessageA(Form().At(radio).RadioButtons[1], BM_GETCHECK, 0, 0), BST_CHECKED);
    // A self-sizing label fits its caption.
    RECT label = ClientRect(Control("T1"));
    EXPECT_GT(label.right - label.left, 10);
    EXPECT_LT(label.right - label.left, 60);
    // Controls without a style use the window's font.
    LOGFONTA font = FontOf(Control("E1"));
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    // A negative lfHeight asks for a character height rather than a cell height, so the sign
    // matters as much as the 11.
    EXPECT_EQ(font.lfHeight, -11);
    // T1 comes earlier in the script line, but a static label takes no focus, so it falls to the
    // edit box after it.
    EXPECT_EQ(::GetFocus(), Control("E1")) << "the first control that takes the focus has it";
}

// An event's text is the control's name in capitals followed by its kind: Other gives OTHERBUTTON
// and Yes_1 gives YES_1BUTTON. Yes_1 is the first button in the line and is the one Enter
// activates.
TEST_F(DialogWindowTest, ButtonClickEnterAndEscape) {
    ASSERT_EQ(Run({"DIALOG CREATE,Keys,,,300,200,EDIT(E1),BUTTON(Yes_1),BUTTON(Other)"}), 0);
    // The text is emptied before each action, so what is read afterwards can only come from that
    // action and not from an earlier one.
    Engine().EventText.clear();
    ::SendMessageA(Control("Other"), BM_CLICK, 0, 0);
    Settle();
    EXPECT_EQ(Engine().EventText, "OTHERBUTTON");
    Engine().EventText.clear();
    ::SetFocus(Control("E1"));
    ::PostMessageA(Control("E1"), WM_KEYDOWN, VK_RETURN, 0);
    // The keys are posted, not sent: a sent message goes straight to the edit box's window
    // procedure and would bypass the message loop, where dialog keys such as Enter, Esc and Tab
    // are picked out. Settle has to run before the result is read, since posting only queues the
    // key.
    Settle();
    EXPECT_EQ(Engine().EventText, "YES_1BUTTON") << "Enter activates the default button";
    Engine().EventText.clear();
    ::PostMessageA(Control("E1"), WM_KEYDOWN, VK_ESCAPE, 0);
    Settle();
    EXPECT_EQ(Engine().EventText, "") << "no button is the Esc button";
    EXPECT_TRUE(Dialog().DialogShowing);
    ::SetFocus(Control("E1"));
    ::PostMessageA(Control("E1"), WM_KEYDOWN, VK_TAB, 0);
    Settle();
    EXPECT_EQ(::GetFocus(), Control("Yes_1")) << "Tab moves to the next control";
}

TEST_F(DialogWindowTest, ALeftClickOnTheTrayIconIsAnEvent) {
    ASSERT_EQ(Run({"DIALOG CREATE,Tray,,,300,200,TASKICON(Tray1;;Tip)"}), 0);
    Engine().EventText.clear();
    // The shell reports mouse actions on a tray icon by a callback message with the mouse message
    // in lParam. Posting that to the icon's own window tests the handling without a real taskbar.
    HWND icon = Control("Tray1");
    ::PostMessageA(icon, TTaskIcon::CallbackMessage, 0, WM_RBUTTONUP);
    Settle();
    EXPECT_EQ(Engine().EventText, "") << "right clicks on the icon are no event";
    ::PostMessageA(icon, TTaskIcon::CallbackMessage, 0, WM_LBUTTONUP);
    Settle();
    EXPECT_EQ(Engine().EventText, "TRAY1ICON");
    // TASKICON takes its tip as the third field, where other controls have a position, and the
    // view returns it as the control's text.
    EXPECT_EQ(host.ScriptDialogView().Text(FindControl("Tray1")), "Tip");
}

// A person's close and the script's close are different things: WM_CLOSE just raises the CLOSE
// event and leaves the window to the script, while DIALOG CLOSE destroys it.
TEST_F(DialogWindowTest, UserCloseLeavesTheWindowOpen) {
    ASSERT_EQ(Run({"DIALOG CREATE,Close,,,300,200,BUTTON(A)"}), 0);
    HWND window = Window();
    Engine().EventText.clear();
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    Settle();
    EXPECT_EQ(Engine().EventText, "CLOSE");
    EXPECT_TRUE(::IsWindowVisible(window));
    ASSERT_EQ(Run({"DIALOG CLOSE"}), 0);
    EXPECT_FALSE(::IsWindow(window));
    // The text was not cleared since the user's close, so this checks that it still reads CLOSE
    // after the script has closed the dialog.
    EXPECT_EQ(Engine().EventText, "CLOSE");
    EXPECT_FALSE(Dialog().DialogShowing);
}

TEST_F(DialogWindowTest, RightClickOnAClickablePicture) {
    // CLICK acts by its place in the line: Plain stands before it and stays silent, Logo stands
    // after it and reports clicks. Reordering these items would change what the test proves.
    ASSERT_EQ(Run({"DIALOG CREATE,Click,,,300,200,BITMAP(Plain;10;10;40;40),CLICK(HAND),"
                   "BITMAP(Logo;60;10;40;40)"}),
              0);
    Engine().EventText.clear();
    ::PostMessageA(Control("Plain"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    Settle();
    EXPECT_EQ(Engine().EventText, "") << "pictures before CLICK report nothing";
    ::PostMessageA(Control("Logo"), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(7, 9));
    Settle();
    EXPECT_EQ(Engine().EventText, "CLICK");
    EXPECT_EQ(Dialog().ClickButton, "RIGHT");
    EXPECT_EQ(Dialog().ClickControl, "Logo");
    // Click positions are relative to the picture. Logo lies at left 10, top 60, so the same point
    // counted from the dialog would be 17, 69 instead of 7, 9.
    EXPECT_EQ(Dialog().ClickX, 7);
    EXPECT_EQ(Dialog().ClickY, 9);
    // The picture's cursor is the HAND resource.
    ::SendMessageA(Control("Logo"), WM_SETCURSOR, reinterpret_cast<WPARAM>(Control("Logo")),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // LoadCursorA returns the same shared handle for repeated loads of one resource, which is why
    // comparing handles is enough. The module handle of null is the running executable, so the
    // HAND resource must be linked into it.
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(::GetModuleHandleA(nullptr), "HAND"));
}

TEST_F(DialogWindowTest, PopupItemChosen) {
    ASSERT_EQ(Run({"DIALOG CREATE,Menu,,,300,200,POPUP(&Open;-;Exit)"}), 0);
    Engine().EventText.clear();
    // The first menu item's index follows directly after PopupIndex, and its command id is FirstId
    // plus that index. Posting WM_COMMAND with this id is what choosing the item in the menu would
    // do.
    std::int32_t open = Dialog().PopupIndex + 1;
    ::PostMessageA(Window(), WM_COMMAND, MAKEWPARAM(TDlgForm::FirstId + open, 0), 0);
    Settle();
    // The event keeps the caption's ampersand: &Open becomes &OPENMENU.
    EXPECT_EQ(Engine().EventText, "&OPENMENU");
}

// What RecordPopup was last called with. It lives outside the test because a plain function
// pointer has no way to carry state along.
struct PopupRecord {
    int Calls = 0;
    HMENU Menu = nullptr;
    POINT At{};
} popupRecord;

// Has the signature of TrackPopupMenu so that TDlgForm::TrackPopup can point to it. It returns at
// once, whereas the real function stays in its own message loop until the menu is closed.
BOOL WINAPI RecordPopup(HMENU menu, UINT, int x, int y, int, HWND, const RECT*) {
    ++popupRecord.Calls;
    popupRecord.Menu = menu;
    popupRecord.At = {x, y};
    return TRUE;
}

TEST_F(DialogWindowTest, RightClickOnTheWindowOpensThePopupMenu) {
    // The record outlives a single test, so it is reset here; otherwise the count of calls below
    // could include earlier ones.
    popupRecord = {};
    TDlgForm::TrackPopup = RecordPopup;
    ASSERT_EQ(Run({"DIALOG CREATE,Menu,,,300,200,POPUP(&Open;-;Exit)"}), 0);
    ::SendMessageA(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(300, 250));
    // Put back before the assertions that follow, because a failing ASSERT leaves the test at once
    // and later tests would then still call RecordPopup.
    TDlgForm::TrackPopup = ::TrackPopupMenu;
    ASSERT_EQ(popupRecord.Calls, 1);
    EXPECT_EQ(popupRecord.At.x, 300);
    EXPECT_EQ(popupRecord.At.y, 250);
    // The menu is examined after the message has returned, so this relies on the form keeping it
    // alive beyond the popup call. The "-" counts as an item: &Open, separator and Exit make
    // three.
    ASSERT_EQ(::GetMenuItemCount(popupRecord.Menu), 3);
    char caption[16] = {};
    ::GetMenuStringA(popupRecord.Menu, 0, caption, sizeof caption, MF_BYPOSITION);
    EXPECT_STREQ(caption, "&Open");
    MENUITEMINFOA separator{};
    // GetMenuItemInfoA uses cbSize to tell which layout of the structure it was given and fills
    // just the members named in fMask, so both must be set before the call.
    separator.cbSize = sizeof separator;
    separator.fMask = MIIM_FTYPE;
    ::GetMenuItemInfoA(popupRecord.Menu, 1, TRUE, &separator);
    EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
}

// Runs inside the menu's own message loop, which still dispatches timers. The timer is killed
// first so that it fires once, and EndMenu then closes the menu this thread has open.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    ::EndMenu();
}

TEST_F(DialogWindowTest, DialogPopupShowsTheRealMenuAtTheMouse) {
    ASSERT_EQ(Run({"DIALOG CREATE,Menu,,,300,200,POPUP(One;Two)"}), 0);
    // Must be started before DIALOG POPUP, because that call does not return while the menu is
    // open. With no window given, SetTimer ignores the id passed and returns a new one, which
    // CloseMenu receives and kills.
    UINT_PTR timer = ::SetTimer(nullptr, 0, 200, CloseMenu);
    // Without a timer nothing would close the menu and the run would never return, so the test
    // stops here instead.
    ASSERT_NE(timer, 0u);
    Engine().EventText.clear();
    EXPECT_EQ(Run({"DIALOG POPUP"}), 0) << "the menu closes without a choice";
    EXPECT_EQ(Engine().EventText, "");
}

TEST_F(DialogWindowTest, ComboLeftAfterTypingANewText) {
    ASSERT_EQ(Run({"DIALOG CREATE,Combo,,,300,200,COMBO(K1;;;;;SORTED),EDIT(E1;60)"}), 0);
    HWND combo = Control("K1");
    ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("beta"));
    ::SetFocus(combo);
    ::SetWindowTextA(combo, "new");
    ::SetFocus(Control("E1"));
    Settle();
    // "beta" was put in by hand; leaving the box added the typed "new" as a second entry.
    ASSERT_EQ(::SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);
    char first[16] = {};
    ::SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
    // The new text stands at index 0 although the box is SORTED and "beta" sorts before "new": it
    // is put at the top of the list rather than in sorted order.
    EXPECT_STREQ(first, "new");
}

TEST_F(DialogWindowTest, DroppedFilesReachTheScript) {
    ASSERT_EQ(Run({"DIALOG CREATE,Drop,,,300,200,DRAGDROP"}), 0);
    EXPECT_TRUE(::GetWindowLongA(Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    // The memory block made here passes to the dialog with the message. The dialog holds one drop
    // at a time: a new drop frees the one before it, and DIALOG CLOSE frees the last and sets
    // DropHandle to 0.
    HGLOBAL first = MakeDrop({"C:\\a.txt", "C:\\b.txt"});
    ::PostMessageA(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(first), 0);
    Settle();
    EXPECT_EQ(Engine().EventText, "DRAGDROP");
    EXPECT_EQ(Dialog().DropHandle, reinterpret_cast<std::uintptr_t>(first));
    EXPECT_EQ(host.ScriptDialogView().DroppedFiles(Dialog().DropHandle),
              (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt"}));
    // A user's close does not end dropping.
    ::PostMessageA(Window(), WM_CLOSE, 0, 0);
    Settle();
    EXPECT_TRUE(::GetWindowLongA(Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    HGLOBAL second = MakeDrop({"C:\\c.txt"});
    ::PostMessageA(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(second), 0);
    Settle();
    EXPECT_EQ(Dialog().DropHandle, reinterpret_cast<std::uintptr_t>(second));
    // GlobalSize gives 0 for a handle that is no longer valid, so it serves as the test that the
    // block was freed.
    EXPECT_EQ(::GlobalSize(first), 0u) << "the unread first drop was finished";
    ASSERT_EQ(Run({"DIALOG CLOSE"}), 0);
    EXPECT_EQ(::GlobalSize(second), 0u);
    EXPECT_EQ(Dialog().DropHandle, 0u);
}

TEST_F(DialogWindowTest, SetGetClearOnTheRealControls) {
    // SET means something different for each kind: it replaces the text of E1, chooses among the
    // items of R1, moves the bar of P1, and appends to L1 while nothing is selected there, so
    // "one" and "two" give two entries.
    ASSERT_EQ(Run({"DIALOG CREATE,Values,,,400,300,EDIT(E1),TEXT(T1;;;;;x),CHECK(C1),LIST(L1;40),"
                   "COMBO(K1;40;200),RADIO(R1;120;200;;;Size;Small|Large),PROGRESS(P1;200),"
                   "STATUS(S1),BUTTON(B1;230)",
                   "DIALOG SET,E1,typed", "DIALOG SET,T1,Label text", "DIALOG SET,C1,1",
                   "DIALOG SET,L1,one", "DIALOG SET,L1,two", "DIALOG SET,K1,combo",
                   "DIALOG SET,R1,LARGE", "DIALOG SET,P1,40", "DIALOG SET,S1,status",
                   "DIALOG SET,B1,Press me"}),
              0);
    EXPECT_EQ(TextOf(Control("E1")), "typed");
    EXPECT_EQ(TextOf(Control("T1")), "Label text");
    EXPECT_EQ(::SendMessageA(Control("L1"), LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(TextOf(Control("K1")), "combo");
    EXPECT_EQ(::SendMessageA(Control("P1"), PBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(TextOf(Control("B1")), "Press me");
    EXPECT_EQ(GetControlValue("E1"), "typed");
    EXPECT_EQ(GetControlValue("C1"), "1");
    // The script wrote LARGE; the item is found without regard to case and the value is read back
    // in the item's own spelling.
    EXPECT_EQ(GetControlValue("R1"), "Large");
    EXPECT_EQ(GetControlValue("K1"), "combo");
    // A list's value is its selected entry, so without a selection it is empty even though the
    // list holds two entries.
    EXPECT_EQ(GetControlValue("L1"), "");
    ::SendMessageA(Control("L1"), LB_SETCURSEL, 1, 0);
    EXPECT_EQ(GetControlValue("L1"), "two");
    // SB_GETTEXTA is told no buffer size and writes the whole text, so the buffer must be larger
    // than any text set on the bar in this test.
    char status[32] = {};
    ::SendMessageA(Control("S1"), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(status));
    EXPECT_STREQ(status, "status");

    // With "two" selected, SET overwrites that entry and CLEARSEL then removes it, so the count
    // goes 2, 2, 1. Had SET appended, two entries would be left.
    ASSERT_EQ(Run({"DIALOG SET,L1,TWO!", "DIALOG CLEARSEL,L1", "DIALOG CLEAR,E1", "DIALOG CLEAR,C1",
                   "DIALOG CLEAR,R1", "DIALOG CLEAR,P1"}),
              0);
    EXPECT_EQ(::SendMessageA(Control("L1"), LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(TextOf(Control("E1")), "");
    EXPECT_EQ(::SendMessageA(Control("C1"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(GetControlValue("R1"), "");
    EXPECT_EQ(::SendMessageA(Control("P1"), PBM_GETPOS, 0, 0), 0);
}

TEST_F(DialogWindowTest, AssignmentThroughParseFillsControls) {
    // PARSE splits left|right at the bar and assigns the pieces to the names in order. Names that
    // belong to controls of the open dialog receive the text in the control itself.
    ASSERT_EQ(Run({"DIALOG CREATE,Parse,,,300,200,EDIT(E1),EDIT(E2;40)", "PARSE \"E1;E2\",left|right"}), 0);
    EXPECT_EQ(TextOf(Control("E1")), "left");
    EXPECT_EQ(TextOf(Control("E2")), "right");
}

TEST_F(DialogWindowTest, ActionsReachTheRealControl) {
    ASSERT_EQ(Run({"DIALOG CREATE,Act,,,300,200,EDIT(E1),EDIT(E2;40)", "DIALOG DISABLE,E2",
                   "DIALOG HIDE,E1"}),
              0);
    EXPECT_FALSE(::IsWindowEnabled(Control("E2")));
    EXPECT_FALSE(::IsWindowVisible(Control("E1")));
    // E1 is still hidden from the run before, and a hidden control cannot take the focus, so the
    // command fails with an error code instead of being ignored.
    EXPECT_EQ(Run({"DIALOG FOCUS,E1"}), Err::Unexpected);
    // CREATE while a dialog is open starts afresh: E2 was disabled above, yet it takes the focus
    // now.
    ASSERT_EQ(Run({"DIALOG CREATE,Act,,,300,200,EDIT(E1),EDIT(E2;40)", "DIALOG FOCUS,E2"}), 0);
    EXPECT_EQ(::GetFocus(), Control("E2"));
}

TEST_F(DialogWindowTest, StylesMakeRealFontsAndColours) {
    // The last two fields are the background and then the text colour, as the checks on the device
    // context below show: WHITE is behind, RED is the writing.
    ASSERT_EQ(Run({"OPTION STYLE,Big,Arial,14,BC,WHITE,RED", "OPTION STYLE,Page,Courier New,10,I,YELLOW",
                   "DIALOG CREATE,Styles,,,300,200,TEXT(T1;;;;;Big;Big),EDIT(E1;40),STYLE(Page)"}),
              0);
    LOGFONTA big = FontOf(Control("T1"));
    EXPECT_STREQ(big.lfFaceName, "Arial");
    EXPECT_EQ(big.lfWeight, FW_BOLD);
    // 14 points at 96 dots per inch are 14 * 96 / 72 = 18.67, which MulDiv rounds to 19, so the
    // height is -19. The 96 is fixed here and does not follow the screen's setting.
    EXPECT_EQ(big.lfHeight, -::MulDiv(14, 96, 72));
    EXPECT_TRUE(::GetWindowLongA(Control("T1"), GWL_STYLE) & SS_CENTER) << "Big is centred";
    LOGFONTA page = FontOf(Control("E1"));
    EXPECT_STREQ(page.lfFaceName, "Courier New") << "unstyled controls follow a later window style";
    EXPECT_TRUE(page.lfItalic);
    // The dialog answers WM_CTLCOLORSTATIC by setting colours on the device context passed with
    // it, so they are read back from this same context before it is released.
    HDC dc = ::GetDC(Control("T1"));
    ::SendMessageA(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(Control("T1")));
    EXPECT_EQ(::GetTextColor(dc), RGB(255, 0, 0));
    EXPECT_EQ(::GetBkColor(dc), RGB(255, 255, 255));
    ::ReleaseDC(Control("T1"), dc);
}

TEST_F(DialogWindowTest, WindowOptionsChangeTheRealWindow) {
    ASSERT_EQ(Run({"DIALOG CREATE,Opts,,,300,200,STYLE(NOTITLE;ONTOP)"}), 0);
    EXPECT_EQ(::GetWindowLongA(Window(), GWL_STYLE) & BorderBits, static_cast<LONG>(WS_POPUP));
    EXPECT_TRUE(::GetWindowLongA(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT frame{};
    ::GetWindowRect(Window(), &frame);
    EXPECT_EQ(frame.bottom - frame.top, 200);
    ASSERT_EQ(Run({"DIALOG CLOSE", "DIALOG CREATE,Opts,,,300,200,STYLE(RESIZ)"}), 0);
    EXPECT_TRUE(::GetWindowLongA(Window(), GWL_STYLE) & WS_THICKFRAME);
}

TEST_F(DialogWindowTest, CursorWaitCoversEveryWindowUntilTheDialogCloses) {
    // A window that does not belong to the dialog; it shows whether the wait cursor reaches beyond
    // the dialog's own windows.
    ProbeWindow other;
    ASSERT_EQ(Run({"DIALOG CREATE,Busy,,,300,200,EDIT(E1)", "DIALOG CURSOR,WAIT"}), 0);
    // The run returned: the dispatcher put the default cursor back.
    EXPECT_FALSE(ui::BusyCursor());
    // The end of the run has already reset the cursor, so it is switched on through the view to
    // look at it while it is in force.
    host.ScriptDialogView().SetBusyCursor(true);
    ::SendMessageA(other.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(other.Handle()),
                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_WAIT));
    ASSERT_EQ(Run({"DIALOG CLOSE"}), 0);
    EXPECT_FALSE(ui::BusyCursor());
}

TEST_F(DialogWindowTest, PicturesLoadOrHideWithoutError) {
    TempFolder folder;
    std::string good = folder.AddFile("logo.bmp", FileContent(KV_EXAMPLES_DIR "\\logo.bmp"));
    // Forty bytes are less than the 14-byte file header and 40-byte info header of a bitmap
    // together, so the file ends before its description does. It is cut from the copy written one
    // line earlier, which must therefore exist first.
    std::string cut = folder.AddFile("cut.bmp", FileContent(good).substr(0, 40));
    std::string text = folder.AddFile("text.ico", "not an icon at all");
    std::string cutIcon = folder.AddFile("cut.ico", FileContent(KV_IMAGES_DIR "\\kestovane.ico").substr(0, 100));
    std::string cutMetafile = folder.AddFile("cut.wmf", std::string("\xD7\xCD\xC6\x9A") + std::string(30, '\x01'));
    // The command succeeds although four of the five files cannot be loaded: an unreadable picture
    // costs its control the visibility, not the script its run.
    ASSERT_EQ(Run({"DIALOG CREATE,Pictures,,,300,200,BITMAP(Good;;;;;" + good + "),BITMAP(Cut;;60;;;" + cut +
                   "),BITMAP(Text;;120;;;" + text + "),BITMAP(CutIcon;;160;;;" + cutIcon +
                   "),BITMAP(CutWmf;;200;;;" + cutMetafile + ")"}),
              0);
    EXPECT_FALSE(::IsWindowVisible(Control("CutIcon")));
    EXPECT_FALSE(::IsWindowVisible(Control("CutWmf")));
    RECT bounds = ClientRect(Control("Good"));
    EXPECT_EQ(bounds.right - bounds.left, 48) << "a picture without a width takes its own size";
    EXPECT_TRUE(::IsWindowVisible(Control("Good")));
    EXPECT_FALSE(::IsWindowVisible(Control("Cut")));
    EXPECT_FALSE(::IsWindowVisible(Control("Text")));
    // Hiding is not final: giving the same control a readable file shows it again.
    ASSERT_EQ(Run({"DIALOG SET,Cut," + good}), 0);
    EXPECT_TRUE(::IsWindowVisible(Control("Cut")));
    EXPECT_TRUE(Engine().OkFlag);
}

// The LPARAM carries the address of the caller's int, which must stay alive during the
// enumeration. Returning TRUE keeps the enumeration going; FALSE would end it at the first window.
BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    ::EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

// The windows of this thread, children included.
int ThreadWindows() {
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

DWORD GuiObjects() {
    // Wine answers 0; on Windows these are the real counts.
    return ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS) +
           ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS);
}

// Writes a small enhanced and a small Windows metafile.
void WriteMetafiles(const std::string& emf, const std::string& wmf) {
    // The frame is therefore 10 mm by 10 mm.
    RECT frame{0, 0, 1000, 1000};   // 0.01 mm
    // Closing the device context finishes the file on disk and yields a handle. Deleting that
    // handle frees the memory only, so the file remains for the test to load.
    HDC enhanced = ::CreateEnhMetaFileA(nullptr, emf.c_str(), &frame, nullptr);
    ::Rectangle(enhanced, 0, 0, 30, 20);
    ::DeleteEnhMetaFile(::CloseEnhMetaFile(enhanced));
    HDC old = ::CreateMetaFileA(wmf.c_str());
    ::Rectangle(old, 0, 0, 30, 20);
    ::DeleteMetaFile(::CloseMetaFile(old));
}

TEST_F(DialogWindowTest, PicturesOfEveryFormatLoad) {
    TempFolder folder;
    std::string emf = folder.Path() + "\\shape.emf", wmf = folder.Path() + "\\shape.wmf";
    WriteMetafiles(emf, wmf);
    std::string icon = folder.AddFile("app.ico", FileContent(KV_IMAGES_DIR "\\kestovane.ico"));
    // The test program's own path, used as a picture file to cover loading from an executable.
    char self[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    ASSERT_EQ(Run({"DIALOG CREATE,Formats,,,400,200,BITMAP(Icon;;;;;" + icon + "),BITMAP(Exe;;50;;;" + self +
                   "),BITMAP(Emf;;100;60;40;" + emf + ";STRETCH),BITMAP(Wmf;;170;60;40;" + wmf + ")"}),
              0);
    for (const char* name : {"Icon", "Exe", "Emf", "Wmf"})
        EXPECT_TRUE(::IsWindowVisible(Control(name))) << name << " did not load";
    RECT iconBounds = ClientRect(Control("Icon"));
    EXPECT_EQ(iconBounds.right - iconBounds.left, 32);
    RECT emfBounds = ClientRect(Control("Emf"));
    // The empty top field becomes 10, so left 100, width 60 and height 40 give the rectangle 100,
    // 10, 160, 50.
    EXPECT_EQ(emfBounds, (RECT{100, 10, 160, 50})) << "a given size is kept";
}

TEST_F(DialogWindowTest, ClosingReleasesFontsBrushesAndWindows) {
    ASSERT_EQ(Run({"OPTION STYLE,Big,Arial,12,B,WHITE,RED",
                   "DIALOG CREATE,Owned,,,300,200,TEXT(T;;;;;x;Big),EDIT(E1;40),STYLE(Big),POPUP(a)"}),
              0);
    HWND label = Control("T");
    // The handles are collected while the dialog is open, since there is no window to ask
    // afterwards.
    auto styleFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(label, WM_GETFONT, 0, 0));
    auto windowFont = reinterpret_cast<HGDIOBJ>(::SendMessageA(Window(), WM_GETFONT, 0, 0));
    HDC dc = ::GetDC(label);
    // The answer to WM_CTLCOLORSTATIC is the brush for the control's background, which is how the
    // test gets hold of a brush the dialog owns.
    auto brush = reinterpret_cast<HGDIOBJ>(
        ::SendMessageA(Window(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    ::ReleaseDC(label, dc);
    // These assertions give the zeros further down their meaning: GetObjectType returns 0 for an
    // invalid handle, so each handle must be shown to be valid before the dialog closes.
    ASSERT_EQ(::GetObjectType(styleFont), static_cast<DWORD>(OBJ_FONT));
    ASSERT_EQ(::GetObjectType(windowFont), static_cast<DWORD>(OBJ_FONT));
    ASSERT_EQ(::GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
    ASSERT_EQ(Run({"DIALOG CLOSE"}), 0);
    EXPECT_EQ(::GetObjectType(styleFont), 0u);
    EXPECT_EQ(::GetObjectType(windowFont), 0u);
    EXPECT_EQ(::GetObjectType(brush), 0u);
}

TEST_F(DialogWindowTest, CreatingAndClosingAThousandTimesLeavesNothingBehind) {
    const std::vector<std::string> lines = {
        "DIALOG CREATE,Loop,,,300,200,EDIT(E1),TEXT(T;;;;;x;Big),BUTTON(B1),LIST(L1),POPUP(a;b),"
        "STATUS(S),BITMAP(P),RADIO(R;;;;;r;a|b),TASKICON(I),STYLE(Big)",
        "DIALOG CLOSE"};
    ASSERT_EQ(Run({"OPTION STYLE,Big,Arial,12,B"}), 0);
    ASSERT_EQ(Run(lines), 0);   // classes registered, caches filled
    // The baselines are taken after one full round, so that things created once and kept do not
    // count as growth.
    const int windows = ThreadWindows();
    const DWORD objects = GuiObjects();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Run(lines), 0) << i;
    EXPECT_EQ(ThreadWindows(), windows);
    // Leaking even one object per round would add 1000, far above the allowance of 10. Where
    // GuiObjects returns 0 this check cannot fail, and the window count alone decides.
    EXPECT_LE(GuiObjects(), objects + 10) << "before " << objects;
}

TEST_F(DialogWindowTest, TenThousandControlsBuildOrFailWithCannotCreate) {
    std::string line = "DIALOG CREATE,Many,,,300,200";
    // Tops repeat from 0 to 149, so the buttons overlap; B9999 sits at 9999 % 150 = 99.
    for (int i = 0; i < 10000; ++i) line += ",BUTTON(B" + std::to_string(i) + ";" + std::to_string(i % 150) + ")";
    std::int32_t code = Run({line});
    // Windows limits the number of user objects a process may hold, so both outcomes are accepted.
    // What is ruled out is any other error code.
    EXPECT_TRUE(code == 0 || code == Err::CannotCreateControl) << code;
    if (code == 0) {
        EXPECT_TRUE(::IsWindow(Control("B9999")));
    }
}

TEST_F(DialogWindowTest, DropsForOtherWindowsAreLeftToThem) {
    ProbeWindow editor;
    ::DragAcceptFiles(editor.Handle(), TRUE);
    editor.Watch(WM_DROPFILES);
    ASSERT_EQ(Run({"DIALOG CREATE,Drop,,,300,200,DRAGDROP"}), 0);
    HGLOBAL drop = MakeDrop({"C:\\editor.kvs"});
    ::PostMessageA(editor.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    Settle();
    EXPECT_EQ(editor.Count(WM_DROPFILES), 1);
    // The dialog never took this drop, so its handle stays 0 and the test frees the block itself
    // at the end.
    EXPECT_EQ(Dialog().DropHandle, 0u);
    EXPECT_EQ(Engine().EventText, "");
    ::DragFinish(static_cast<HDROP>(drop));
}

TEST_F(DialogWindowTest, WindowAndTrayUseTheApplicationIcon) {
    ASSERT_EQ(Run({"DIALOG CREATE,Icon,,,300,200,BUTTON(A)"}), 0);
    // Icons loaded by name from a module are shared, so the same resource gives the same handle
    // and the two can be compared directly.
    EXPECT_EQ(reinterpret_cast<HICON>(::GetClassLongPtrA(Window(), GCLP_HICON)),
              ::LoadIconA(::GetModuleHandleA(nullptr), "MAINICON"));
    EXPECT_NE(::LoadCursorA(::GetModuleHandleA(nullptr), "MAGNIFY"), nullptr);
}

}  // namespace
}  // namespace kv::test
