// The editor's text control in a real window: keys, clicks and the edit
// control's messages, with the text, selection, scrolling and colours read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Win32TestSupport.h"
#include "win32/host/Handles.h"
#include "win32/ui/TextEdit.h"

namespace kv::test {
namespace {

// Drives the text control by sending window messages straight to a real child window and reading
// its state back, through messages, window text or painted pixels. A fixture builds the window,
// font and margin for one test, and its helpers turn keys, characters and text positions into
// messages. Two parameterized suites run tables of key and colour cases on that fixture. Messages
// are sent rather than posted, so an effect can be checked as soon as the call returns, while
// painting has to be forced first. Offsets count a line break as two characters, CR and LF.
constexpr int ControlId = 7;
constexpr int Margin = 10;
constexpr COLORREF Red = RGB(220, 0, 0), Blue = RGB(0, 0, 220);

void Pump() { FlushEvents(); }

// Start and End are in ascending order as read back, so a comparison does not tell at which end
// the caret stands. Tests that care about the caret type or press a key and look at the result.
struct Selection {
    DWORD Start, End;
    bool operator==(const Selection&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Selection. Without it a failure would print raw bytes.
void PrintTo(const Selection& s, std::ostream* out) { *out << "(" << s.Start << ", " << s.End << ")"; }

// GoogleTest builds a new fixture object for each test, so text, undo history, scroll position and
// colourer start afresh. What outlives the object is state of the thread or the system, such as
// the key table and the clipboard.
class TextEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The class has to be registered before CreateWindowExA can name it.
        ui::RegisterTextEditClass();
        ::ShowWindow(parent.Handle(), SW_SHOW);
        // The control fills the parent's client area, so the number of lines in view follows from
        // the parent's size and the font.
        RECT client{};
        ::GetClientRect(parent.Handle(), &client);
        edit = ::CreateWindowExA(0, ui::TextEditClass, "",
                                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                     ES_NOHIDESEL,
                                 0, 0, client.right, client.bottom, parent.Handle(),
                                 reinterpret_cast<HMENU>(ControlId), ::GetModuleHandleA(nullptr), nullptr);
        LOGFONTA description{};
        // A negative height asks for a character height of 12 pixels, without the internal
        // leading; a positive one would mean the whole cell.
        description.lfHeight = -12;
        description.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
        ::lstrcpyA(description.lfFaceName, "Courier New");
        // WM_SETFONT does not hand over ownership, so the handle stays in the fixture. At() and
        // CharacterShows() also measure with it, and their points are right only while the control
        // draws in this same font.
        font.Reset(::CreateFontIndirectA(&description));
        ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
        ::SendMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(Margin, 0));
        ::SetFocus(edit);
        Pump();
    }
    // The key table belongs to the thread, not to the window, so a modifier left down would reach
    // the next test.
    void TearDown() override { SetModifiers(false, false); }

