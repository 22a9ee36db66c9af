// @ASK, @QUERY, @INPUT and @FILEDLG in scripts run in this process, each
// answered in its real box from a second thread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "ModalDriver.h"
#include "Win32TestSupport.h"
#include "win32/ui/InputBoxIds.h"

namespace kv::test {
namespace {

using InteractionBoxTest = ScriptDialogTest;

// Runs script lines in this process and answers the box that each one opens from a ModalDriver's
// second thread. The callback copies what it needs from the box before it presses a button, as the
// box is gone by the time Run returns. The tests then compare that copy, and read the script's
// variables with Var to see what the function gave and what @OK() said after it.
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
            // The type is a number in the low bits of the style, so the other bits are masked off
            // before comparing. The icon is a static control too and must not be taken for the
            // message.
            if ((style & SS_TYPEMASK) == SS_ICON)
                seen.HasIcon = true;
            else if (!WindowText(child).empty())
                seen.Text = WindowText(child);
        }
    }
    // Asking in a fixed order makes the list independent of the order of the controls: a Yes/No
    // box always gives {IDYES, IDNO}.
    for (int id : {IDYES, IDNO, IDOK, IDCANCEL})
        if (::GetDlgItem(box, id)) seen.Buttons.push_back(id);
    return seen;
}

TEST_F(InteractionBoxTest, AskAnsweredNoAndQueryAnsweredOk) {
    SeenQuestion ask, query;
    {
        ModalDriver driver("Setup", [&](HWND box) {
            ask = ReadQuestion(box);
            PressButton(box, IDNO);
        });
        ASSERT_EQ(Run({"TITLE Setup", "%A = @ASK(Delete the old files?)", "%B = @OK()"}), 0);
        EXPECT_TRUE(driver.Found());
    }
    // No leaves both the answer and the @OK() after it empty, while OK in the second box makes
    // both "1".
    EXPECT_EQ(Var('A'), "");
    EXPECT_EQ(Var('B'), "");
    EXPECT_EQ(ask.Text, "Delete the old files?");
    EXPECT_TRUE(ask.HasIcon);
    EXPECT_EQ(ask.Buttons, (std::vector<int>{IDYES, IDNO}));
    {
        ModalDriver driver("Setup", [&](HWND box) {
            query = ReadQuestion(box);
            PressButton(box, IDOK);
        });
        // No TITLE line here: the title set in the first Run still holds, and the driver relies on
        // it to find the box.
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
            PressButton(box, IDOK);
        });
        ASSERT_EQ(Run({"TITLE Setup", "%A = @INPUT(Name,Bob)", "%B = @OK()"}), 0);
    }
    EXPECT_EQ(Var('A'), "Ann");
    EXPECT_EQ(Var('B'), "1");
    {
        ModalDriver driver("Setup", [](HWND box) { PressButton(box, IDCANCEL); });
        ASSERT_EQ(Run({"%C = @INPUT(Name,Bob)", "%D = @OK()"}), 0);
    }
    // A cancelled @INPUT still gives its default, so only the empty @OK() tells it from an
    // accepted "Bob".
    EXPECT_EQ(Var('C'), "Bob");
    EXPECT_EQ(Var('D'), "");
}

TEST_F(InteractionBoxTest, FileDlgShowsTheFilterAndGivesTheChoice) {
    TempFolder folder;
    const std::string file = folder.AddFile("notes.txt", "x");
    std::vector<std::string> filters;
    HWND owner = nullptr;
    {
        ModalDriver driver("Open", [&](HWND dialog) {
            // Has to be read while the dialog is open, since its handle is no longer valid
            // afterwards.
            owner = ::GetWindow(dialog, GW_OWNER);
            filters = FilterEntries(dialog);
            ::SendMessageA(FileNameField(dialog), WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(file.c_str()));
            PressButton(dialog, IDOK);
        });
        ASSERT_EQ(Run({"DIALOG CREATE,Chooser,10,10,300,200,BUTTON(B1)", "%A = @FILEDLG(*.txt,Open)"}),
                  0);
    }
    EXPECT_EQ(Var('A'), file);
    // The script gives only the pattern, and the entry's name is made from its extension.
    EXPECT_EQ(filters, std::vector<std::string>{"TXT files (*.txt)"});
    EXPECT_EQ(owner, Window());
}

}  // namespace
}  // namespace kv::test
