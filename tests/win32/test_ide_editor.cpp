// The editor in real windows: the status bar, the Edit menu's rules, the real
// find-and-replace dialog driven by its buttons (its direction, Find
// Previous), pasting, the pop-up menu's breakpoints and help, HighlightLine,
// the font and where the font dialog starts, Command Line and Default
// Directory.
#include "IdeTestSupport.h"
#include "ModalDriver.h"

#include <dlgs.h>

#include <algorithm>
#include <cstring>

#include "engine/EngineState.h"
#include "win32/host/Handles.h"
#include "win32/host/SettingsStore.h"
#include "win32/ide/ScriptColours.h"
#include "win32/ide/MessageFilter.h"

namespace kv {
namespace {

using test::Answers;

// Runs the editor on a fresh, unnamed script in each test and drives it by menu commands, window
// messages and posted keys. Answers() holds the replies queued for the boxes the editor would open
// and records the warnings, questions and help calls it makes, so a test queues its reply before
// it sends the command. Main(), Editor() and Text() reach the live windows, and after Close() they
// show an environment that has read its settings again. The free functions between the tests read
// back painted pixels and fonts, or feed keys through the environment's message filter.
class EditorTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        Command(IDM_NEW);
    }
    // Leaves the caret at the start, so a search that follows covers the whole text. It also
    // leaves nothing to undo, which the breakpoint test relies on when it finds Undo disabled
    // after a single step.
    void SetText(const std::string& text) {
        Text().SetText(text);
        Text().Select(0, 0);
    }
    TextSelection Selection() { return Text().Selection(); }

    // The find-and-replace dialog, filled and pressed as a person would.
    HWND FindDialog() {
        // An open dialog is used again instead of sending the command twice, so whatever a test
        // has set in it, such as the direction, still holds at the next press.
        if (!Editor().FindDialog()) Command(IDM_SEARCH);
        return Editor().FindDialog();
    }
    // Both texts and both check boxes are written at each press, so an option left out is switched
    // off, not kept from the press before. The direction buttons are not touched: a test that
    // wants Up sets rad1 itself. IDOK is Find Next, psh1 Replace and psh2 Replace All.
    void Press(int button, const std::string& find, const std::string& replace = {},
               bool matchCase = false, bool wholeWord = false) {
        HWND dialog = FindDialog();
        // A fatal assertion in a helper ends the helper only; the test goes on with its next line.
        ASSERT_NE(dialog, nullptr);
        ::SetDlgItemTextA(dialog, edt1, find.c_str());
        ::SetDlgItemTextA(dialog, edt2, replace.c_str());
        ::CheckDlgButton(dialog, chx1, wholeWord ? BST_CHECKED : BST_UNCHECKED);
        ::CheckDlgButton(dialog, chx2, matchCase ? BST_CHECKED : BST_UNCHECKED);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
        test::Settle();
    }
    void FindNext(const std::string& find, bool matchCase = false, bool wholeWord = false) {
        Press(IDOK, find, {}, matchCase, wholeWord);
    }
    // Replaces whatever the clipboard held with plain text. The extra byte is the closing zero
    // that CF_TEXT needs to mark its end.
    void PutOnClipboard(const std::string& text) {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        // The clipboard takes movable memory only, and once SetClipboardData has accepted the
        // block it belongs to the system, so it is not freed here.
        HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(::GlobalLock(memory), text.c_str(), text.size() + 1);
        ::GlobalUnlock(memory);
        ::SetClipboardData(CF_TEXT, memory);
        ::CloseClipboard();
    }
    // Sends the message Windows sends before a menu drops down, since the items are enabled or
    // grayed at that moment; without it the state read would be an old one. The Edit menu is the
    // second, at index 1. An item that is missing gives -1, which has the grayed bit set, and so
    // counts as not enabled.
    bool EditItemEnabled(int command) {
        HMENU edit = ::GetSubMenu(Main().Menu(), 1);
        ::SendMessageA(Main().Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), 1);
        return !(::GetMenuState(edit, command, MF_BYCOMMAND) & MF_GRAYED);
    }
    // The caret is an offset in characters from 0, with CR and LF counted as one each. The editor
    // has to learn of the new caret before the menu is prepared, because the breakpoint caption
    // depends on the caret's line. Any selection is dropped.
    void Popup(std::size_t caret) {
        Text().Select(caret, 0);
        Editor().UpdateCursorPosn();
        Editor().PopupMenuPopup();
    }
    std::string PopupCaption(int command) {
        char caption[128] = {};
        ::GetMenuStringA(::GetSubMenu(Editor().PopupMenu(), 0), command, caption, sizeof caption,
                         MF_BYCOMMAND);
        return caption;
    }
    // The command goes straight to the editor's window and not through the menu, so a grayed item
    // does not hold it back here.
    void PopupCommand(int command) {
        ::SendMessageA(Editor().Handle(), WM_COMMAND, command, 0);
        test::Settle();
    }
};

TEST_F(EditorTest, StatusBarShowsTheCaretAndTheModifiedMark) {
    EXPECT_EQ(Status(0), "  Line: 1  Col: 1");
    EXPECT_EQ(Status(1), "");
    Type("ab\rxyz");
    // Lines and columns count from 1: after three characters on the second line the caret stands
    // at column 4.
    EXPECT_EQ(Status(0), "  Line: 2  Col: 4");
    EXPECT_EQ(Status(1), "  Modified");
    // The status bar reports the right edge of each part, not its width, so the widths of the
    // second and third are differences.
    int parts[3] = {};
    ::SendMessageA(Editor().StatusBar(), SB_GETPARTS, 3, reinterpret_cast<LPARAM>(parts));
    EXPECT_EQ(parts[0], 160);
    EXPECT_EQ(parts[1] - parts[0], 72);
    EXPECT_EQ(parts[2] - parts[1], 50);
}

