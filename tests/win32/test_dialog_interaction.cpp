// Scripts run in this process on the real script dialog: LIST on its list
// box and combo box, DROPFILE of a real drop, @DLGTEXT, the tray icon's
// callback, and DDE over the dialog's conversation with the helper server and
// the shell's own server.
#include <gtest/gtest.h>

#include <string>

#include "DdeHelperServer.h"
#include "HelperProcess.h"
#include "DialogTestSupport.h"

namespace kv::test {
namespace {

using DialogInteractionTest = ScriptDialogTest;

// hung_window.exe: a top-level window that stops answering, until the object goes.
class HungWindow {
public:
    explicit HungWindow(DWORD hangMs) : process_("hung_window", Title() + " " + std::to_string(hangMs)) {
        for (int attempt = 0; attempt < 200 && process_.Started() && !shown_; ++attempt) {
            shown_ = ::FindWindowA("KvHungWindow", Title().c_str()) != nullptr;
            if (!shown_) ::Sleep(50);
        }
    }
    bool Shown() const { return shown_; }

private:
    static std::string Title() { return "KvHung" + std::to_string(::GetCurrentProcessId()); }

    HelperProcess process_;
    bool shown_ = false;
};

std::string ListText(HWND list, bool combo, int index) {
    char text[256] = {};
    ::SendMessageA(list, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(DialogInteractionTest, ListOnARealListBoxAndComboBox) {
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,LIST(Files),COMBO(Pick;;;;;SORTED)",
                   "LIST Files,ADD,beta", "LIST Files,ADD,alpha", "LIST Files,SEEK,1",
                   "LIST Files,PUT,ALPHA", "LIST Pick,ADD,pear", "LIST Pick,ADD,apple",
                   "%A = @COUNT(Files)", "%B = @ITEM(Files)", "%C = @INDEX(Files)",
                   "%D = @DLGTEXT(Files)"}),
              0);
    HWND files = Control("Files"), pick = Control("Pick");
    EXPECT_EQ(::SendMessageA(files, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(ListText(files, false, 0), "beta");
    EXPECT_EQ(ListText(files, false, 1), "ALPHA");
    EXPECT_EQ(::SendMessageA(files, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(::SendMessageA(pick, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(ListText(pick, true, 0), "apple");
    EXPECT_EQ(Var('A'), "2");
    EXPECT_EQ(Var('B'), "ALPHA");
    EXPECT_EQ(Var('C'), "1");
    EXPECT_EQ(Var('D'), "ALPHA");

    // NEXT walks off the end and leaves no line selected; DELETE keeps the
    // position on the new last line.
    ASSERT_EQ(Run({"%E = @NEXT(Files)", "%F = @INDEX(Files)", "LIST Files,SEEK,1",
                   "LIST Files,DELETE"}),
              0);
    EXPECT_EQ(Var('E'), "ALPHA");
    EXPECT_EQ(Var('F'), "-1");
    EXPECT_EQ(::SendMessageA(files, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(::SendMessageA(files, LB_GETCURSEL, 0, 0), 0);
}

TEST_F(DialogInteractionTest, DropFileAddsTheDroppedPaths) {
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,DRAGDROP,LIST(Files)"}), 0);
    ::PostMessageA(Window(), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(MakeDrop({"C:\\in\\a.txt", "C:\\in\\b.txt"})), 0);
    Settle();
    EXPECT_EQ(Engine().EventText, "DRAGDROP");
    ASSERT_EQ(Run({"LIST Files,DROPFILE", "%A = @COUNT(Files)", "%B = @ITEM(Files)"}), 0);
    EXPECT_EQ(Var('A'), "2");
    EXPECT_EQ(Var('B'), "C:\\in\\a.txt");
    EXPECT_EQ(ListText(Control("Files"), false, 1), "C:\\in\\b.txt");
    EXPECT_EQ(Dialog().DropHandle, 0u);
}

TEST_F(DialogInteractionTest, TrayIconCallbackGivesTheIconEvent) {
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,TASKICON(Tray1;;Backup running)"}), 0);
    HWND icon = ::FindWindowExA(Window(), nullptr, "TTaskIcon", nullptr);
    ASSERT_NE(icon, nullptr);
    Engine().EventText.clear();
    ::SendMessageA(icon, WM_USER, 0, WM_RBUTTONUP);
    ::SendMessageA(icon, WM_USER, 0, WM_LBUTTONDBLCLK);
    EXPECT_EQ(Engine().EventText, "");
    ::SendMessageA(icon, WM_USER, 0, WM_LBUTTONUP);
    EXPECT_EQ(Engine().EventText, "TRAY1ICON");
    ASSERT_EQ(Run({"%A = @EVENT()", "%B = @EVENT()"}), 0);
    EXPECT_EQ(Var('A'), "TRAY1ICON");
    EXPECT_EQ(Var('B'), "");
}

// The click waits in the queue; WAIT's own pump delivers it and ends the wait
// long before its thirty seconds.
TEST_F(DialogInteractionTest, WaitEventEndsOnAButtonClick) {
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,BUTTON(Go)"}), 0);
    Settle();
    Engine().EventText.clear();
    ::PostMessageA(Control("Go"), BM_CLICK, 0, 0);
    const DWORD start = ::GetTickCount();
    ASSERT_EQ(Run({"WAIT 30, EVENT", "%A = @EVENT()"}), 0);
    EXPECT_LT(::GetTickCount() - start, 10000u);
    EXPECT_EQ(Var('A'), "GOBUTTON");
}

class DialogDdeTest : public ScriptDialogTest {
protected:
    // Links the dialog, shown first, to the helper server once that answers.
    void Link() {
        ASSERT_TRUE(server.Started());
        if (!Dialog().DialogShowing) {
            ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,BUTTON(B1)"}), 0);
        }
        const std::string link = "DDE LINK," + server.Service() + "," + DdeHelperServer::Topic;
        for (int attempt = 0; attempt < 200; ++attempt) {
            Run({link});
            if (Engine().DdeLinkOpen) break;
            ::Sleep(50);
        }
        ASSERT_TRUE(Engine().DdeLinkOpen);
    }

    DdeHelperServer server;
};

TEST_F(DialogDdeTest, DdeLinksThroughTheDialogAndEndsWithIt) {
    ASSERT_NO_FATAL_FAILURE(Link());
    ASSERT_EQ(Run({"%A = @DDEITEM(Total)", "DDE POKE,Count,7", "%B = @OK()", "DIALOG CLOSE"}), 0);
    EXPECT_EQ(Var('A'), "42");
    EXPECT_EQ(Var('B'), "1");
    EXPECT_FALSE(Engine().DdeLinkOpen);

    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,BUTTON(B1)", "%C = @DDEITEM(Total)",
                   "%D = @OK()", "DDE POKE,Count,8", "%E = @OK()"}),
              0);
    EXPECT_EQ(Var('D'), "");
    EXPECT_EQ(Var('E'), "");

    DdeConversation check = host.DdeConnect(server.Service(), DdeHelperServer::Topic);
    EXPECT_EQ(host.DdeRequest(check, "Log", 5000), std::optional<std::string>("POKE Count=7\n"));
    host.DdeDisconnect(check);
}

// EXECUTE comes back while the server still works; the request after it waits
// for the command, and the link carries every later transaction.
TEST_F(DialogDdeTest, TheLinkCarriesOnAfterAnExecute) {
    ASSERT_NO_FATAL_FAILURE(Link());
    const DWORD start = ::GetTickCount();
    ASSERT_EQ(Run({"DDE EXECUTE,[slow]", "%A = @OK()"}), 0);
    EXPECT_LT(::GetTickCount() - start, 2500u);
    ASSERT_EQ(Run({"%B = @DDEITEM(Total)", "%C = @OK()", "DDE POKE,Count,9", "%D = @OK()",
                   "DDE EXECUTE,[fast]", "%E = @DDEITEM(Nothing)", "%F = @OK()",
                   "%G = @DDEITEM(Log)"}),
              0);
    EXPECT_EQ(Var('A'), "1");
    EXPECT_EQ(Var('B'), "42");
    EXPECT_EQ(Var('C'), "1");
    EXPECT_EQ(Var('D'), "1");
    EXPECT_EQ(Var('E'), "");
    EXPECT_EQ(Var('F'), "") << "a request that brings nothing back fails";
    EXPECT_EQ(Var('G'), "EXECUTE [slow]\nPOKE Count=9\nEXECUTE [fast]\n");
}

// Under Wine the library loses every second answer of a run of requests
// unless the client sees to it; a refused item fails at once, asked once.
TEST_F(DialogDdeTest, EveryItemOfALongRunArrives) {
    ASSERT_NO_FATAL_FAILURE(Link());
    ASSERT_EQ(Run({"%N = 0", "%C = 0", "REPEAT", "  %A = @DDEITEM(Total)", "  IF @OK()",
                   "    IF @EQUAL(%A,42)", "      %C = @SUCC(%C)", "    END", "  END",
                   "  %N = @SUCC(%N)", "UNTIL @EQUAL(%N,100)", "%R = @DDEITEM(Nothing)",
                   "%S = @OK()", "%T = @DDEITEM(Answers)"}),
              0);
    EXPECT_EQ(Var('C'), "100");
    EXPECT_EQ(Var('R'), "");
    EXPECT_EQ(Var('S'), "");
    EXPECT_NE(Var('T').find(" refused 1"), std::string::npos) << Var('T');
}

// The shell's server: a group made by one EXECUTE is listed by the next
// request, and gone after the next EXECUTE, all over one link.
TEST_F(ScriptDialogTest, ShellProgramGroupsOverOneLink) {
    const std::string group = "KvGroup" + std::to_string(::GetCurrentProcessId());
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,BUTTON(B1)", "DDE LINK,PROGMAN,PROGMAN",
                   "%A = @OK()", "DDE EXECUTE,[CreateGroup(" + group + ")]", "%B = @OK()",
                   "%C = @DDEITEM(Groups)", "%D = @OK()",
                   "DDE EXECUTE,[DeleteGroup(" + group + ")]", "%E = @DDEITEM(Groups)",
                   "%F = @OK()", "DDE TERMINATE"}),
              0);
    EXPECT_EQ(Var('A'), "1");
    EXPECT_EQ(Var('B'), "1");
    EXPECT_NE(Var('C').find(group), std::string::npos) << Var('C');
    EXPECT_EQ(Var('D'), "1");
    EXPECT_EQ(Var('E').find(group), std::string::npos) << Var('E');
    EXPECT_EQ(Var('F'), "1");
}

// A window that has stopped answering holds the connect broadcast up; LINK
// gives up in time, and links again once the window is gone.
TEST_F(DialogDdeTest, LinkGivesUpWhileAWindowHangs) {
    ASSERT_NO_FATAL_FAILURE(Link());
    {
        HungWindow hung(30000);
        ASSERT_TRUE(hung.Shown());
        const DWORD start = ::GetTickCount();
        ASSERT_EQ(Run({"DDE LINK,KvNoSuchService,Nothing", "%A = @OK()"}), 0);
        EXPECT_LT(::GetTickCount() - start, 10000u);
        EXPECT_EQ(Var('A'), "");
        EXPECT_FALSE(Engine().DdeLinkOpen);
    }
    ASSERT_NO_FATAL_FAILURE(Link());
    ASSERT_EQ(Run({"DDE POKE,Count,3", "%B = @OK()", "%C = @DDEITEM(Log)"}), 0);
    EXPECT_EQ(Var('B'), "1");
    EXPECT_EQ(Var('C'), "POKE Count=3\n");
}

}  // namespace
}  // namespace kv::test
