// @ASK, @QUERY, @INPUT and @FILEDLG in scripts run in this process, each
// answered in its real box from a second thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModalDriver.h"
#include "Win32TestSupport.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "language/Language.h"
#include "win32/host/Win32Host.h"
#include "win32/ui/InputBoxIds.h"

#include <dlgs.h>

namespace kv {
namespace {

using test::ModalDriver;

class InteractionBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        Engine().ErrorCode = 0;
        Engine().StepMode = false;
        Engine().StopRequested = false;
        PrepareRun("");
    }
    void TearDown() override {
        Engine().CurrentLine = 0;
        RunScript({"DIALOG CLOSE"});
        host.PumpMessages();
    }
    // Runs the lines and pauses after them; the error code (0 for the pause).
    std::int32_t Run(std::vector<std::string> lines) {
        lines.push_back("BREAK");
        lines.push_back("REM");
        Engine().CurrentLine = 0;
        Engine().ErrorCode = 0;
        RunScript(lines);
        return Engine().ErrorCode == 30 ? 0 : Engine().ErrorCode;
    }
    std::string& Var(char name) { return Engine().Variables[static_cast<std::size_t>(name - 'A' + 10)]; }

    Win32Host host;
};

struct SeenQuestion {
    std::string Text;
    bool HasIcon = false;
    std::vector<int> Buttons;
};

// The message box's text, whether it shows an icon, and which of the
// Yes, No, OK and Cancel buttons it has.
SeenQuestion ReadQuestion(HWND box) {
    SeenQuestion seen;
    for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {};
        ::GetClassNameA(child, className, sizeof className);
        const LONG style = ::GetWindowLongA(child, GWL_STYLE);
        if (std::string(className) == "Static") {
            if ((style & SS_TYPEMASK) == SS_ICON)
                seen.HasIcon = true;
            else if (!test::WindowText(child).empty())
                seen.Text = test::WindowText(child);
        }
    }
    for (int id : {IDYES, IDNO, IDOK, IDCANCEL})
        if (::GetDlgItem(box, id)) seen.Buttons.push_back(id);
    return seen;
}

TEST_F(InteractionBoxTest, AskAnsweredNoAndQueryAnsweredOk) {
    SeenQuestion ask, query;
    {
        ModalDriver driver("Setup", [&](HWND box) {
            ask = ReadQuestion(box);
            test::PressButton(box, IDNO);
        });
        ASSERT_EQ(Run({"TITLE Setup", "%A = @ASK(Delete the old files?)", "%B = @OK()"}), 0);
        EXPECT_TRUE(driver.Found());
    }
    EXPECT_EQ(Var('A'), "");
    EXPECT_EQ(Var('B'), "");
    EXPECT_EQ(ask.Text, "Delete the old files?");
    EXPECT_TRUE(ask.HasIcon);
    EXPECT_EQ(ask.Buttons, (std::vector<int>{IDYES, IDNO}));
    {
        ModalDriver driver("Setup", [&](HWND box) {
            query = ReadQuestion(box);
            test::PressButton(box, IDOK);
        });
        ASSERT_EQ(Run({"%C = @QUERY(Go on?)", "%D = @OK()"}), 0);
    }
    EXPECT_EQ(Var('C'), "1");
    EXPECT_EQ(Var('D'), "1");
    EXPECT_EQ(query.Buttons, (std::vector<int>{IDOK, IDCANCEL}));
}

TEST_F(InteractionBoxTest, InputTypedOrCancelled) {
    {
        ModalDriver driver("Setup", [](HWND box) {
            HWND field = ::GetDlgItem(box, KV_INPUTBOX_VALUE);
            for (char c : std::string("Ann")) ::SendMessageA(field, WM_CHAR, c, 0);
            test::PressButton(box, IDOK);
        });
        ASSERT_EQ(Run({"TITLE Setup", "%A = @INPUT(Name,Bob)", "%B = @OK()"}), 0);
    }
    EXPECT_EQ(Var('A'), "Ann");
    EXPECT_EQ(Var('B'), "1");
    {
        ModalDriver driver("Setup", [](HWND box) { test::PressButton(box, IDCANCEL); });
        ASSERT_EQ(Run({"%C = @INPUT(Name,Bob)", "%D = @OK()"}), 0);
    }
    EXPECT_EQ(Var('C'), "Bob");
    EXPECT_EQ(Var('D'), "");
}

TEST_F(InteractionBoxTest, FileDlgShowsTheFilterAndGivesTheChoice) {
    test::TempFolder folder;
    const std::string file = folder.AddFile("notes.txt", "x");
    std::vector<std::string> filters;
    HWND owner = nullptr;
    {
        ModalDriver driver("Open", [&](HWND dialog) {
            owner = ::GetWindow(dialog, GW_OWNER);
            HWND types = ::GetDlgItem(dialog, cmb1);
            for (LRESULT k = 0; k < ::SendMessageA(types, CB_GETCOUNT, 0, 0); ++k) {
                char text[256] = {};
                ::SendMessageA(types, CB_GETLBTEXT, static_cast<WPARAM>(k),
                               reinterpret_cast<LPARAM>(text));
                filters.push_back(text);
            }
            HWND name = ::GetDlgItem(dialog, cmb13);
            if (!name) name = ::GetDlgItem(dialog, edt1);
            ::SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
            test::PressButton(dialog, IDOK);
        });
        ASSERT_EQ(Run({"DIALOG CREATE,Chooser,10,10,300,200,BUTTON(B1)", "%A = @FILEDLG(*.txt,Open)"}),
                  0);
    }
    EXPECT_EQ(Var('A'), file);
    EXPECT_EQ(filters, std::vector<std::string>{"TXT files (*.txt)"});
    EXPECT_EQ(owner, ::FindWindowA("TDlgForm", "Chooser"));
}

}  // namespace
}  // namespace kv
