// Scripts run in this process on the real script dialog: LIST on its list
// box and combo box, DROPFILE of a real drop, @DLGTEXT, the tray icon's
// callback, and DDE over the dialog's conversation with the helper server.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "Win32TestSupport.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "language/Language.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

// Control identifiers are the window's component positions plus 100; the
// first script control takes position 2.
constexpr int FirstControlId = 102;

class DialogInteractionTest : public ::testing::Test {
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

    // Runs the lines and pauses after them, so the dialog stays up; the error code.
    std::int32_t Run(std::vector<std::string> lines) {
        lines.push_back("BREAK");
        lines.push_back("REM");
        Engine().CurrentLine = 0;
        Engine().ErrorCode = 0;
        RunScript(lines);
        host.PumpMessages();
        return Engine().ErrorCode == 30 ? 0 : Engine().ErrorCode;
    }
    std::string& Var(char name) { return Engine().Variables[static_cast<std::size_t>(name - 'A' + 10)]; }
    HWND Dialog() { return ::FindWindowA("TDlgForm", "Lists"); }
    HWND ControlAt(int index) { return ::GetDlgItem(Dialog(), FirstControlId + index); }

    Win32Host host;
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
                   "%A = @COUNT(Files)", "%B = @ITEM(Files)", "%C = @INDEX(Files)", "%D = @DLGTEXT(Files)"}),
              0);
    HWND files = ControlAt(0), pick = ControlAt(1);
    ASSERT_NE(files, nullptr);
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
    ASSERT_EQ(Run({"%E = @NEXT(Files)", "%F = @INDEX(Files)", "LIST Files,SEEK,1", "LIST Files,DELETE"}), 0);
    EXPECT_EQ(Var('E'), "ALPHA");
    EXPECT_EQ(Var('F'), "-1");
    EXPECT_EQ(::SendMessageA(files, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(::SendMessageA(files, LB_GETCURSEL, 0, 0), 0);
}

// A DROPFILES block such as the shell hands over for a drop of these files.
HGLOBAL MakeDrop(const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& file : files) names += file + '\0';
    names += '\0';
    HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = FALSE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), names.data(), names.size());
    ::GlobalUnlock(memory);
    return memory;
}

TEST_F(DialogInteractionTest, DropFileAddsTheDroppedPaths) {
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,DRAGDROP,LIST(Files)"}), 0);
    ::PostMessageA(Dialog(), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(MakeDrop({"C:\\in\\a.txt", "C:\\in\\b.txt"})), 0);
    host.PumpMessages();
    EXPECT_EQ(Engine().EventText, "DRAGDROP");
    ASSERT_EQ(Run({"LIST Files,DROPFILE", "%A = @COUNT(Files)", "%B = @ITEM(Files)"}), 0);
    EXPECT_EQ(Var('A'), "2");
    EXPECT_EQ(Var('B'), "C:\\in\\a.txt");
    EXPECT_EQ(ListText(ControlAt(0), false, 1), "C:\\in\\b.txt");
}

TEST_F(DialogInteractionTest, TrayIconCallbackGivesTheIconEvent) {
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,TASKICON(Tray1;;Backup running)"}), 0);
    HWND icon = ::FindWindowExA(Dialog(), nullptr, "TTaskIcon", nullptr);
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

// The helper server dde_server.exe, for the length of one test.
class HelperServer {
public:
    explicit HelperServer(const std::string& service) {
        std::string command = "\"" + test::ExecutableFolder() + "dde_server.exe\" " + service;
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        started_ = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                    nullptr, &startup, &process_);
        if (started_) ::CloseHandle(process_.hThread);
    }
    ~HelperServer() {
        if (!started_) return;
        ::TerminateProcess(process_.hProcess, 0);
        ::WaitForSingleObject(process_.hProcess, 5000);
        ::CloseHandle(process_.hProcess);
    }
    HelperServer(const HelperServer&) = delete;
    HelperServer& operator=(const HelperServer&) = delete;
    bool Started() const { return started_; }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

TEST_F(DialogInteractionTest, DdeLinksThroughTheDialogAndEndsWithIt) {
    const std::string service = "KvDialogShop" + std::to_string(::GetCurrentProcessId());
    HelperServer server(service);
    ASSERT_TRUE(server.Started());
    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,BUTTON(B1)"}), 0);
    // Wait for the server to answer.
    for (int attempt = 0; attempt < 200; ++attempt) {
        Run({"DDE LINK," + service + ",Orders"});
        if (Engine().OkFlag) break;
        ::Sleep(50);
    }
    ASSERT_TRUE(Engine().DdeLinkOpen);
    ASSERT_EQ(Run({"%A = @DDEITEM(Total)", "DDE POKE,Count,7", "%B = @OK()", "DIALOG CLOSE"}), 0);
    EXPECT_EQ(Var('A'), "42");
    EXPECT_EQ(Var('B'), "1");
    EXPECT_FALSE(Engine().DdeLinkOpen);

    ASSERT_EQ(Run({"DIALOG CREATE,Lists,10,10,300,260,BUTTON(B1)", "%C = @DDEITEM(Total)",
                   "%D = @OK()", "DDE POKE,Count,8", "%E = @OK()"}),
              0);
    EXPECT_EQ(Var('D'), "");
    EXPECT_EQ(Var('E'), "");

    DdeConversation check = host.DdeConnect(service, "Orders");
    EXPECT_EQ(host.DdeRequest(check, "Log", 5000), std::optional<std::string>("POKE Count=7\n"));
    host.DdeDisconnect(check);
}

}  // namespace
}  // namespace kv
