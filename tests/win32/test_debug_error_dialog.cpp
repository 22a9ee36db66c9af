// The real error dialog, read from its controls while it is open.
#include "RunTestSupport.h"

#include "ModalDriver.h"
#include "Win32TestSupport.h"
#include "win32/ide/ErrorDialogIds.h"
#include "win32/ide/IdeHelp.h"

namespace kv::test {
namespace {

// The help hook in the test captures nothing, so the topics it sees go into this static list. The
// list outlives a single test, which is why the test clears it before use.
std::vector<std::string>& HelpTopics() {
    static std::vector<std::string> topics;
    return topics;
}

// GetWindowRect answers in screen coordinates, while the design is given relative to the dialog's
// client area. MapWindowPoints takes the RECT as two points, hence the count of 2, and moves both
// corners.
RECT ClientBounds(HWND dialog, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Within two pixels of the design: dialog units round.
void ExpectNear(const RECT& actual, const RECT& design, const char* what) {
    EXPECT_NEAR(actual.left, design.left, 2) << what << " " << actual;
    EXPECT_NEAR(actual.top, design.top, 2) << what << " " << actual;
    EXPECT_NEAR(actual.right, design.right, 2) << what << " " << actual;
    EXPECT_NEAR(actual.bottom, design.bottom, 2) << what << " " << actual;
}

TEST(ErrorDialogTest, ShowsTheFieldsAsDesignedAndHelpAtTheCodesEntryKeepsItOpen) {
    HelpTopics().clear();
    HelpCall = [](HWND, HelpCommand command, const std::string& topic) {
        if (command == HelpCommand::Topic) HelpTopics().push_back(topic);
    };
    std::string lineNo, command, message, codeLabel, caption;
    RECT client{};
    std::vector<std::pair<RECT, RECT>> bounds;
    bool openAfterHelp = false;
    ModalDriver driver("Script Error", [&](HWND dialog) {
        caption = WindowText(dialog);
        lineNo = WindowText(::GetDlgItem(dialog, KV_ERRORDLG_LINENO));
        command = WindowText(::GetDlgItem(dialog, KV_ERRORDLG_COMMAND));
        message = WindowText(::GetDlgItem(dialog, KV_ERRORDLG_ERRMSG));
        codeLabel = WindowText(::GetDlgItem(dialog, KV_ERRORDLG_ERRMSG_LABEL));
        ::GetClientRect(dialog, &client);
        struct { int Id; RECT Design; } design[] = {
            {KV_ERRORDLG_BEVEL, {8, 8, 421, 109}},       {KV_ERRORDLG_LINENO, {128, 24, 408, 37}},
            {KV_ERRORDLG_COMMAND, {128, 40, 408, 64}},   {KV_ERRORDLG_ERRMSG, {128, 68, 408, 94}},
            {IDOK, {102, 124, 177, 149}},                {KV_ERRORDLG_HELP, {250, 124, 325, 149}},
        };
        for (const auto& d : design) bounds.emplace_back(ClientBounds(dialog, d.Id), d.Design);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(KV_ERRORDLG_HELP, BN_CLICKED), 0);
        openAfterHelp = ::IsWindowVisible(dialog) != FALSE;
        PressButton(dialog, IDOK);
    });
    ShowErrorDialog(nullptr, FillErrorDialog(5, 12, "   GOTO missing  "));
    HelpCall = ShowHelp;
    ASSERT_TRUE(driver.Found());
    EXPECT_EQ(caption, "Script Error");
    EXPECT_EQ(lineNo, "5");
    EXPECT_EQ(command, "GOTO missing");
    EXPECT_EQ(message, "Label not found");
    EXPECT_EQ(codeLabel, "Error 12:");
    EXPECT_NEAR(client.right, 432, 2);
    EXPECT_NEAR(client.bottom, 158, 2);
    for (const auto& [actual, design] : bounds) ExpectNear(actual, design, "control");
    EXPECT_EQ(HelpTopics(), (std::vector<std::string>{"Error_Messages#error_12"}));
    EXPECT_TRUE(openAfterHelp);
}

}  // namespace
}  // namespace kv::test