TEST_F(EditorTest, TheEditControlHasNoWrapBothScrollBarsAndNoTextLimit) {
    LONG style = ::GetWindowLongA(Text().Handle(), GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_AUTOHSCROLL);
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_TRUE(style & WS_VSCROLL);
    // With this style the selection stays visible while another window, such as the find dialog,
    // has the focus.
    EXPECT_TRUE(style & ES_NOHIDESEL);
    EXPECT_EQ(LOWORD(::SendMessageA(Text().Handle(), EM_GETMARGINS, 0, 0)), 10);
    // A limit on the text would cut this short, and the length read back would be smaller.
    std::string big(3'000'000, 'x');
    SetText(big);
    EXPECT_EQ(Text().Length(), big.size());
    LOGFONTA font{};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(Text().Handle(), WM_GETFONT, 0, 0)),
                 sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Courier New");
    // A negative height asks for the height of the characters without the extra leading: 12
    // pixels, which is 9 points at 96 dots per inch (9 * 96 / 72).
    EXPECT_EQ(font.lfHeight, -12);
}

TEST_F(EditorTest, EditMenuFollowsTheSelectionTheClipboardAndTheRunState) {
    SetText("abc");
    EXPECT_FALSE(EditItemEnabled(IDM_CUT));
    Text().Select(0, 2);
    EXPECT_TRUE(EditItemEnabled(IDM_CUT));
    EXPECT_TRUE(EditItemEnabled(IDM_COPY));
    EXPECT_TRUE(EditItemEnabled(IDM_DELETE));
    PutOnClipboard("x");
    EXPECT_TRUE(EditItemEnabled(IDM_PASTE));
    EXPECT_TRUE(EditItemEnabled(IDM_SELECTALL));
    // Only the state of the controls is changed; no script runs. The selection of "ab" outlasts
    // it, which is why Delete further down leaves just "c".
    Main().SetRunButtons(RunControlsOf(RunState::Running));
    for (int command : {IDM_CUT, IDM_COPY, IDM_DELETE, IDM_PASTE, IDM_SELECTALL, IDM_UNDO})
        EXPECT_FALSE(EditItemEnabled(command)) << command;
    Main().SetRunButtons(RunControlsOf(RunState::Ready));
    Command(IDM_DELETE);
    EXPECT_EQ(Text().Text(), "c");
    EXPECT_TRUE(EditItemEnabled(IDM_UNDO));
    Command(IDM_UNDO);
    EXPECT_EQ(Text().Text(), "abc");
}

