// Run > Check Script in the real environment: the findings window beside the
// editor, Enter on a finding, and a clean script's status.
#include <gtest/gtest.h>

#include "Win32TestSupport.h"
#include "win32/host/WinApi.h"

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "IdeTestSupport.h"
#include "ModalDriver.h"
#include "win32/ide/IdeIds.h"
#include "win32/ide/MessageFilter.h"

namespace kv {
namespace {

class CheckScriptTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        Command(IDM_NEW);
    }
    HWND CheckWindow() { return Main().CheckWindow(); }
    HWND List() { return ::FindWindowExA(CheckWindow(), nullptr, WC_LISTVIEWA, nullptr); }
    std::string Caption() { return test::WindowText(CheckWindow()); }
    LRESULT Rows() { return ::SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0); }
    void Pick(int row) {
        LVITEMA item{};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(List(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
        ::SendMessageA(List(), WM_KEYDOWN, VK_RETURN, 0);
        test::Settle();
    }
    // Ctrl+F7 from the keyboard into the active window, through the
    // environment's message loop.
    void PressCtrlF7() {
        INPUT keys[4] = {};
        const WORD order[] = {VK_CONTROL, VK_F7, VK_F7, VK_CONTROL};
        for (int i = 0; i < 4; ++i) {
            keys[i].type = INPUT_KEYBOARD;
            keys[i].ki.wVk = order[i];
            keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
        }
        ::SendInput(4, keys, sizeof(INPUT));
        const DWORD start = ::GetTickCount();
        MSG message;
        while (::GetTickCount() - start < 300) {
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (FilterEnvironmentMessage(Main(), message)) continue;
                ::TranslateMessage(&message);
                ::DispatchMessageA(&message);
            }
            ::Sleep(10);
        }
    }
    std::vector<std::string> Row(int row) {
        std::vector<std::string> cells;
        for (int column = 0; column < 3; ++column) {
            char text[256] = {};
            LVITEMA item{};
            item.iSubItem = column;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(List(), LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
            cells.emplace_back(text);
        }
        return cells;
    }
};

TEST_F(CheckScriptTest, ListsFindingsAndEnterShowsTheLine) {
    char caption[64] = {};
    ::GetMenuStringA(Main().Menu(), IDM_CHECKSCRIPT, caption, sizeof caption, MF_BYCOMMAND);
    EXPECT_STREQ(caption, "Chec&k Script\tCtrl+F7");

    Text().SetText("INFO a\r\n FROB\r\nGOTO x\r\n:y\r\n");
    Command(IDM_CHECKSCRIPT);
    ASSERT_NE(CheckWindow(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(CheckWindow()));
    EXPECT_EQ(::GetWindow(CheckWindow(), GW_OWNER), Editor().Handle());
    // Below the editor, where the screen has room: the text stays in view.
    RECT editor{}, findings{}, overlap{};
    ::GetWindowRect(Editor().Handle(), &editor);
    ::GetWindowRect(CheckWindow(), &findings);
    if (editor.bottom + (findings.bottom - findings.top) <= ::GetSystemMetrics(SM_CYSCREEN)) {
        EXPECT_FALSE(::IntersectRect(&overlap, &editor, &findings)) << findings.top;
    }
    EXPECT_EQ(findings.left, editor.left);
    EXPECT_EQ(findings.right, editor.right);
    ASSERT_EQ(::SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"2", "FROB", "Invalid Command"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"3", "GOTO x", "Label not found"}));

    LVITEMA second{};
    second.stateMask = second.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(List(), LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&second));
    ::SendMessageA(List(), WM_KEYDOWN, VK_RETURN, 0);
    test::Settle();
    EXPECT_EQ(Text().SelectedText(), "GOTO x");

    // F1 on a finding: the help topic that explains it.
    ::SendMessageA(List(), WM_KEYDOWN, VK_F1, 0);
    test::Settle();
    ASSERT_EQ(test::Answers().Help.size(), 1u);
    EXPECT_EQ(test::Answers().Help[0], std::make_pair(HelpCommand::Topic, std::string("key_GOTO")));

    // Mended, the script is clean: the window goes and the status bar says so.
    Text().SetText("INFO a\r\nGOTO y\r\n:y\r\n");
    Command(IDM_CHECKSCRIPT);
    EXPECT_FALSE(::IsWindowVisible(CheckWindow()));
    EXPECT_EQ(Status(0), "  No problems found");
}

