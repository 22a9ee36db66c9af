// Run > Check Script in the real environment: the findings window beside the
// editor, Enter on a finding, and a clean script's status.
#include <gtest/gtest.h>

#include "win32/host/WinApi.h"

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "IdeTestSupport.h"
#include "win32/ide/IdeIds.h"

namespace kv {
namespace {

class CheckScriptTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        Command(IDM_NEW);
    }
    static HWND CheckWindow() { return ::FindWindowA("TCheckWin", "Check Script"); }
    static HWND List() { return ::FindWindowExA(CheckWindow(), nullptr, WC_LISTVIEWA, nullptr); }
    static std::vector<std::string> Row(int row) {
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