TEST_F(EditorTest, PastedLineFeedsBecomeCrLfSoLinesStayTheEnginesLines) {
    // A lone LF and a lone CR, one of each: both have to come out as CR LF.
    PutOnClipboard("A\nB\rC");
    Command(IDM_PASTE);
    EXPECT_EQ(Text().Text(), "A\r\nB\r\nC");
    // Shift+Insert and the control's own menu paste the same way.
    ::SendMessageA(Text().Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(Text().Text(), "A\r\nB\r\nCA\r\nB\r\nC");
    // The second paste goes in behind the "C" of the first, so its "A" joins that line: 3 + 3 - 1
    // = 5 lines.
    EXPECT_EQ(Text().LineCount(), 5);
}

TEST_F(EditorTest, FindNextWalksTheMatchesAndThenWarns) {
    SetText("abab");
    FindNext("ab");
    // A match that begins right at the caret counts. The next search moves on from the selected
    // match to offset 2, and the third finds nothing: it does not wrap round to the start, and it
    // leaves the selection where it was.
    EXPECT_EQ(Selection().Start, 0u);
    EXPECT_EQ(Selection().Length, 2u);
    FindNext("ab");
    EXPECT_EQ(Selection().Start, 2u);
    FindNext("ab");
    EXPECT_EQ(Selection().Start, 2u);
    EXPECT_EQ(Answers().Warnings, std::vector<std::string>{"Cannot find \"ab\""});
}

TEST_F(EditorTest, FindWorksBeyond65535CharactersWithCaseAndWholeWords) {
    // The dots push the words past what 16 bits can hold, so an offset cut to a word anywhere on
    // the way would come back wrong. The space is at 70,000, "Needle" at 70,001, "needle" at
    // 70,008 and "needles" at 70,015.
    std::string text(70'000, '.');
    text += " Needle needle needles";
    SetText(text);
    FindNext("needle", true);
    EXPECT_EQ(Selection().Start, 70'008u);
    Text().Select(0, 0);
    FindNext("NEEDLE");
    EXPECT_EQ(Selection().Start, 70'001u);
    // The search goes on from the match at 70,001. The last one then fails, because "needle"
    // inside "needles" is not a whole word.
    FindNext("needle", false, true);
    EXPECT_EQ(Selection().Start, 70'008u);
    FindNext("needle", false, true);
    EXPECT_TRUE(Answers().Warnings.size() == 1u) << Answers().Warnings.size();
}

TEST_F(EditorTest, ReplaceTakesTheSelectionOnlyWhenItMatchesByTheDialogsOptions) {
    SetText("Foo foo foo");
    Text().Select(0, 3);
    // With Match Case, "Foo" is no match of "foo": it stays, the next one is selected.
    Press(psh1, "foo", "bar", true);
    EXPECT_EQ(Text().Text(), "Foo foo foo");
    EXPECT_EQ(Selection().Start, 4u);
    // Now the selection, at offset 4, does match: it is replaced, and the same press goes on to
    // select the next match at 8.
    Press(psh1, "foo", "bar", true);
    EXPECT_EQ(Text().Text(), "Foo bar foo");
    EXPECT_EQ(Selection().Start, 8u);
    // Without it, any case matches.
    Text().Select(0, 3);
    Press(psh1, "foo", "bar");
    EXPECT_EQ(Text().Text(), "bar bar foo");
    // "Foo" at 0 became "bar" and the search went on behind it. The "bar" at 4 is no match, so the
    // "foo" at 8 is selected.
    EXPECT_EQ(Selection().Start, 8u);
    EXPECT_TRUE(Answers().Warnings.empty());
}

TEST_F(EditorTest, ReplaceAllTakesTheWholeTextAndOneUndoTakesItBack) {
    SetText("x a a a\r\na");
    // The second "a" is selected, with one match before it and two after. A replacement that began
    // at the selection would give 3, not 4.
    Text().Select(4, 1);
    Press(psh2, "a", "bb");
    EXPECT_EQ(Text().Text(), "x bb bb bb\r\nbb");
    EXPECT_EQ(Status(0), "  4 replaced");
    EXPECT_TRUE(Answers().Warnings.empty());
    Command(IDM_UNDO);
    EXPECT_EQ(Text().Text(), "x a a a\r\na");
    // The selection comes back as it was, not the whole text.
    EXPECT_EQ(Selection().Start, 4u);
    EXPECT_EQ(Selection().Length, 1u);
    Command(IDM_REDO);
    EXPECT_EQ(Text().Text(), "x bb bb bb\r\nbb");
    // Back to the original text, so that a replacement made during the run would show.
    Command(IDM_UNDO);
    // A run in progress keeps the text as it is.
    Main().SetRunButtons(RunControlsOf(RunState::Running));
    Press(psh2, "a", "bb");
    EXPECT_EQ(Text().Text(), "x a a a\r\na");
}

TEST_F(EditorTest, F3FindsAgainAndTheDialogCanBeClosed) {
    HWND dialog = FindDialog();
    ASSERT_NE(dialog, nullptr);
    SetText("one two one");
    FindNext("one");
    // Takes its search text from the dialog's last search. The matches are at 0 and 8, and the
    // first is already selected.
    Command(IDM_FINDNEXT);
    EXPECT_EQ(Selection().Start, 8u);
    ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    test::Settle();
    // A null handle is what makes the next search command open a new dialog.
    EXPECT_EQ(Editor().FindDialog(), nullptr);
}

// F3 and Shift+F3 as the message loop receives them, Shift held or not.
bool PressF3(TMainWin& main, bool shift) {
    BYTE keys[256] = {};
    // The high bit of an entry marks the key as held. The table belongs to this thread and is what
    // GetKeyState reads, so the filter sees Shift without any real key being pressed.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    // Pressed in the editor, as after a click into its text.
    ::SetActiveWindow(main.Editor().Handle());
    MSG key{main.Editor().Editor().Handle(), WM_KEYDOWN, VK_F3, 1, 0, {}};
    // True means that the filter used the key up itself, so a message loop would not pass it on to
    // the text control.
    const bool taken = FilterEnvironmentMessage(main, key);
    // Shift is let go again, or the keys of later steps would still count as shifted.
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    test::Settle();
    return taken;
}

TEST_F(EditorTest, TheDialogsUpSearchesBackwardAndF3DownAndShiftF3UpWhateverTheDirection) {
    SetText("one two one two one");
    // The matches are at 0, 8 and 16. The caret starts on the middle one, so that a step either
    // way has somewhere to go.
    Text().Select(8, 0);
    FindNext("one");
    EXPECT_EQ(Selection().Start, 8u);
    EXPECT_TRUE(PressF3(Main(), true));
    EXPECT_EQ(Selection().Start, 0u);
    EXPECT_TRUE(PressF3(Main(), false));
    EXPECT_EQ(Selection().Start, 8u);
    // Up in the dialog turns its Find Next backward, and F3 and Shift+F3 not.
    HWND dialog = FindDialog();
    // rad2 is Down, which a new dialog starts with; rad1 is Up.
    EXPECT_EQ(::IsDlgButtonChecked(dialog, rad2), BST_CHECKED);
    ::CheckRadioButton(dialog, rad1, rad2, rad1);
    FindNext("one");
    EXPECT_EQ(Selection().Start, 0u);
    EXPECT_TRUE(PressF3(Main(), false));
    EXPECT_EQ(Selection().Start, 8u);
    EXPECT_TRUE(PressF3(Main(), false));
    EXPECT_EQ(Selection().Start, 16u);
    EXPECT_TRUE(PressF3(Main(), true));
    EXPECT_EQ(Selection().Start, 8u);
    // The direction outlasts the dialog; the keys still go their own ways.
    ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    test::Settle();
    Command(IDM_FINDPREVIOUS);
    EXPECT_EQ(Selection().Start, 0u);
    EXPECT_TRUE(Answers().Warnings.empty());
    Command(IDM_FINDPREVIOUS);
    EXPECT_EQ(Answers().Warnings, std::vector<std::string>{"Cannot find \"one\""});
    // The dialog was closed, so this opens a new one, and it has to come up with Up still chosen.
    EXPECT_EQ(::IsDlgButtonChecked(FindDialog(), rad1), BST_CHECKED);
}

// A long script, Replace All with Up chosen and the caret late in it: every
// occurrence goes, the count shows, and one Undo brings them all back.
TEST_F(EditorTest, ReplaceAllReplacesEveryOccurrenceWhateverTheDirectionAndTheCaret) {
    std::string script;
    // Each fourth line, from 0 to 19996, holds one match: 5,000 in all.
    for (int line = 0; line < 20000; ++line)
        script += line % 4 == 0 ? "INFO target " + std::to_string(line) + "\r\n" : "REM nothing here\r\n";
    SetText(script);
    const std::size_t caret = Text().LineStart(15001);
    Text().Select(caret, 0);
    ::CheckRadioButton(FindDialog(), rad1, rad2, rad1);
    Press(psh2, "target", "done");
    const std::string& replaced = Text().Text();
    EXPECT_EQ(replaced.find("target"), std::string::npos);
    EXPECT_EQ(Text().Line(0), "INFO done 0");
    EXPECT_EQ(Text().Line(19996), "INFO done 19996");
    EXPECT_EQ(Status(0), "  5000 replaced");
    EXPECT_TRUE(Answers().Warnings.empty());
    // The caret stays on its line.
    EXPECT_EQ(Editor().CursorLine(), 15001);
    Command(IDM_UNDO);
    EXPECT_EQ(Text().Text(), script);
    EXPECT_EQ(Selection().Start, caret);
    // Nothing to replace says so too, without a box.
    Press(psh2, "absent", "x");
    EXPECT_EQ(Status(0), "  0 replaced");
    EXPECT_TRUE(Answers().Warnings.empty());
}

// Whether a pixel of the colour is painted in the line's row of the editor.
bool RowHasColour(HWND control, std::int32_t line, COLORREF colour) {
    // Gives the top of a row in pixels from the position of its first character, which comes back
    // with y in the high word. That word is read as unsigned, so the row must not be scrolled off
    // above the window.
    const auto rowTop = [control](std::int32_t row) {
        const auto offset = ::SendMessageA(control, EM_LINEINDEX, static_cast<WPARAM>(row), 0);
        return static_cast<int>(HIWORD(::SendMessageA(control, EM_POSFROMCHAR, static_cast<WPARAM>(offset), 0)));
    };
    // The height of a row is the distance between the first two, so the text needs at least two
    // lines.
    const int top = rowTop(line), height = rowTop(1) - rowTop(0);
    RECT client{};
    ::GetClientRect(control, &client);
    // Reads what is on the screen now, gutter included, and compares exact colours. Callers
    // therefore have pending painting done first with UpdateWindow or RedrawWindow.
    WindowDC dc(control);
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < client.right; ++x)
            if (::GetPixel(dc.Get(), x, y) == colour) return true;
    return false;
}

// The colour the environment's colourer gives a line's first run.
COLORREF FirstRunColour(std::string_view line) {
    // Asks the colourer itself, so the tests name no colours of their own and go on working when
    // the palette changes. A line without runs is drawn in the window's text colour.
    std::vector<ui::TextEditColourRun> runs;
    ScriptColourer()(line, runs);
    return runs.empty() ? ::GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(runs.front().Colour);
}

TEST_F(EditorTest, PaintsEachLineInTheColourOfWhatItRuns) {
    const std::vector<std::string> lines{"INFO \"x\"", "FROB 1", ":START", "REM note", "BREAK", "%A = 1"};
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Adds a seventh line, row 6, with no line break behind it. The end of the text is then
    // text.size() + 3, where the "!" is typed.
    SetText(text + "INF");
    const HWND control = Text().Handle();
    // Distinct colours, so a row that shows one shows its own kind.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            EXPECT_NE(FirstRunColour(lines[i]), FirstRunColour(lines[j])) << i << " " << j;
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(RowHasColour(control, static_cast<std::int32_t>(i), FirstRunColour(lines[i]))) << lines[i];
    // Typing recolours the line: "INF" is a command, "INF!" is none.
    const COLORREF command = FirstRunColour("INFO"), invalid = FirstRunColour("FROB");
    EXPECT_TRUE(RowHasColour(control, 6, command));
    Text().Select(text.size() + 3, 0);
    ::SendMessageA(control, WM_CHAR, '!', 0);
    ::UpdateWindow(control);
    EXPECT_TRUE(RowHasColour(control, 6, invalid));
    EXPECT_FALSE(RowHasColour(control, 6, command));
    // The selection keeps the system's colours over the runs.
    Text().Select(0, 4);
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(RowHasColour(control, 0, ::GetSysColor(COLOR_HIGHLIGHTTEXT)));
    // The selection covers just the word "INFO", the only part of row 0 in the command colour, so
    // that colour has to be gone from the row.
    EXPECT_FALSE(RowHasColour(control, 0, command));
    // Off, every line is in the one colour.
    Text().SetColouring(false);
    ::UpdateWindow(control);
    // Row 0 is left out: its first word is still selected and would not show its own colour in
    // either case.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_FALSE(RowHasColour(control, static_cast<std::int32_t>(i), FirstRunColour(lines[i]))) << lines[i];
}

TEST_F(EditorTest, TheGutterNumbersTheLinesAndMarksBreakLinesAndThePausedLine) {
    // The break line is indented and in small letters and still has to get its mark.
    SetText("INFO a\r\n  break\r\nINFO c");
    const HWND control = Text().Handle();
    // The x position is a signed 16-bit value, negative when the text is scrolled to the left, so
    // it goes through short before it becomes an int.
    const auto textLeft = [control] {
        return static_cast<int>(static_cast<short>(LOWORD(::SendMessageA(control, EM_POSFROMCHAR, 0, 0))));
    };
    const int withGutter = textLeft();
    const COLORREF mark = RGB(200, 0, 0), arrow = RGB(255, 210, 0);
    // The line counts from 0, so this is "INFO c".
    Text().SetPausedLine(2);
    ::UpdateWindow(control);
    EXPECT_FALSE(RowHasColour(control, 0, mark));
    EXPECT_TRUE(RowHasColour(control, 1, mark));
    EXPECT_FALSE(RowHasColour(control, 1, arrow));
    EXPECT_TRUE(RowHasColour(control, 2, arrow));
    // Clicks still land on the characters, right of the gutter.
    const int third = LOWORD(::SendMessageA(control, EM_POSFROMCHAR, 3, 0));
    ::SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(third + 1, 1));
    ::SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(third + 1, 1));
    // The click was one pixel inside the fourth character, as the control itself reports its
    // place. Hit testing that left out the gutter's width would give another offset.
    EXPECT_EQ(Selection().Start, 3u);
    // Options > Line Numbers takes the gutter and its marks away.
    Command(IDM_LINENUMBERS);
    EXPECT_LT(textLeft(), withGutter);
    ::UpdateWindow(control);
    EXPECT_FALSE(RowHasColour(control, 1, mark));
    EXPECT_FALSE(RowHasColour(control, 2, arrow));
    Command(IDM_LINENUMBERS);
    EXPECT_EQ(textLeft(), withGutter);
}

TEST_F(EditorTest, BreakpointsFromThePopupMoveThePausedLine) {
    SetText("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6");
    // Counted from 0, this is L5. The engine has to stay on the same statement and not on the same
    // number, so each line put in or taken out above it moves the value by one.
    Engine().CurrentLine = 4;
    Popup(8);   // line 3
    EXPECT_EQ(PopupCaption(IDM_BREAKPOINT), "Add &Breakpoint at Cursor");
    PopupCommand(IDM_BREAKPOINT);
    EXPECT_EQ(Text().Text(), "L1\r\nL2\r\nBREAK\r\nL3\r\nL4\r\nL5\r\nL6");
    EXPECT_EQ(Engine().CurrentLine, 5);
    // The caret stays with L3, which the new line pushed from 2 to 3. Offset 8 is now the start of
    // the BREAK line, so the same Popup(8) offers to remove it.
    EXPECT_EQ(Editor().CursorLine(), 3);

    Popup(8);
    EXPECT_EQ(PopupCaption(IDM_BREAKPOINT), "Remove &Breakpoint at Cursor");
    PopupCommand(IDM_BREAKPOINT);
    EXPECT_EQ(Text().Text(), "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6");
    EXPECT_EQ(Engine().CurrentLine, 4);

    SetText("BREAK\r\nbreak 1\r\nA\r\n  BREAK\r\nB");
    Engine().CurrentLine = 4;
    PopupCommand(IDM_CLEARBP);
    EXPECT_EQ(Text().Text(), "A\r\nB");
    // Three lines go, all of them above B, so 4 becomes 1. "break 1" counts as a breakpoint too,
    // as does the indented one.
    EXPECT_EQ(Engine().CurrentLine, 1);
    // One command, one undo step.
    Command(IDM_UNDO);
    EXPECT_EQ(Text().Text(), "BREAK\r\nbreak 1\r\nA\r\n  BREAK\r\nB");
    EXPECT_FALSE(EditItemEnabled(IDM_UNDO));
}

// Undo and Redo know where the text was saved: there it is unmodified, and
// closing asks nothing.
TEST_F(EditorTest, UndoToTheSavedTextClearsModifiedAndRedoMakesTheEditsAgain) {
    char redoCaption[64] = {};
    ::GetMenuStringA(Main().Menu(), IDM_REDO, redoCaption, sizeof redoCaption, MF_BYCOMMAND);
    EXPECT_STREQ(redoCaption, "&Redo\tCtrl+Y");
    Type("one");
    // The script has no name yet, so saving asks for one and takes this answer.
    Answers().SaveNames.push_back(folder_.Path() + "\\undo.kvs");
    Command(IDM_SAVE);
    ASSERT_FALSE(Text().Modified());
    // This goes on the same line as "one", which typing alone would make a single undo step. The
    // save in between has to end the first step, or Undo would skip past the saved text.
    Type(" two");
    EXPECT_EQ(Status(1), "  Modified");
    EXPECT_FALSE(EditItemEnabled(IDM_REDO));

    Command(IDM_UNDO);
    EXPECT_EQ(Text().Text(), "one");
    EXPECT_FALSE(Text().Modified());
    EXPECT_EQ(Status(1), "");
    EXPECT_TRUE(EditItemEnabled(IDM_REDO));
    // Empty as the script was at first, but not what the file holds, so it counts as modified
    // again.
    Command(IDM_UNDO);   // past the saved text
    EXPECT_EQ(Text().Text(), "");
    EXPECT_EQ(Status(1), "  Modified");
    Command(IDM_REDO);
    EXPECT_EQ(Text().Text(), "one");
    EXPECT_EQ(Status(1), "");
    // Ctrl+Y as the message loop receives it.
    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    MSG key{};
    key.hwnd = Text().Handle();
    key.message = WM_KEYDOWN;
    key.wParam = 'Y';
    key.lParam = 1;
    // The filter has to take the key, or it would go on to the text control as ordinary typing.
    EXPECT_TRUE(FilterEnvironmentMessage(Main(), key));
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    test::Settle();
    EXPECT_EQ(Text().Text(), "one two");
    EXPECT_EQ(Status(1), "  Modified");
    EXPECT_FALSE(EditItemEnabled(IDM_REDO));

    // From "one two" back to "one", the text in the file, so that closing has nothing to ask.
    Command(IDM_UNDO);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(Answers().QuestionTexts.empty()) << ::testing::PrintToString(Answers().QuestionTexts);
}

TEST_F(EditorTest, HelpAtCursorNamesTheWordOrFunction) {
    SetText("INFO @LEN(%A)");
    // Offset 8 is the "N" inside "@LEN", so the function is named; offset 0 is in "INFO". The
    // command reference has the same topic wherever the caret is.
    Popup(8);
    PopupCommand(IDM_CURSORHELP);
    Popup(0);
    PopupCommand(IDM_CURSORHELP);
    PopupCommand(IDM_CMDREF);
    using H = HelpCommand;
    const std::vector<std::pair<H, std::string>> expected = {
        {H::Topic, "fn_LEN"}, {H::Topic, "key_INFO"}, {H::Topic, "cmdref"}};
    EXPECT_EQ(Answers().Help, expected);
}

// The pop-up menu's clipboard items, beside its own, enabled as the Edit menu's are.
TEST_F(EditorTest, ThePopupMenuCutsCopiesPastesDeletesAndSelectsAll) {
    const auto popupEnabled = [this](int command) {
        const UINT state = ::GetMenuState(::GetSubMenu(Editor().PopupMenu(), 0), command, MF_BYCOMMAND);
        // Checked apart from the flags: a missing item gives -1, in which the grayed bits are set
        // too, and would pass for a disabled one.
        EXPECT_NE(state, static_cast<UINT>(-1)) << command << " is missing";
        return !(state & (MF_GRAYED | MF_DISABLED));
    };
    for (int command : {IDM_CUT, IDM_COPY, IDM_PASTE, IDM_DELETE, IDM_SELECTALL})
        EXPECT_FALSE(PopupCaption(command).empty()) << command;
    SetText("INFO one");
    PutOnClipboard("x");
    Popup(2);
    for (int command : {IDM_CUT, IDM_COPY, IDM_DELETE}) EXPECT_FALSE(popupEnabled(command)) << command;
    EXPECT_TRUE(popupEnabled(IDM_PASTE));
    EXPECT_TRUE(popupEnabled(IDM_SELECTALL));
    EXPECT_TRUE(popupEnabled(IDM_CURSORHELP));

    Text().Select(5, 3);
    // Called directly, because Popup() would set the caret and drop the selection that this step
    // is about.
    Editor().PopupMenuPopup();
    for (int command : {IDM_CUT, IDM_COPY, IDM_DELETE}) EXPECT_TRUE(popupEnabled(command)) << command;
    PopupCommand(IDM_CUT);
    EXPECT_EQ(Text().Text(), "INFO ");
    PopupCommand(IDM_PASTE);
    // Cut has put "one" on the clipboard in place of the "x", and pasting does not use it up.
    PopupCommand(IDM_PASTE);
    EXPECT_EQ(Text().Text(), "INFO oneone");
    PopupCommand(IDM_SELECTALL);
    EXPECT_EQ(Selection().Length, Text().Length());
    PopupCommand(IDM_COPY);
    PopupCommand(IDM_DELETE);
    EXPECT_EQ(Text().Text(), "");
    PopupCommand(IDM_PASTE);
    EXPECT_EQ(Text().Text(), "INFO oneone");

    // While a run reads the text, none of them changes it.
    Text().Select(0, 4);
    Main().SetRunButtons(RunControlsOf(RunState::Running));
    Editor().PopupMenuPopup();
    for (int command : {IDM_CUT, IDM_COPY, IDM_PASTE, IDM_DELETE, IDM_SELECTALL})
        EXPECT_FALSE(popupEnabled(command)) << command;
}

// Keys as the keyboard sends them, through the environment's own message
// loop: the key going down (Shift held for a capital), the character the
// loop makes of it, the key coming up. A control character (Ctrl+Z, Ctrl+V)
// comes as its character alone.
void TypeKeys(TMainWin& main, const std::string& text) {
    const HWND control = main.Editor().Editor().Handle();
    // Each message is handled before the next is posted, and the environment's filter sees it
    // first, as in the real loop.
    const auto pump = [&main] {
        test::FlushEvents(5, [&main](MSG& message) { return FilterEnvironmentMessage(main, message); });
    };
    for (char c : text) {
        if (c != '\r' && static_cast<unsigned char>(c) < 0x20) {
            ::PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1);
            pump();
            continue;
        }
        // The low byte is the virtual key and bit 0x100 says that Shift is needed: "A" gives
        // 0x141, "a" gives 0x41. The answer follows the keyboard layout in use.
        const SHORT scan = c == '\r' ? VK_RETURN : ::VkKeyScanA(c);
        BYTE keys[256] = {};
        if (scan & 0x100) keys[VK_SHIFT] = 0x80;
        ::SetKeyboardState(keys);
        ::PostMessageA(control, WM_KEYDOWN, scan & 0xFF, 1);
        // The character is made from the key while this runs and takes its case from the keyboard
        // state, so Shift may be released only afterwards.
        pump();
        keys[VK_SHIFT] = 0;
        ::SetKeyboardState(keys);
        ::PostMessageA(control, WM_KEYUP, scan & 0xFF, 0xC0000001);
        pump();
    }
}

TEST_F(EditorTest, TheLineBeingTypedTakesItsColoursAtEveryKey) {
    const HWND control = Text().Handle();
    // A line below, so that every row read has one after it.
    SetText("\r\nREM below");
    std::string line;
    for (char c : std::string("INFO x\rFAIL")) {
        TypeKeys(Main(), std::string(1, c));
        // Follows what the caret's line should hold: Enter starts an empty one, any other key adds
        // to it.
        line = c == '\r' ? "" : line + c;
        const std::int32_t row = Editor().CursorLine();
        ASSERT_EQ(Text().Line(row), line);
        // A one-letter line does nothing; its letter is too thin to read back.
        if (line.size() < 2) continue;
        ::UpdateWindow(control);
        // Each key's own colour shows at once, the one before it no longer.
        const COLORREF now = FirstRunColour(line), before = FirstRunColour(line.substr(0, line.size() - 1));
        EXPECT_TRUE(RowHasColour(control, row, now)) << line;
        // The old colour is looked for from the third letter on, when the text before the key had
        // at least two letters.
        if (before != now && line.size() > 2) {
            EXPECT_FALSE(RowHasColour(control, row, before)) << line;
        }
    }
    EXPECT_EQ(FirstRunColour("FAIL"), FirstRunColour("FROB")) << "no command";
    EXPECT_NE(FirstRunColour("FAIL"), FirstRunColour("INFO"));
}

// The rows of the text control as they are on the screen.
std::vector<COLORREF> Rows(HWND control, int rows) {
    RECT client{};
    ::GetClientRect(control, &client);
    const int height = HIWORD(::SendMessageA(control, EM_POSFROMCHAR,
                                             ::SendMessageA(control, EM_LINEINDEX, 1, 0), 0));
    std::vector<COLORREF> pixels;
    WindowDC dc(control);
    for (int y = 0; y < rows * height; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(::GetPixel(dc.Get(), x, y));
    return pixels;
}

// Ctrl+Enter from the keyboard, through the environment's own key handling.
TEST_F(EditorTest, CtrlEnterFromTheKeyboardBreaksTheLineInADesktop) {
    SetText("INFO xFAIL");
    Text().Select(6, 0);
    ::SetForegroundWindow(Main().Handle());
    ::SetFocus(Text().Handle());
    test::Settle();
    // Injected keys go to whichever window has the focus, so without it they would end up
    // somewhere else.
    ASSERT_EQ(::GetFocus(), Text().Handle());
    INPUT input[4] = {};
    for (INPUT& one : input) one.type = INPUT_KEYBOARD;
    // Ctrl down, Enter down, Enter up, Ctrl up: Ctrl has to be held around the whole Enter.
    input[0].ki.wVk = input[3].ki.wVk = VK_CONTROL;
    input[1].ki.wVk = input[2].ki.wVk = VK_RETURN;
    input[2].ki.dwFlags = input[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(::SendInput(4, input, sizeof(INPUT)), 4u);
    // These keys come through the system's input queue and not by PostMessage, so the loop gets
    // longer than the 5 that TypeKeys allows.
    test::FlushEvents(150, [this](MSG& message) { return FilterEnvironmentMessage(Main(), message); });
    EXPECT_EQ(Text().Text(), "INFO x\r\nFAIL");
    EXPECT_EQ(Editor().CursorLine(), 1);
}

TEST_F(EditorTest, AnEnterThatWidensTheGutterRepaintsTheLinesAboveItToo) {
    const HWND control = Text().Handle();
    // Nine lines need one digit in the gutter. The Enter makes a tenth, and two digits need more
    // room, which moves the text of each line to the right.
    SetText("INFO 1\r\nINFO 2\r\nINFO 3\r\nINFO 4\r\nINFO 5\r\nINFO 6\r\nINFO 7\r\nINFO 8\r\nINFO 9");
    Text().Select(Text().LineStart(5), 0);
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const int left = LOWORD(::SendMessageA(control, EM_POSFROMCHAR, 0, 0));
    TypeKeys(Main(), "\r");
    ::UpdateWindow(control);
    ASSERT_EQ(Text().LineCount(), 10);
    ASSERT_GT(LOWORD(::SendMessageA(control, EM_POSFROMCHAR, 0, 0)), left) << "a wider gutter";
    // These five rows lie above the caret's line and show just what the control chose to repaint
    // by itself. The full redraw that follows is the measure: any difference is a row left in its
    // old place.
    const std::vector<COLORREF> typed = Rows(control, 5);
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(typed == Rows(control, 5)) << "the rows above the Enter stayed where they were";
}

TEST_F(EditorTest, TypingUndoesALineAtATimeAndAPasteIsAStepOfItsOwn) {
    const std::vector<std::string> lines{"%A = 1", "IF @EQUAL %A", "INFO one", "ELSE",
                                         "INFO other", "END", ":LOOP", "REM done", "EXIT"};
    std::string script, expected;
    for (const std::string& line : lines) {
        script += (script.empty() ? "" : "\r") + line;
        expected += (expected.empty() ? "" : "\r\n") + line;
    }
    // Nine lines in one go.
    TypeKeys(Main(), script);
    ASSERT_EQ(Text().Text(), expected);
    std::vector<std::string> undone;
    // The bound ends the loop even if each key were a step of its own; the count checked
    // afterwards shows that it was one step a line.
    for (std::size_t i = 0; i < lines.size() && Text().CanUndo(); ++i) {
        TypeKeys(Main(), "\x1A");   // Ctrl+Z
        undone.push_back(Text().Text());
    }
    // The Enter before a line goes with that line. The full text has 8 line breaks, the first Undo
    // leaves 7 and the eighth leaves none, with only "%A = 1" there; the ninth empties the text.
    ASSERT_EQ(undone.size(), lines.size());
    EXPECT_EQ(undone.back(), "");
    // Each Undo takes one line back: the text before it has one line fewer.
    for (std::size_t i = 0; i + 1 < undone.size(); ++i)
        EXPECT_EQ(std::count(undone[i].begin(), undone[i].end(), '\n'), static_cast<long>(lines.size() - 2 - i))
            << undone[i];
    EXPECT_FALSE(Text().CanUndo());

    // Typing, a paste and typing again are three steps.
    SetText("");
    PutOnClipboard("PASTED");
    // The literal is split because a hex escape takes in all the hex digits that follow: in one
    // piece, the "cd" would become part of the character's number.
    TypeKeys(Main(), "ab\x16" "cd");   // Ctrl+V between
    EXPECT_EQ(Text().Text(), "abPASTEDcd");
    TypeKeys(Main(), "\x1A");
    EXPECT_EQ(Text().Text(), "abPASTED");
    TypeKeys(Main(), "\x1A");
    EXPECT_EQ(Text().Text(), "ab");
    TypeKeys(Main(), "\x1A");
    EXPECT_EQ(Text().Text(), "");
}

TEST_F(EditorTest, HighlightLineSelectsTheLineAndMakesTheTextEditable) {
    SetText("one\r\ntwo\r\nthree");
    Main().SetRunButtons(RunControlsOf(RunState::Running));
    Editor().HighlightLine(1);
    // The run state is still Running here; highlighting a line makes the text editable all the
    // same.
    EXPECT_FALSE(Text().ReadOnly());
    // "one" and its CR LF take up offsets 0 to 4.
    EXPECT_EQ(Selection().Start, 5u);
    EXPECT_EQ(Selection().Length, 3u);
    EXPECT_EQ(Status(0), "  Line: 2  Col: 1");
    // There is no such line. A number past the end puts the caret at the end of the text, and a
    // negative one at its start.
    Editor().HighlightLine(7);
    EXPECT_EQ(Selection().Start, Text().Length());
    Editor().HighlightLine(-1);
    EXPECT_EQ(Selection().Start, 0u);
}

TEST_F(EditorTest, TheChosenFontIsKeptWithItsColourForTheNextStart) {
    FontChoice choice = Editor().TextFont();
    ::lstrcpyA(choice.Font.lfFaceName, "Arial");
    choice.Font.lfHeight = -16;
    choice.Font.lfWeight = FW_BOLD;
    choice.Font.lfUnderline = TRUE;
    choice.Color = RGB(200, 0, 0);
    Answers().Font = choice;
    Command(IDM_SCRIPTWINFONT);
    LOGFONTA font{};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(Text().Handle(), WM_GETFONT, 0, 0)),
                 sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    // Closing writes the font to the settings, so the values can be read only after it.
    ASSERT_TRUE(Close());
    EXPECT_EQ(ReadSettingText("Sourcewin", "Name", ""), "Arial");
    EXPECT_EQ(ReadSettingNumber("Sourcewin", "Color", -1), static_cast<std::int32_t>(RGB(200, 0, 0)));
    // Bold and underline are stored together as one number, 5.
    EXPECT_EQ(ReadSettingNumber("Sourcewin", "Style", -1), 1 | 4);
    // Read after the close, so the colour, the face and the underline have to come back from the
    // settings.
    EXPECT_EQ(Editor().TextFont().Color, RGB(200, 0, 0));
    EXPECT_STREQ(Editor().TextFont().Font.lfFaceName, "Arial");
    EXPECT_TRUE(Editor().TextFont().Font.lfUnderline);
}

// Whether the editor's font gives narrow and wide characters one width.
bool FixedPitch(HWND text) {
    // Measures the font the control really draws with, so a substitute for a missing face is
    // judged by its own widths: four narrow letters against four wide ones.
    auto font = reinterpret_cast<HFONT>(::SendMessageA(text, WM_GETFONT, 0, 0));
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, font);
    SIZE narrow{}, wide{};
    ::GetTextExtentPoint32A(screen, "iiii", 4, &narrow);
    ::GetTextExtentPoint32A(screen, "WWWW", 4, &wide);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return narrow.cx == wide.cx;
}

// The face the system shows its own texts in: installed, and proportional.
std::string InstalledProportionalFace() {
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, ::GetStockObject(DEFAULT_GUI_FONT));
    // Filled with the face the system chose for the font, which need not be the one the font asks
    // for.
    char face[LF_FACESIZE] = {};
    ::GetTextFaceA(screen, LF_FACESIZE, face);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return face;
}