// The findings are of the text that was checked: out of date once it
// changes, checked again on Ctrl+F7, gone with the script.
TEST_F(CheckScriptTest, TheFindingsBelongToTheScriptTheyWereFoundIn) {
    Text().SetText("INFO a\r\nFROB one\r\nINFO b\r\nFROB two\r\n");
    Command(IDM_CHECKSCRIPT);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Caption(), "Check Script");

    // Two lines typed above the findings: the caption says so at once, and a
    // finding still leads to its own text.
    Text().Select(0, 0);
    Type("REM x\rREM y\r");
    EXPECT_EQ(Caption(), "Check Script (out of date: Ctrl+F7 checks again)");
    Pick(1);
    EXPECT_EQ(Text().SelectedText(), "FROB two");
    EXPECT_EQ(Editor().CursorLine(), 5);
    // The line itself is gone: where it was.
    Text().Select(Text().LineStart(5), Text().LineLength(5));
    Text().ReplaceSelection("INFO mended");
    Pick(1);
    EXPECT_EQ(Editor().CursorLine(), 3);

    // Checked again from the keyboard in the findings window itself.
    ::SetForegroundWindow(CheckWindow());
    ::SetActiveWindow(CheckWindow());
    test::Settle();
    ASSERT_EQ(::GetActiveWindow(), CheckWindow());
    PressCtrlF7();
    EXPECT_EQ(Caption(), "Check Script");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0), (std::vector<std::string>{"4", "FROB one", "Invalid Command"}));

    // Another script, or a new one: no findings of the old one are left.
    const std::string other = folder_.AddFile("other.kvs", "FROB\r\n");
    test::Answers().OpenNames.push_back(other);
    Command(IDM_OPEN);
    ASSERT_EQ(Text().Text(), "FROB\r\n");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(::IsWindowVisible(CheckWindow()));
    Command(IDM_CHECKSCRIPT);
    ASSERT_EQ(Rows(), 1);
    Command(IDM_NEW);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(::IsWindowVisible(CheckWindow()));
}

TEST_F(CheckScriptTest, CtrlF7FromTheKeyboardOnACleanScriptSaysSoInTheStatusBar) {
    Text().SetText("INFO a\r\n");
    ::SetForegroundWindow(Editor().Handle());
    ::SetActiveWindow(Editor().Handle());
    ::SetFocus(Text().Handle());
    test::Settle();
    ASSERT_EQ(::GetActiveWindow(), Editor().Handle());
    PressCtrlF7();
    EXPECT_EQ(Status(0), "  No problems found");
    // Until the caret moves, or another text comes with the caret where it was.
    Type("x");
    EXPECT_EQ(Status(0), "  Line: 1  Col: 2");
    Type("\b");
    Command(IDM_CHECKSCRIPT);
    EXPECT_EQ(Status(0), "  No problems found");
    test::Answers().OpenNames.push_back(folder_.AddFile("clean.kvs", "INFO b\r\n"));
    Command(IDM_OPEN);
    EXPECT_EQ(Status(0), "  Line: 1  Col: 1");
}

TEST_F(CheckScriptTest, FiftyThousandFindingsAreAllListed) {
    std::string text;
    for (int i = 0; i < 50'000; ++i) text += "FROB " + std::to_string(i) + "\r\n";
    Text().SetText(text);
    Command(IDM_CHECKSCRIPT);
    ASSERT_EQ(Rows(), 50'000);
    EXPECT_EQ(Row(49'999), (std::vector<std::string>{"50000", "FROB 49999", "Invalid Command"}));
    Pick(49'999);
    EXPECT_EQ(Editor().CursorLine(), 49'999);
}

TEST_F(CheckScriptTest, GoToLineMovesTheCaretToTheLineNamed) {
    Text().SetText("one\r\ntwo\r\nthree\r\n");
    test::Answers().Inputs.push_back("3");
    test::Answers().Inputs.push_back("9");
    Command(IDM_GOTOLINE);
    ASSERT_EQ(test::Answers().InputRequests.size(), 1u);
    EXPECT_EQ(test::Answers().InputRequests[0].Caption, "Go to Line");
    EXPECT_EQ(test::Answers().InputRequests[0].DefaultText, "1");
    EXPECT_EQ(Text().Selection().Start, Text().LineStart(2));
    EXPECT_EQ(Status(0), "  Line: 3  Col: 1");

    // A line the script does not have moves nothing and says why.
    Command(IDM_GOTOLINE);
    EXPECT_EQ(Text().Selection().Start, Text().LineStart(2));
    ASSERT_EQ(test::Answers().Warnings.size(), 1u);
    EXPECT_EQ(test::Answers().Warnings[0],
              "There is no line \"9\": enter a number from 1 to 4.");
}

}  // namespace
}  // namespace kv
