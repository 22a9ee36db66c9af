// The help viewer and Check Script's window close by keyboard, with real keys
// in a Wine desktop: Escape and Alt+F4, wherever the focus is in them.
#include "IdeTestSupport.h"
#include "KeyInput.h"

#include "win32/ide/HelpWin.h"

namespace kv {
namespace {

class ClosingByKeyboardInADesktopTest : public test::IdeTest {
protected:
    void SetUp() override {
        IdeTest::SetUp();
        Main();   // the keys go through its message filter
    }
    void TearDown() override {
        ShowHelp(nullptr, HelpCommand::Quit, {});
        IdeTest::TearDown();
    }
    static HWND CheckWindow() { return ::FindWindowA("TCheckWin", "Check Script"); }
};

const std::initializer_list<WORD> Escape = {VK_ESCAPE}, AltF4 = {VK_MENU, VK_F4};

TEST_F(ClosingByKeyboardInADesktopTest, EscapeAndAltF4CloseTheHelpViewer) {
    HelpCall = ShowHelp;
    struct Case {
        const char* Name;
        std::initializer_list<WORD> Keys;
        HWND (*Focus)(THelpWin&);
    } cases[] = {
        {"Escape in the tree", Escape, [](THelpWin& help) { return help.Tree(); }},
        {"Alt+F4 in the tree", AltF4, [](THelpWin& help) { return help.Tree(); }},
        {"Escape in the index box", Escape, [](THelpWin& help) { return help.IndexEdit(); }},
        {"Alt+F4 in the index box", AltF4, [](THelpWin& help) { return help.IndexEdit(); }},
        {"Escape on the page", Escape, [](THelpWin& help) { return help.Page().Handle(); }},
        {"Alt+F4 on the page", AltF4, [](THelpWin& help) { return help.Page().Handle(); }},
    };
    for (const Case& c : cases) {
        ShowHelp(nullptr, HelpCommand::Contents, {});
        test::Settle();
        THelpWin* help = HelpViewer();
        ASSERT_NE(help, nullptr) << c.Name;
        if (c.Focus(*help) == help->IndexEdit()) ShowHelp(nullptr, HelpCommand::PartialKey, "inf");
        ASSERT_TRUE(test::MakeForeground(help->Handle())) << c.Name;
        ::SetFocus(c.Focus(*help));
        test::PressKeys(Main(), c.Keys);
        EXPECT_EQ(HelpViewer(), nullptr) << c.Name;
        EXPECT_EQ(::FindWindowA("THelpWin", nullptr), nullptr) << c.Name;
    }
}

TEST_F(ClosingByKeyboardInADesktopTest, EscapeAndAltF4CloseCheckScriptsWindow) {
    Command(IDM_NEW);
    Text().SetText("FROB\r\n");
    for (const auto& keys : {Escape, AltF4}) {
        const char* name = keys.size() == 1 ? "Escape" : "Alt+F4";
        // Ctrl+F7 in the editor opens it in front, with the focus in its list.
        ASSERT_TRUE(test::MakeForeground(Editor().Handle())) << name;
        test::PressKeys(Main(), {VK_CONTROL, VK_F7});
        ASSERT_TRUE(::IsWindowVisible(CheckWindow())) << name;
        ASSERT_EQ(::GetForegroundWindow(), CheckWindow()) << name;
        test::PressKeys(Main(), keys);
        EXPECT_FALSE(::IsWindowVisible(CheckWindow())) << name;
        // The editor keeps its text and is usable again.
        EXPECT_EQ(Text().Text(), "FROB\r\n") << name;
        EXPECT_TRUE(::IsWindowEnabled(Editor().Handle())) << name;
    }
}

}  // namespace
}  // namespace kv