TEST_F(EditorTest, TheStoredFontKeepsCodeLinedUpWhereItsFaceIsMissing) {
    EXPECT_TRUE(FixedPitch(Text().Handle()));
    ASSERT_TRUE(Close());   // the designed font goes to the store
    EXPECT_TRUE(FixedPitch(Text().Handle())) << ReadSettingText("Sourcewin", "Name", "");
    const std::string proportional = InstalledProportionalFace();
    struct Case {
        std::string Face;
        bool Fixed;
    } cases[] = {{"Kv No Such Face", true}, {proportional, false}};
    for (const Case& c : cases) {
        // The close comes before SaveFont because closing stores the editor's current font, which
        // would overwrite the one stored here. The next Text() then starts with the stored font.
        ASSERT_TRUE(Close());
        FontDescription stored;
        stored.Name = c.Face;
        stored.Size = 9;
        SaveFont("Sourcewin", stored);
        // A face that is missing gives way to a fixed-pitch one, while an installed proportional
        // face is the user's choice and is kept.
        EXPECT_EQ(FixedPitch(Text().Handle()), c.Fixed) << c.Face;
    }
    EXPECT_EQ(Editor().TextFont().Font.lfFaceName, proportional);
}

std::string FaceInUse(HWND text) {
    HDC screen = ::GetDC(nullptr);
    // The control's font description would still name a missing face; selecting the font and
    // asking for its face gives the one that is drawn.
    auto font = reinterpret_cast<HFONT>(::SendMessageA(text, WM_GETFONT, 0, 0));
    HGDIOBJ old = ::SelectObject(screen, font);
    char face[LF_FACESIZE] = {};
    ::GetTextFaceA(screen, LF_FACESIZE, face);
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return face;
}

