// The main window in real windows: its state at start-up and after New, the
// toolbar's layout, the size limits, the run controls, the options and the
// help commands, and what the next start reads back.
#include "IdeTestSupport.h"
#include "ModalDriver.h"
#include "ide/RunStates.h"
#include "win32/host/SettingsStore.h"
#include "win32/ide/MessageFilter.h"

namespace kv {
namespace {

using test::Answers;

// The fixture adds nothing to its base: Main, Editor and Text, the helpers that issue commands and
// the queries for enabled and checked states are inherited. A test drives the window through them
// and reads the result from the menu, the toolbar, the run state or the stored settings, so that a
// change which updates only one of these shows up.
class MainWindowTest : public test::IdeTest {};

// A popup in the menu bar is not addressed by a command identifier as its items are, so
// TopMenuEnabled takes these numbers.
constexpr int EditMenu = 1;
constexpr int RunMenu = 2;

TEST_F(MainWindowTest, AFirstStartShowsOnlyTheMainWindowAtTheTopLeftWithTheFileCommands) {
    TMainWin& main = Main();
    char caption[64] = {};
    ::GetWindowTextA(main.Handle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Kestovane");
    RECT rect{};
    ::GetWindowRect(main.Handle(), &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_FALSE(::IsWindowVisible(Editor().Handle()));
    char editorCaption[64] = {};
    ::GetWindowTextA(Editor().Handle(), editorCaption, sizeof editorCaption);
    EXPECT_STREQ(editorCaption, "Untitled.KVS");

    // The command is streamed into the message because a failure inside the loop would otherwise
    // not tell which identifier it was.
    for (int command : {IDM_NEW, IDM_OPEN, IDM_CONTENTS, IDM_SEARCHHELP})
        EXPECT_TRUE(ButtonEnabled(command)) << command;
    for (int command : {IDM_SAVE, IDM_PRINT, IDM_CUT, IDM_COPY, IDM_PASTE, IDM_SEARCH, IDM_RUN,
                        IDM_TRACE, IDM_CONTINUE, IDM_STOP, IDM_STEP, IDM_WATCHVAR})
        EXPECT_FALSE(ButtonEnabled(command)) << command;
    for (int command : {IDM_NEW, IDM_OPEN, IDM_PRINTSETUP, IDM_EXIT, IDM_MINIMIZE, IDM_DBLIST,
                        IDM_SCRIPTWINFONT, IDM_DEFDIR, IDM_CONTENTS, IDM_ABOUT})
        EXPECT_TRUE(MenuEnabled(command)) << command;
    for (int command : {IDM_SAVE, IDM_SAVEAS, IDM_PRINT, IDM_DBTOP, IDM_WATCHWINFONT})
        EXPECT_FALSE(MenuEnabled(command)) << command;
    for (int command : {IDM_MINIMIZE, IDM_DBLIST, IDM_DBTOP}) EXPECT_FALSE(MenuChecked(command));
    // Run must not act on the hidden, empty Untitled.
    EXPECT_FALSE(TopMenuEnabled(EditMenu));
    EXPECT_FALSE(TopMenuEnabled(RunMenu));
    // Greyed menus alone would not prove that the command does nothing, so the run state is
    // checked after issuing it.
    Command(IDM_RUN);
    EXPECT_EQ(main.Run().State(), RunState::NoScript);
}

TEST_F(MainWindowTest, NewShowsTheEditorAndEnablesTheScriptCommands) {
    Click(IDM_NEW);
    EXPECT_TRUE(::IsWindowVisible(Editor().Handle()));
    EXPECT_TRUE(TopMenuEnabled(EditMenu));
    EXPECT_TRUE(TopMenuEnabled(RunMenu));
    for (int command : {IDM_SAVE, IDM_SAVEAS, IDM_PRINT, IDM_RUN, IDM_TRACE, IDM_STEP})
        EXPECT_TRUE(MenuEnabled(command)) << command;
    for (int command : {IDM_SAVE, IDM_PRINT, IDM_SEARCH, IDM_RUN, IDM_TRACE, IDM_STEP,
                        IDM_WATCHVAR, IDM_CUT, IDM_COPY, IDM_PASTE})
        EXPECT_TRUE(ButtonEnabled(command)) << command;
    // Ready means that a script is there but no run is in progress, so these two stay off while
    // Run, Trace and Step are on.
    for (int command : {IDM_STOP, IDM_CONTINUE}) {
        EXPECT_FALSE(ButtonEnabled(command)) << command;
        EXPECT_FALSE(MenuEnabled(command)) << command;
    }
    EXPECT_FALSE(MenuEnabled(IDM_WATCHWINFONT));
    // Named as the window is everywhere else.
    char fontItem[64] = {};
    ::GetMenuStringA(Main().Menu(), IDM_WATCHWINFONT, fontItem, sizeof fontItem, MF_BYCOMMAND);
    EXPECT_STREQ(fontItem, "&Debug Window");
    EXPECT_EQ(Main().Run().State(), RunState::Ready);
    // Ready for typing: the focus in the text, the caret at its start.
    EXPECT_EQ(::GetFocus(), Text().Handle());
    POINT caret{};
    ::GetCaretPos(&caret);
    // Right of the gutter, at the first character.
    EXPECT_GT(caret.x, 10);
    // EM_POSFROMCHAR packs x into the low word. Comparing the caret with the control's own answer
    // for character 0 keeps the check independent of the gutter's exact width.
    EXPECT_EQ(caret.x, LOWORD(::SendMessageA(Text().Handle(), EM_POSFROMCHAR, 0, 0)));
    EXPECT_EQ(caret.y, 0);
}

TEST_F(MainWindowTest, SetRunButtonsSetsButtonsItemsAndTheTextTogether) {
    Command(IDM_NEW);
    // The letters of Pattern follow the order of the flags, Run, Trace, Stop, Continue, Step and
    // Editable, so "FFTFFF" has only Stop on. Pattern merely labels failures; the flags are what
    // is applied, and the two must be kept in step by hand.
    struct Case {
        const char* Pattern;
        bool Run, Trace, Stop, Continue, Step, Editable;
    };
    const Case cases[] = {
        {"FFTFFF", false, false, true, false, false, false},
        {"TTFTTT", true, true, false, true, true, true},
        {"TTTTTT", true, true, true, true, true, true},
        {"TTFFTT", true, true, false, false, true, true},
    };
    // The order must match that of expected below, since both are read with the same index.
    // Editable has no command of its own and is checked after the loop.
    const int commands[] = {IDM_RUN, IDM_TRACE, IDM_STOP, IDM_CONTINUE, IDM_STEP};
    for (const Case& c : cases) {
        // The cases follow each other without a reset, so each call must also switch off what the
        // one before left on: from "TTTTTT" to "TTFFTT", Stop and Continue have to go out again.
        Main().SetRunButtons({c.Run, c.Trace, c.Stop, c.Continue, c.Step, c.Editable});
        const bool expected[] = {c.Run, c.Trace, c.Stop, c.Continue, c.Step};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ButtonEnabled(commands[i]), expected[i]) << c.Pattern << " " << i;
            EXPECT_EQ(MenuEnabled(commands[i]), expected[i]) << c.Pattern << " " << i;
        }
        EXPECT_EQ(!Text().ReadOnly(), c.Editable) << c.Pattern;
        // A run in progress locks New and Open with the text.
        EXPECT_EQ(ButtonEnabled(IDM_NEW), c.Editable) << c.Pattern;
        EXPECT_EQ(ButtonEnabled(IDM_OPEN), c.Editable) << c.Pattern;
    }
}

TEST_F(MainWindowTest, ToolbarButtonsAre25PixelsSquareAtY6WithEachGroupAtItsPlace) {
    HWND toolbar = Main().Toolbar();
    struct Place {
        int Command, Left;
    };
    // Only the first button of each group is listed. Print starts at 96 and is 25 wide, so it ends
    // at 121, and Cut at 132 leaves a gap of 11 pixels.
    const Place groupStarts[] = {{IDM_NEW, 10},      {IDM_PRINT, 96},  {IDM_CUT, 132},
                                 {IDM_SEARCH, 218},  {IDM_RUN, 258},   {IDM_STEP, 370},
                                 {IDM_WATCHVAR, 410}, {IDM_CONTENTS, 452}};
    for (const Place& place : groupStarts) {
        // TB_GETITEMRECT wants a position in the toolbar, where separators count too, and not a
        // command identifier, so the identifier is translated first.
        int index = static_cast<int>(::SendMessageA(toolbar, TB_COMMANDTOINDEX, place.Command, 0));
        // The toolbar answers in its own client coordinates. The rectangle is then mapped as two
        // points into the main window's client area, from which the expected places are measured.
        RECT button{};
        ASSERT_TRUE(::SendMessageA(toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button)));
        ::MapWindowPoints(toolbar, Main().Handle(), reinterpret_cast<POINT*>(&button), 2);
        EXPECT_EQ(button.left, place.Left) << place.Command;
        EXPECT_EQ(button.top, 6) << place.Command;
        EXPECT_EQ(button.right - button.left, 25) << place.Command;
        EXPECT_EQ(button.bottom - button.top, 25) << place.Command;
    }
    // cbSize has to be set before the call, and dwMask limits the answer to the style. Without
    // TBIF_BYINDEX the message takes the command identifier directly, so no index is looked up
    // here.
    TBBUTTONINFOA stop{};
    stop.cbSize = sizeof stop;
    stop.dwMask = TBIF_STYLE;
    ::SendMessageA(toolbar, TB_GETBUTTONINFOA, IDM_STOP, reinterpret_cast<LPARAM>(&stop));
    EXPECT_TRUE(stop.fsStyle & BTNS_CHECK);
    EXPECT_TRUE(::GetWindowLongA(toolbar, GWL_STYLE) & TBSTYLE_FLAT);
}

TEST_F(MainWindowTest, ToolbarButtonsShowTheirHints) {
    const std::pair<int, const char*> hints[] = {
        {IDM_NEW, "New File"},       {IDM_OPEN, "Open File"},      {IDM_SAVE, "Save File"},
        {IDM_PRINT, "Print File"},   {IDM_CUT, "Cut text"},        {IDM_COPY, "Copy text"},
        {IDM_PASTE, "Paste text"},   {IDM_SEARCH, "Search text"},  {IDM_RUN, "Run"},
        {IDM_TRACE, "Debug"},        {IDM_CONTINUE, "Continue"},   {IDM_STOP, "Stop"},
        {IDM_STEP, "Single Step"},   {IDM_WATCHVAR, "Show Debug Window"},
        {IDM_CONTENTS, "Help Contents"}, {IDM_SEARCHHELP, "Search Help"}};
    for (const auto& [command, hint] : hints) {
        // The tooltip's request is built by hand and sent straight to the main window, so no mouse
        // has to hover. The button is named by idFrom, which carries its command.
        NMTTDISPINFOA info{};
        info.hdr.hwndFrom = ::GetParent(Main().Toolbar());
        info.hdr.idFrom = static_cast<UINT_PTR>(command);
        info.hdr.code = TTN_GETDISPINFOA;
        ::SendMessageA(Main().Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_STREQ(info.lpszText, hint) << command;
    }
}

TEST_F(MainWindowTest, ClosingTheEditorKeepsItAtHand) {
    Command(IDM_NEW);
    ::SendMessageA(Editor().Handle(), WM_CLOSE, 0, 0);
    test::Settle();
    // A minimized window still counts as visible, so this check alone would not tell an open
    // editor from an iconic one; IsIconic does.
    EXPECT_TRUE(::IsWindowVisible(Editor().Handle()));
    EXPECT_TRUE(::IsIconic(Editor().Handle()));
    // One typed character that can be selected shows that the text control still takes input while
    // the editor is minimized.
    Type("X");
    Command(IDM_SELECTALL);
    EXPECT_EQ(Text().Selection().Length, 1u);
}

TEST_F(MainWindowTest, OnlyTheWidthChangesBetweenTheLimits) {
    HWND main = Main().Handle();
    MINMAXINFO limits{};
    ::SendMessageA(main, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // The height depends on the system's metrics: a caption of 23 and a menu of 20 pixels would
    // give 88. The same value is expected as minimum, maximum and maximized height, which leaves
    // only the width to drag.
    const int fixedHeight = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYMENU) + 45;
    EXPECT_EQ(limits.ptMinTrackSize.x, 640);
    EXPECT_EQ(limits.ptMinTrackSize.y, fixedHeight);
    EXPECT_EQ(limits.ptMaxTrackSize.x, 1024);
    EXPECT_EQ(limits.ptMaxTrackSize.y, fixedHeight);
    EXPECT_EQ(limits.ptMaxSize.x, 1024);
    EXPECT_EQ(limits.ptMaxSize.y, fixedHeight);
    RECT rect{};
    ::GetWindowRect(main, &rect);
    EXPECT_EQ(rect.bottom - rect.top, fixedHeight);
}

TEST_F(MainWindowTest, OptionsKeepTheirCheckMarksAndPlacementsForTheNextStart) {
    EXPECT_TRUE(MenuChecked(IDM_COLOURS));
    // The first two options start unchecked and Colours starts checked, so one round of commands
    // covers changes in both directions. DBOnTop is left alone to show that an untouched option is
    // stored as well.
    Command(IDM_MINIMIZE);
    Command(IDM_DBLIST);
    Command(IDM_COLOURS);
    EXPECT_FALSE(MenuChecked(IDM_COLOURS));
    EXPECT_TRUE(MenuChecked(IDM_LINENUMBERS));
    EXPECT_TRUE(MenuChecked(IDM_MINIMIZE));
    EXPECT_TRUE(MenuChecked(IDM_DBLIST));
    EXPECT_FALSE(MenuChecked(IDM_DBTOP));
    ::SetWindowPos(Main().Handle(), nullptr, 30, 40, 700, 10, SWP_NOZORDER);
    Command(IDM_NEW);
    ::SetWindowPos(Editor().Handle(), nullptr, 50, 120, 400, 300, SWP_NOZORDER);
    ASSERT_TRUE(Close());

    // The last argument is what a missing setting reads as. With -1 there, a stored 0 can be told
    // from a value that was never written.
    EXPECT_EQ(ReadSettingNumber("Program", "MinOnRun", -1), 1);
    EXPECT_EQ(ReadSettingNumber("Program", "DBList", -1), 1);
    EXPECT_EQ(ReadSettingNumber("Program", "DBOnTop", -1), 0);
    EXPECT_EQ(ReadSettingNumber("Program", "Colours", -1), 0);
    EXPECT_EQ(ReadSettingNumber("Main", "Left", -1), 30);
    EXPECT_EQ(ReadSettingNumber("Main", "Top", -1), 40);
    // Here -1 is the expected answer: the main window's corner is stored but its width is not,
    // although it was just set to 700.
    EXPECT_EQ(ReadSettingNumber("Main", "Width", -1), -1);
    EXPECT_EQ(ReadSettingNumber("Sourcewin", "Width", -1), 400);
    EXPECT_EQ(ReadSettingText("Sourcewin", "Name", ""), "Courier New");

    // These queries come after Close, so they show what the next start took from the settings and
    // not what the closed window still held.
    EXPECT_TRUE(MenuChecked(IDM_MINIMIZE));
    EXPECT_TRUE(MenuChecked(IDM_DBLIST));
    EXPECT_FALSE(MenuChecked(IDM_COLOURS));
    RECT main{}, editor{};
    ::GetWindowRect(Main().Handle(), &main);
    ::GetWindowRect(Editor().Handle(), &editor);
    EXPECT_EQ(main.left, 30);
    EXPECT_EQ(main.top, 40);
    EXPECT_EQ(editor.left, 50);
    EXPECT_EQ(editor.top, 120);
    EXPECT_EQ(editor.right - editor.left, 400);
    EXPECT_EQ(editor.bottom - editor.top, 300);
}

TEST_F(MainWindowTest, ACheckMarkCountsByItsLowestByte) {
    // Both values are written before the test first asks for the window, because they are read at
    // start-up. 0x100 has a lowest byte of 0 and counts as unchecked; 0x201 has 1 and counts as
    // checked.
    WriteSettingNumber("Program", "MinOnRun", 0x100);
    WriteSettingNumber("Program", "DBOnTop", 0x201);
    EXPECT_FALSE(MenuChecked(IDM_MINIMIZE));
    EXPECT_TRUE(MenuChecked(IDM_DBTOP));
    // Topmost stays disabled while the debug window is not shown.
    EXPECT_FALSE(MenuEnabled(IDM_DBTOP));
}

TEST_F(MainWindowTest, TheDebugWindowButtonFollowsTheWindow) {
    Command(IDM_NEW);
    // The window is opened by the button and closed by the menu command, so both routes must reach
    // the same toggle and leave button, menu item and run state agreeing.
    Click(IDM_WATCHVAR);
    EXPECT_TRUE(Main().Run().DebugWindowShown());
    EXPECT_TRUE(ButtonChecked(IDM_WATCHVAR));
    EXPECT_TRUE(MenuChecked(IDM_WATCHVAR));
    EXPECT_TRUE(MenuEnabled(IDM_DBTOP));
    Command(IDM_WATCHVAR);
    EXPECT_FALSE(Main().Run().DebugWindowShown());
    EXPECT_FALSE(ButtonChecked(IDM_WATCHVAR));
    EXPECT_FALSE(MenuChecked(IDM_WATCHVAR));
    EXPECT_FALSE(MenuEnabled(IDM_DBTOP));
}

TEST_F(MainWindowTest, HelpCommandsAndTheAboutBox) {
    Command(IDM_NEW);
    Type("INFO");
    // The four selected characters become the key of the help search, which is why "INFO" appears
    // beside PartialKey in the expected list.
    Text().Select(0, 4);
    Command(IDM_CONTENTS);
    Command(IDM_CMDREF);
    Command(IDM_FUNCREF);
    Click(IDM_SEARCHHELP);
    Command(IDM_HOWTOUSEHELP);
    Command(IDM_ABOUT);
    using H = HelpCommand;
    const std::vector<std::pair<H, std::string>> expected = {
        {H::Contents, ""}, {H::Topic, "cmdref"}, {H::Topic, "funcref"},
        {H::PartialKey, "INFO"}, {H::HelpOnHelp, ""}};
    // The requests are compared in the order they were made, so a command that asks for the wrong
    // topic or asks twice fails. The About box is counted separately.
    EXPECT_EQ(Answers().Help, expected);
    EXPECT_EQ(Answers().Abouts, 1);
}

TEST_F(MainWindowTest, TheRealAboutBoxShowsTheProductAndItsVersion) {
    std::string product, version;
    bool bold = false;
    // The driver must exist before ShowAboutBox is called, as a modal call returns only once the
    // box is closed. The callback copies what it needs while the controls exist and then presses
    // OK.
    test::ModalDriver driver("About Kestovane", [&](HWND box) {
        product = test::WindowText(::GetDlgItem(box, IDC_ABOUT_PRODUCT));
        version = test::WindowText(::GetDlgItem(box, IDC_ABOUT_VERSION));
        LOGFONTA font{};
        auto handle = reinterpret_cast<HFONT>(
            ::SendMessageA(::GetDlgItem(box, IDC_ABOUT_PRODUCT), WM_GETFONT, 0, 0));
        ::GetObjectA(handle, sizeof font, &font);
        bold = font.lfWeight >= FW_BOLD;
        test::PressButton(box, IDOK);
    });
    ShowAboutBox(Main().Handle());
    EXPECT_EQ(product, "Kestovane");
    EXPECT_EQ(version, "Version 2.00");
    EXPECT_TRUE(bold);
}

TEST_F(MainWindowTest, AcceleratorsActOnlyWhileTheMainWindowOrTheEditorIsActive) {
    TMainWin& main = Main();
    // A key as the loop receives it, with Ctrl held or as an Alt key.
    auto press = [&](UINT virtualKey, bool control, bool alt) {
        // Accelerators are matched against the thread's keyboard state, not against the message
        // alone, so Ctrl or Alt is set there first; 0x80 is the bit for a held key. Both are
        // cleared again afterwards, or the next press would inherit them.
        BYTE keys[256] = {};
        keys[VK_CONTROL] = control ? 0x80 : 0;
        keys[VK_MENU] = alt ? 0x80 : 0;
        ::SetKeyboardState(keys);
        MSG message{};
        // The message goes to whatever window is active at that moment, so the SetActiveWindow
        // before each press decides the case.
        message.hwnd = ::GetActiveWindow();
        message.message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        message.wParam = virtualKey;
        // Bit 29 marks a key pressed with Alt down, and the low 1 is the repeat count.
        message.lParam = alt ? (1 << 29) | 1 : 1;
        bool taken = FilterEnvironmentMessage(main, message);
        keys[VK_CONTROL] = keys[VK_MENU] = 0;
        ::SetKeyboardState(keys);
        test::Settle();
        return taken;
    };
    // Another window of the process, as a script dialog would be.
    HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 300, 100, 50,
                                   nullptr, nullptr, nullptr, nullptr);
    ::SetActiveWindow(other);
    // A refused key must also have no effect, so the checks after the two presses confirm that the
    // main window still exists and the editor is still hidden.
    EXPECT_FALSE(press('X', false, true));
    EXPECT_FALSE(press('N', true, false));
    EXPECT_FALSE(destroyed_);
    EXPECT_FALSE(::IsWindowVisible(Editor().Handle()));
    ::DestroyWindow(other);

    ::SetActiveWindow(main.Handle());
    EXPECT_TRUE(press('N', true, false));
    EXPECT_TRUE(::IsWindowVisible(Editor().Handle()));
    ::SetActiveWindow(Editor().Handle());
    // Alt+X comes last because it destroys the main window, which the earlier presses need.
    EXPECT_TRUE(press('X', false, true));
    EXPECT_TRUE(destroyed_);
}

}  // namespace
}  // namespace kv