    void SetText(const std::string& text) {
        ::SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    std::string Text() {
        // One byte more than the length, because GetWindowTextA counts the terminating null in the
        // size it is given but not in the count it returns. For "abc" the buffer has 4 bytes, the
        // call returns 3, and the resize drops the null.
        std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(edit)) + 1, '\0');
        text.resize(static_cast<std::size_t>(::GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    Selection Sel() {
        // Read through the two pointers, because the message's return value packs both positions
        // into 16 bits apiece.
        DWORD start = 0, end = 0;
        ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    void SetModifiers(bool shift, bool control) {
        // Starts from the current table so that the other keys keep their state. The high bit,
        // 0x80, means the key is down.
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[VK_CONTROL] = control ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    // "S+" and "C+" before a key hold Shift and Ctrl down for it.
    void Key(WPARAM key, bool shift = false, bool control = false) {
        // A sent WM_KEYDOWN does not touch the key table, so the modifiers have to be in it before
        // the message goes out. No WM_CHAR follows either, since the message never passes
        // TranslateMessage; characters go through Type().
        SetModifiers(shift, control);
        ::SendMessageA(edit, WM_KEYDOWN, key, 1);
        SetModifiers(false, false);
    }
    // The cast to unsigned char keeps a character above 127 from being sign-extended into a huge
    // WPARAM.
    void Type(const std::string& text) {
        for (char c : text) ::SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
    }
    // The client point just inside the character after `before` on a line of the view.
    POINT At(const std::string& before, int line) {
        // The result holds only while the view is not scrolled sideways, and `line` counts from
        // the first visible line. One pixel past the measured text falls in the left part of the
        // next character, so a click there puts the caret before it. `before` must hold no tabs,
        // as GetTextExtentPoint32A does not expand them.
        TEXTMETRICA metrics{};
        WindowDC dc(edit);
        SelectedObject selected(dc.Get(), font.Get());
        ::GetTextMetricsA(dc.Get(), &metrics);
        SIZE size{};
        ::GetTextExtentPoint32A(dc.Get(), before.c_str(), static_cast<int>(before.size()), &size);
        return {Margin + size.cx + 1, line * metrics.tmHeight + 2};
    }
    void Mouse(UINT message, POINT point, WPARAM keys = 0) {
        ::SendMessageA(edit, message, keys, MAKELPARAM(point.x, point.y));
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageA(edit, message, wParam, lParam);
    }
    // Whether a pixel of the colour is painted over the character at offset.
    bool CharacterShows(std::size_t offset, COLORREF colour) {
        // The reply packs x into the low word and y into the high word. LOWORD and HIWORD read
        // them as unsigned, so this works for characters in view, not for ones scrolled off to the
        // left or above.
        const auto place = [this](std::size_t at) { return static_cast<DWORD>(Send(EM_POSFROMCHAR, at)); };
        TEXTMETRICA metrics{};
        WindowDC dc(edit);
        {
            SelectedObject selected(dc.Get(), font.Get());
            ::GetTextMetricsA(dc.Get(), &metrics);
        }
        // The cell ends where the next character begins. For the last character of a line that is
        // the position of its line break, which is still on the same line.
        const int left = LOWORD(place(offset)), right = LOWORD(place(offset + 1)), top = HIWORD(place(offset));
        // The comparison is exact, so blended pixels at a smoothed glyph's edge do not count; a
        // single pixel of the full colour is enough.
        for (int y = top; y < top + metrics.tmHeight; ++y)
            for (int x = left; x < right; ++x)
                if (::GetPixel(dc.Get(), x, y) == colour) return true;
        return false;
    }

    ProbeWindow parent{WS_OVERLAPPEDWINDOW, 50, 60, 320, 240};
    FontHandle font;
    // Not released by the fixture: Windows destroys a child window together with its parent.
    HWND edit = nullptr;
};

// Before goes to EM_SETSEL as it stands, its second number being the caret's end, so {6, 2} is a
// selection with the caret at 2. Expected is compared with Sel() and has to be ascending.
struct KeyCase {
    const char* Name;
    std::string Text;
    Selection Before;
    std::vector<std::pair<int, int>> Keys;   // a key and its modifiers: 1 Shift, 2 Ctrl; a key below 0 is a typed char
    std::string After;
    Selection Expected;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class TextEditKeys : public TextEditTest, public ::testing::WithParamInterface<KeyCase> {};

// Bits, so that S | C holds both keys down.
constexpr int S = 1, C = 2;
// Negative numbers keep characters apart from virtual key codes, which are positive: '\r' becomes
// -13, and the test turns it back by negating. Going through unsigned char makes characters above
// 127 negative too. A null character cannot be written this way, as 0 counts as a key.
int Typed(char c) { return -static_cast<unsigned char>(c); }

TEST_P(TextEditKeys, MoveAndEditAsAnEditorDoes) {
    const KeyCase& c = GetParam();
    SetText(c.Text);
    Send(EM_SETSEL, c.Before.Start, c.Before.End);
    for (auto [key, modifiers] : c.Keys) {
        if (key < 0)
            Type(std::string(1, static_cast<char>(-key)));
        else
            Key(static_cast<WPARAM>(key), modifiers & S, modifiers & C);
    }
    EXPECT_EQ(Text(), c.After);
    EXPECT_EQ(Sel(), c.Expected);
}

// A step over a line break moves by two: in "ab\r\ncd" Left goes from 4 to 2. In
// EnterOverASelectionAcrossLines, positions 2 to 6 ("a", CR, LF, "b") go, then CR, LF and the two
// blanks of indentation come in, so the caret ends at 2 + 4 = 6. The names become part of the test
// names and must be unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditKeys,
    ::testing::Values(
        KeyCase{"LeftAndRightStepOverALineBreak", "ab\r\ncd", {4, 4}, {{VK_LEFT, 0}}, "ab\r\ncd", {2, 2}},
        KeyCase{"RightFromALineEnd", "ab\r\ncd", {2, 2}, {{VK_RIGHT, 0}, {VK_RIGHT, 0}}, "ab\r\ncd", {5, 5}},
        KeyCase{"ShiftEndSelectsToTheLineEnd", "abc\r\nd", {1, 1}, {{VK_END, S}}, "abc\r\nd", {1, 3}},
        KeyCase{"ShiftLeftShrinksFromTheCaret", "abcd", {0, 3}, {{VK_LEFT, S}}, "abcd", {0, 2}},
        KeyCase{"LeftEndsASelectionAtItsStart", "abcd", {1, 3}, {{VK_LEFT, 0}}, "abcd", {1, 1}},
        KeyCase{"CtrlEndAndCtrlHome", "a\r\nb\r\nc", {2, 2}, {{VK_END, C}}, "a\r\nb\r\nc", {7, 7}},
        KeyCase{"CtrlShiftHome", "a\r\nb\r\nc", {5, 5}, {{VK_HOME, S | C}}, "a\r\nb\r\nc", {0, 5}},
        KeyCase{"DownKeepsTheColumnAcrossAShortLine", "abcdef\r\nx\r\nabcdef", {5, 5},
                {{VK_DOWN, 0}, {VK_DOWN, 0}}, "abcdef\r\nx\r\nabcdef", {16, 16}},
        KeyCase{"UpOnTheFirstLineGoesHome", "abc", {2, 2}, {{VK_UP, 0}}, "abc", {0, 0}},
        KeyCase{"CtrlRightAndLeftByWords", "one two  three", {0, 0},
                {{VK_RIGHT, C}, {VK_RIGHT, C}, {VK_LEFT, C}}, "one two  three", {4, 4}},
        KeyCase{"BackspaceJoinsLines", "ab\r\ncd", {4, 4}, {{Typed('\b'), 0}}, "abcd", {2, 2}},
        KeyCase{"DeleteJoinsLines", "ab\r\ncd", {2, 2}, {{VK_DELETE, 0}}, "abcd", {2, 2}},
        KeyCase{"DeleteTakesTheSelection", "abcd", {1, 3}, {{VK_DELETE, 0}}, "ad", {1, 1}},
        KeyCase{"EnterInsertsCrLf", "ab", {1, 1}, {{Typed('\r'), 0}}, "a\r\nb", {3, 3}},
        // Enter keeps the indentation of the line, as far as the caret or the selection's start.
        KeyCase{"CtrlEnterBreaksTheLineAsEnterDoes", " ab", {2, 2}, {{Typed('\n'), 0}}, " a\r\n b", {5, 5}},
        KeyCase{"EnterKeepsTheIndentation", " \tab", {3, 3}, {{Typed('\r'), 0}}, " \ta\r\n \tb", {7, 7}},
        KeyCase{"EnterInsideTheIndentation", "\t  x", {1, 1}, {{Typed('\r'), 0}}, "\t\r\n\t  x", {4, 4}},
        KeyCase{"EnterOverASelectionAcrossLines", "  a\r\nbc", {6, 2}, {{Typed('\r'), 0}}, "  \r\n  c", {6, 6}},
        KeyCase{"TypingReplacesTheSelection", "hello", {0, 5}, {{Typed('x'), 0}, {Typed('\t'), 0}},
                "x\t", {2, 2}},
        KeyCase{"BackspaceAtTheStartDoesNothing", "ab", {0, 0}, {{Typed('\b'), 0}}, "ab", {0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TextEditTest, UndoTakesBackTypingAsOneStepAndReplacementsOneByOne) {
    SetText("start");
    Send(EM_SETSEL, 5, 5);
    Type(" abc");
    // The replacement takes "start", not the typed " abc", so the two edits are separate undo
    // steps. The first undo also brings back the selection it replaced, 0 to 5.
    Send(EM_SETSEL, 0, 5);
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("go"));
    EXPECT_EQ(Text(), "go abc");
    EXPECT_TRUE(Send(EM_GETMODIFY));
    ASSERT_TRUE(Send(EM_CANUNDO));
    Send(EM_UNDO);
    EXPECT_EQ(Text(), "start abc");
    EXPECT_EQ(Sel(), (Selection{0, 5}));
    Type("\x1A");   // Ctrl+Z
    EXPECT_EQ(Text(), "start");
    EXPECT_FALSE(Send(EM_CANUNDO));
    // A new text starts without history and unmodified.
    Type("x");
    // Cleared before the new text is set, so the last check shows that WM_SETTEXT itself does not
    // raise the flag. The typed "x" likewise leaves a history for WM_SETTEXT to drop.
    Send(EM_SETMODIFY, FALSE);
    SetText("new");
    EXPECT_FALSE(Send(EM_CANUNDO));
    EXPECT_FALSE(Send(EM_GETMODIFY));
}

TEST_F(TextEditTest, ReadOnlyRefusesTheKeyboardButNotTheProgram) {
    SetText("abc");
    Send(EM_SETREADONLY, TRUE);
    EXPECT_TRUE(Send(ui::TextEditGetReadOnly));
    Send(EM_SETSEL, 1, 1);
    Type("x\b");
    Key(VK_DELETE);
    Send(WM_CLEAR);
    EXPECT_EQ(Text(), "abc");
    Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("-"));
    EXPECT_EQ(Text(), "a-bc");
    Send(EM_SETREADONLY, FALSE);
    EXPECT_FALSE(Send(ui::TextEditGetReadOnly));
    // Goes in at 2, because the replacement above left the caret behind its "-".
    Type("y");
    EXPECT_EQ(Text(), "a-ybc");
    // Created read-only, it starts so.
    HWND fixed = ::CreateWindowExA(0, ui::TextEditClass, "x", WS_CHILD | ES_READONLY, 0, 0, 50, 20,
                                   parent.Handle(), nullptr, ::GetModuleHandleA(nullptr), nullptr);
    EXPECT_TRUE(::SendMessageA(fixed, ui::TextEditGetReadOnly, 0, 0));
    ::DestroyWindow(fixed);
}

TEST_F(TextEditTest, LineMessagesAnswerAsTheEditControlDoes) {
    SetText("first\r\n\r\nthird line");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
    struct Case {
        WPARAM Line;
        LRESULT Index, Length;
    } cases[] = {{0, 0, 5}, {1, 7, 0}, {2, 9, 10}, {3, -1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Send(EM_LINEINDEX, c.Line), c.Index) << c.Line;
        if (c.Index >= 0) {
            // EM_LINELENGTH takes a character position, not a line number, hence the index.
            EXPECT_EQ(Send(EM_LINELENGTH, static_cast<WPARAM>(c.Index)), c.Length) << c.Line;
        }
    }
    // Position 8 is the LF that ends the empty line and still belongs to it. A position past the
    // text gives the last line.
    EXPECT_EQ(Send(EM_LINEFROMCHAR, 8), 1);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, 99), 2);
    // EM_GETLINE reads the buffer's capacity from its first word and writes no terminating null,
    // so the result is compared by length.
    char buffer[16] = {};
    *reinterpret_cast<WORD*>(buffer) = 5;
    EXPECT_EQ(Send(EM_GETLINE, 2, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_EQ(std::string(buffer, 5), "third");
    // The caret's line for -1.
    Send(EM_SETSEL, 12, 12);
    EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(-1)), 9);
    // A reversed selection keeps its caret at the end given last; -1 deselects.
    Send(EM_SETSEL, 9, 2);
    EXPECT_EQ(Sel(), (Selection{2, 9}));
    // Replaces positions 2 to 9, "rst" and the two line breaks, which leaves "fi", "X" and "third
    // line": 13 characters.
    Type("X");
    EXPECT_EQ(Text(), "fiXthird line");
    // An end of -1 stands for the end of the text.
    Send(EM_SETSEL, 0, -1);
    EXPECT_EQ(Sel(), (Selection{0, 13}));
    // Room for three characters and the terminating null, so the text is cut to "fiX".
    char small[4] = {};
    EXPECT_EQ(::GetWindowTextA(edit, small, sizeof small), 3);
    EXPECT_STREQ(small, "fiX");
}

TEST_F(TextEditTest, ChangesAreNotifiedButSettingTheWholeTextIsNot) {
    parent.Watch(WM_COMMAND);
    SetText("abc");
    EXPECT_EQ(parent.Count(WM_COMMAND), 0);
    Type("x");
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("y"));
    // EN_UPDATE and EN_CHANGE for each.
    EXPECT_EQ(parent.Count(WM_COMMAND), 4);
}

TEST_F(TextEditTest, ClicksPlaceTheCaretDragsAndDoubleClicksSelect) {
    SetText("alpha beta\r\ngamma delta");
    Mouse(WM_LBUTTONDOWN, At("gam", 1), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, At("gam", 1));
    EXPECT_EQ(Sel(), (Selection{15, 15}));
    EXPECT_EQ(::GetFocus(), edit);
    // The button press sets the fixed end at 2 and the move carries the caret to the second line:
    // 12 for its start plus 8 gives 20.
    Mouse(WM_LBUTTONDOWN, At("al", 0), MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, At("gamma de", 1), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, At("gamma de", 1));
    EXPECT_EQ(Sel(), (Selection{2, 20}));
    // With Shift the fixed end of the drag, 2, stays and the caret goes to 0, so the selection
    // turns round instead of collapsing.
    Mouse(WM_LBUTTONDOWN, At("", 0), MK_LBUTTON | MK_SHIFT);
    Mouse(WM_LBUTTONUP, At("", 0));
    EXPECT_EQ(Sel(), (Selection{0, 2}));
    Mouse(WM_LBUTTONDBLCLK, At("gamma de", 1), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, At("gamma de", 1));
    EXPECT_EQ(Sel(), (Selection{18, 23}));
    // Moving without the button down selects nothing.
    Mouse(WM_MOUSEMOVE, At("", 0));
    EXPECT_EQ(Sel(), (Selection{18, 23}));
}

TEST_F(TextEditTest, TheCaretIsScrolledIntoViewBothWays) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r\n";
    text += std::string(300, 'w');
    SetText(text);
    const LRESULT line150 = Send(EM_LINEINDEX, 150);
    Send(EM_SETSEL, line150, line150);
    Send(EM_SCROLLCARET);
    const LRESULT top = Send(EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(top, 130);
    EXPECT_LE(top, 150);
    EXPECT_EQ(::GetScrollPos(edit, SB_VERT), top);
    Send(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
    Send(EM_LINESCROLL, 0, 20);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 20);
    // No EM_SCROLLCARET follows: the key has to bring the caret into view by itself.
    Key(VK_END, false, true);
    EXPECT_GT(::GetScrollPos(edit, SB_HORZ), 0);
    EXPECT_GT(Send(EM_GETFIRSTVISIBLELINE), 150);
    Key(VK_HOME, false, true);
    EXPECT_EQ(::GetScrollPos(edit, SB_HORZ), 0);
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 0);
}

// A window gets its size after the focus as often as before: the caret
// follows the size, as it does the text.
TEST_F(TextEditTest, TheCaretShowsWhenTheControlGetsItsSizeAfterTheFocus) {
    SetText("first\r\nsecond");
    // Kept before the control shrinks to nothing, so that the same size can be given back once it
    // has the focus.
    RECT client{};
    ::GetClientRect(edit, &client);
    ::MoveWindow(edit, 0, 0, 0, 0, TRUE);
    ::SetFocus(parent.Handle());
    ::SetFocus(edit);
    ::MoveWindow(edit, 0, 0, client.right, client.bottom, TRUE);
    POINT caret{};
    ::GetCaretPos(&caret);
    EXPECT_EQ(caret.x, Margin);
    EXPECT_EQ(caret.y, 0);
}

TEST_F(TextEditTest, PaintsTheSelectionInTheSystemsColoursAndAsksTheParentForItsOwn) {
    SetText("MMMM\r\nMMMM");
    Send(EM_SETSEL, 0, 4);
    parent.Watch(WM_CTLCOLOREDIT);
    ::RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(parent.Count(WM_CTLCOLOREDIT), 0);
    WindowDC dc(edit);
    // The pixels read below have to be background, not glyph: x is one pixel into the first M, and
    // the rows are the topmost ones of the two lines, 0 and tmHeight + 1.
    const POINT selected = At("", 0), plain = At("", 1);
    EXPECT_EQ(::GetPixel(dc.Get(), selected.x, 0), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(::GetPixel(dc.Get(), plain.x, plain.y - 1), ::GetSysColor(COLOR_WINDOW));
    // Without the focus the selection stays in view.
    ::SetFocus(parent.Handle());
    ::RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(::GetPixel(dc.Get(), selected.x, 0), ::GetSysColor(COLOR_HIGHLIGHT));
    // Read-only asks for the static colours.
    Send(EM_SETREADONLY, TRUE);
    parent.Watch(WM_CTLCOLORSTATIC);
    ::RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(parent.Count(WM_CTLCOLORSTATIC), 0);
}

TEST_F(TextEditTest, CutCopyAndPasteGoThroughTheClipboard) {
    SetText("one\r\ntwo");
    // Takes the line break too, so the paste at the end leaves "twoone" followed by an empty
    // second line.
    Send(EM_SETSEL, 0, 5);
    Send(WM_CUT);
    EXPECT_EQ(Text(), "two");
    Send(EM_SETSEL, 3, 3);
    Send(WM_PASTE);
    EXPECT_EQ(Text(), "twoone\r\n");
    Send(EM_SETSEL, 0, 3);
    // Puts "two" on the clipboard in place of the cut line, so the next paste shows that the copy
    // worked.
    Key(VK_INSERT, false, true);   // Ctrl+Insert copies
    Send(EM_SETSEL, 0, 0);
    Key(VK_INSERT, true, false);   // Shift+Insert pastes
    EXPECT_EQ(Text(), "twotwoone\r\n");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 2);
}


// A run is first character, character count and colour: {2, 2, Red} colours characters 2 and 3. A
// tab counts as one character, whatever its width on screen.
struct ColourCase {
    const char* Name;
    std::string Line;
    std::vector<ui::TextEditColourRun> Runs;
    // A letter for each character: R red, B blue, T the text's own colour; a blank is not looked at.
    std::string Shown;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.Name; }

class TextEditColours : public TextEditTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(TextEditColours, PaintsEachRunOverItsOwnCharacters) {
    const ColourCase& c = GetParam();
    // The line between two others: the colourer sees each line alone, without its line break.
    SetText("MMMMMMMM\r\n" + c.Line + "\r\nMMMMMMMM");
    const ui::TextEditColourer colourer = [&c](std::string_view line, std::vector<ui::TextEditColourRun>& runs) {
        // The neighbouring lines get no runs and keep the text's own colour; the last check of the
        // test relies on that for the first line.
        if (line == c.Line) runs = c.Runs;
    };
    Send(ui::TextEditSetColourer, 0, reinterpret_cast<LPARAM>(&colourer));
    ::UpdateWindow(edit);
    // 10 here, eight characters and a line break. Shown[i] then describes the character at start +
    // i.
    const std::size_t start = static_cast<std::size_t>(Send(EM_LINEINDEX, 1));
    for (std::size_t i = 0; i < c.Shown.size(); ++i) {
        if (c.Shown[i] == ' ') continue;
        // The three comparisons work both ways: an R demands red and also rules out blue and the
        // text's colour.
        EXPECT_EQ(CharacterShows(start + i, Red), c.Shown[i] == 'R') << "character " << i;
        EXPECT_EQ(CharacterShows(start + i, Blue), c.Shown[i] == 'B') << "character " << i;
        EXPECT_EQ(CharacterShows(start + i, ::GetSysColor(COLOR_WINDOWTEXT)), c.Shown[i] == 'T') << "character " << i;
    }
    EXPECT_FALSE(CharacterShows(0, Red));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditColours,
    ::testing::Values(
        ColourCase{"ARunColoursItsCharactersOnly", "MMMMMM", {{2, 2, Red}}, "TTRRTT"},
        ColourCase{"AdjacentRunsKeepTheirColours", "MMMM", {{0, 2, Red}, {2, 2, Blue}}, "RRBB"},
        ColourCase{"BetweenRunsTheTextsColour", "MMMMM", {{0, 1, Blue}, {4, 1, Red}}, "BTTTR"},
        ColourCase{"ColumnsPastATabAreCharacters", "\tMMM", {{2, 1, Red}}, " TRT"},
        ColourCase{"ARunPastTheLineEndIsCut", "MMM", {{1, 50, Red}}, "TRR"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TextEditTest, ColoursOnlyTheLinesPaintedAndRepaintsATypedLineInPlace) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i) + "\r\n";
    SetText(text);
    const auto middle = static_cast<std::size_t>(Send(EM_LINEINDEX, 500));
    Send(EM_SETSEL, middle, middle);
    Send(EM_SCROLLCARET);
    std::vector<std::string> asked;
    const ui::TextEditColourer colourer = [&asked](std::string_view line, std::vector<ui::TextEditColourRun>& runs) {
        // The log of calls shows which lines were painted and in what order; the colour in the
        // next line shows what text the colourer was given.
        asked.emplace_back(line);
        runs.push_back({0, 1, line.starts_with('x') ? Red : Blue});
    };
    Send(ui::TextEditSetColourer, 0, reinterpret_cast<LPARAM>(&colourer));
    ::UpdateWindow(edit);
    const auto top = static_cast<int>(Send(EM_GETFIRSTVISIBLELINE));
    ASSERT_GT(top, 400);
    std::vector<std::string> inView;
    for (int line = top; line <= 500; ++line) inView.push_back("line " + std::to_string(line));
    // The min() keeps the range inside `asked` when too few lines were coloured; the shorter list
    // then fails the comparison. One call more is allowed below, for a line partly in view at the
    // bottom.
    EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + std::min(asked.size(), inView.size())), inView);
    EXPECT_LE(asked.size(), inView.size() + 1);
    // A typed character repaints its own line alone, in its place among the others.
    asked.clear();
    Type("x");
    ::UpdateWindow(edit);
    EXPECT_EQ(asked, std::vector<std::string>{"xline 500"});
    EXPECT_TRUE(CharacterShows(middle, Red));
    EXPECT_FALSE(CharacterShows(middle + 1, Blue));
    EXPECT_TRUE(CharacterShows(static_cast<std::size_t>(Send(EM_LINEINDEX, 499)), Blue));
}

}  // namespace
}  // namespace kv::test