// Keeps the font handed to the dialog hook, whose lambda captures nothing. Each call overwrites
// it, so it is read right after the command.
FontChoice& OfferedFont() {
    static FontChoice offered;
    return offered;
}

// With the designed font, whose face the system may lack, and with a stored
// face it lacks, the font dialog offers the face the text is drawn in, at its
// size; OK with it keeps the text readable.
TEST_F(EditorTest, TheFontDialogStartsFromTheFontTheTextReallyShows) {
    struct Case {
        const char* StoredFace;   // nullptr: none stored
        // The sizes at 96 dots per inch: 9 points are 12 pixels, and 10 points are 13.3, rounded
        // to 13.
        int PixelHeight;
    } cases[] = {{nullptr, 12}, {"Kv No Such Face", 13}};
    for (const Case& c : cases) {
        if (c.StoredFace) {
            ASSERT_TRUE(Close());
            FontDescription stored;
            stored.Name = c.StoredFace;
            stored.Size = 10;
            SaveFont("Sourcewin", stored);
        }
        const std::string face = FaceInUse(Text().Handle());
        // Stands in for the dialog and answers OK with the choice unchanged, so the editor applies
        // exactly the font it offered.
        FontDialogCall = [](HWND, FontChoice& choice) {
            OfferedFont() = choice;
            return true;
        };
        Command(IDM_SCRIPTWINFONT);
        const LOGFONTA& offered = OfferedFont().Font;
        EXPECT_EQ(std::string(offered.lfFaceName), face) << c.PixelHeight;
        // Faces that begin with "@" are the variants for vertical writing, with their characters
        // turned on the side.
        EXPECT_NE(offered.lfFaceName[0], '@');
        EXPECT_NEAR(-offered.lfHeight, c.PixelHeight, 2) << offered.lfHeight;
        EXPECT_EQ(FaceInUse(Text().Handle()), face);
        EXPECT_TRUE(FixedPitch(Text().Handle()));
    }
    // The real dialog opens on that face.
    const std::string face = FaceInUse(Text().Handle());
    std::string shownFace;
    FontDialogCall = RunFontDialog;
    // The driver has to be there before the command, which does not return until the dialog
    // closes. It reads the face from the dialog's first combo box and cancels, so the font stays
    // as it is.
    test::ModalDriver driver("Font", [&](HWND dialog) {
        shownFace = test::WindowText(::GetDlgItem(dialog, cmb1));
        test::PressButton(dialog, IDCANCEL);
    });
    Command(IDM_SCRIPTWINFONT);
    ASSERT_TRUE(driver.Found());
    EXPECT_EQ(shownFace, face);
}

TEST_F(EditorTest, CommandLineAndDefaultDirectoryUseTheInputBox) {
    Answers().Inputs.push_back(std::string("first \"two words\""));
    Command(IDM_CMDLINE);
    ASSERT_EQ(Answers().InputRequests.size(), 1u);
    EXPECT_EQ(Answers().InputRequests[0].Caption, "Command Line");
    EXPECT_EQ(Answers().InputRequests[0].Prompt, "Enter command parameters");
    EXPECT_EQ(Main().Run().CommandParams(), "first \"two words\"");
    // Entering the parameters also splits them into the script's variables, the first word going
    // to number 1.
    EXPECT_EQ(Engine().Variables[1], "first");

    Engine().DefaultDirCache.clear();
    char current[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, current);
    // The one queued answer was used up by the command line, so this box finds none and counts as
    // cancelled. It offers the current directory, and nothing may be stored.
    Command(IDM_DEFDIR);   // cancelled
    ASSERT_EQ(Answers().InputRequests.size(), 2u);
    EXPECT_EQ(Answers().InputRequests[1].Caption, "Default Directory");
    EXPECT_EQ(Answers().InputRequests[1].Prompt, "Enter directory for Kestovane:");
    EXPECT_EQ(Answers().InputRequests[1].DefaultText, current);
    EXPECT_EQ(ReadSettingText("Program", "DefaultDir", "<none>"), "<none>");
    Answers().Inputs.push_back(std::string("C:\\Scripts"));
    Command(IDM_DEFDIR);
    EXPECT_EQ(ReadSettingText("Program", "DefaultDir", ""), "C:\\Scripts");
    // OK updates the cached directory together with the setting, so the engine does not go on with
    // the old one.
    EXPECT_EQ(Engine().DefaultDirCache, "C:\\Scripts");
}

}  // namespace
}  // namespace kv
