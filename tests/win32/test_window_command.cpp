// WINDOW lines run by the engine against show_window.exe, a program of its
// own with a top-level window and an edit control that logs what it receives.
// The tests read the real state back: placement, show state, z-order, the
// typed text and received messages, and whether the window closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Win32TestSupport.h"
#include "engine/EngineState.h"
#include "engine/Lifecycle.h"
#include "language/Language.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

using test::TempFolder;

// Each Run ends with a pause of this length, so it adds to a test once per script.
constexpr DWORD SettleMs = 300;

// Lets both programs handle what is queued: the other one's answers take a while.
void Settle() { test::FlushEvents(SettleMs); }

// Starts show_window.exe with a log and returns once its window is up.
HWND ShowHelperWindow(const std::string& title, const std::string& log) {
    // The quotes keep a log path or title with blanks in one argument. The string is not const
    // because CreateProcessA takes a writable buffer.
    std::string commandLine = "\"" + test::ExecutableFolder() + "show_window.exe\" --log \"" +
                              log + "\" 120000 \"" + title + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, 30000);
    // Starts as a failure in case the code cannot be read. If the 30 second wait ran out, the
    // system reports 259 for the running process, which is not 0 either.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hProcess);
    // The started process has ended with 0 while the window is up, so the window belongs to
    // another process. SetUp therefore takes the process id from the window.
    return exitCode == 0 ? ::FindWindowA("KvScriptProbe", title.c_str()) : nullptr;
}

// Drops the carriage return that CRLF files leave before each line feed, so log lines compare
// equal to plain literals. Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Compares whole lines, so an expected entry must match in its key, its numbers and its modifier
// suffix.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

class WindowCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        PrepareRun("");
        title = "Kestovane window probe " + std::to_string(::GetTickCount());
        log = folder.Path() + "\\window.log";
        window = ShowHelperWindow(title, log);
        ASSERT_NE(window, nullptr) << "show_window.exe did not come up";
        ::GetWindowThreadProcessId(window, &processId);
        helperProcess = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
    }

    void TearDown() override {
        if (::IsWindow(window)) ::PostMessageA(window, WM_CLOSE, 0, 0);
        if (helperProcess) {
            // A helper left running would keep the test run's output open.
            if (::WaitForSingleObject(helperProcess, 10000) != WAIT_OBJECT_0)
                ::TerminateProcess(helperProcess, 1);
            ::CloseHandle(helperProcess);
        }
    }

    // Runs the lines (the probe's title stands for %T) and returns the error code.
    std::int32_t Run(std::vector<std::string> lines) {
        lines.insert(lines.begin(), "%T = " + title);
        Engine().CurrentLine = 0;
        std::optional<FinishReport> report = RunScript(lines);
        lastCode = report ? report->Code : -1;
        Settle();
        return lastCode;
    }

    // Reads the file afresh at each call; it still holds the entries from earlier Runs of the same
    // test.
    std::vector<std::string> LogLines() const { return Lines(test::FileContent(log)); }

    std::string EditText() const {
        // The edit control is the window's first child. Its text is fetched with WM_GETTEXT
        // because GetWindowText does not read controls of another process.
        HWND edit = ::GetWindow(window, GW_CHILD);
        char text[1024] = {};
        ::SendMessageA(edit, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
        return text;
    }

    RECT Rect() const {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        return rect;
    }

    Win32Host host;
    TempFolder folder;
    std::string title, log;
    HWND window = nullptr;
    DWORD processId = 0;
    HANDLE helperProcess = nullptr;
    std::int32_t lastCode = -1;
};

TEST_F(WindowCommandTest, PositionMovesAndSizes) {
    // -1 keeps top and left, so the window stays at 40, 30 and its far corner moves to 40 + 400 =
    // 440 and 30 + 300 = 330.
    ASSERT_EQ(Run({"WINDOW POSITION,%T,-1,-1,400,300"}), 0);
    EXPECT_EQ(Rect(), (RECT{40, 30, 440, 330})) << "kept its place, took the size";
    EXPECT_TRUE(Engine().OkFlag);
    // Top comes before left in the command, unlike in RECT. The empty width and the non-numeric
    // height keep the size: 60 + 400 = 460 and 50 + 300 = 350.
    ASSERT_EQ(Run({"WINDOW POSITION,%T,50,60,,x"}), 0);
    EXPECT_EQ(Rect(), (RECT{60, 50, 460, 350})) << "top 50, left 60, size kept";
    // "#" looks the window up by class instead of title. Empty top and left count as 0 here,
    // whereas an empty size is kept.
    ASSERT_EQ(Run({"WINDOW POSITION,#KvScriptProbe,,,200,100"}), 0);
    EXPECT_EQ(Rect(), (RECT{0, 0, 200, 100}));
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    EXPECT_EQ(text, title) << "the title stays";
}

TEST_F(WindowCommandTest, ShowStates) {
    // The order matters, as each step starts from the state the previous one left: ACTIVATE brings
    // the iconized window back maximized because it was so before. The last step shows that a
    // hidden window is still found.
    struct Step {
        const char* Line;
        bool Zoomed, Iconic, Visible;
    } steps[] = {
        {"WINDOW MAXIMIZE,%T", true, false, true},
        {"WINDOW ICONIZE,%T", false, true, true},
        {"WINDOW ACTIVATE,%T", true, false, true},   // restored to where it was
        {"WINDOW NORMAL,%T", false, false, true},
        {"WINDOW HIDE,%T", false, false, false},
        {"WINDOW NORMAL,#KvScriptProbe", false, false, true},
    };
    for (const Step& step : steps) {
        // Cleared so that a true flag can come from this step alone.
        Engine().OkFlag = false;
        ASSERT_EQ(Run({step.Line}), 0) << step.Line;
        EXPECT_TRUE(Engine().OkFlag) << step.Line;
        EXPECT_EQ(::IsZoomed(window) != FALSE, step.Zoomed) << step.Line;
        EXPECT_EQ(::IsIconic(window) != FALSE, step.Iconic) << step.Line;
        EXPECT_EQ(::IsWindowVisible(window) != FALSE, step.Visible) << step.Line;
    }
    // After all the steps the window is back at its first place and size, 320 by 240.
    EXPECT_EQ(Rect(), (RECT{40, 30, 360, 270}));
}

TEST_F(WindowCommandTest, ActivateBringsToTheForeground) {
    // Another window takes the foreground first; otherwise the probe might already have it and
    // ACTIVATE would prove nothing.
    test::ProbeWindow other(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ::SetForegroundWindow(other.Handle());
    Settle();
    ASSERT_EQ(Run({"WINDOW ACTIVATE,%T"}), 0);
    EXPECT_EQ(::GetForegroundWindow(), window);
}

// True when a comes before b in the z-order of top-level windows.
bool Above(HWND a, HWND b) {
    // Walks down the z-order starting just below a, so a window does not count as above itself.
    // The walk ends with null after the lowest window.
    for (HWND w = ::GetWindow(a, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (w == b) return true;
    return false;
}

TEST_F(WindowCommandTest, OnTopStaysAboveOtherWindows) {
    ASSERT_EQ(Run({"WINDOW ONTOP,%T"}), 0);
    EXPECT_TRUE(::GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(Rect(), (RECT{40, 30, 360, 270})) << "neither moved nor sized";
    // HWND_TOP raises this window to the top of the ordinary windows, which still lies below the
    // topmost ones. Without ONTOP it would now cover the probe.
    test::ProbeWindow later(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ::SetWindowPos(later.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Settle();
    EXPECT_TRUE(Above(window, later.Handle())) << "a later window came above it";
}

TEST_F(WindowCommandTest, CloseWaitsUntilTheWindowHasGone) {
    ASSERT_EQ(Run({"WINDOW CLOSE,%T"}), 0);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(Contains(LogLines(), "close")) << Joined(LogLines());
    // The helper ends on its own after its window has closed; the handle from SetUp lets the test
    // see that.
    EXPECT_EQ(::WaitForSingleObject(helperProcess, 10000), WAIT_OBJECT_0);
    // The window is gone now; every later line finds nothing.
    ASSERT_EQ(Run({"WINDOW ACTIVATE,%T", "%A = @OK()", "WINDOW SEND,%T,abc", "%B = @OK()",
                   "WINDOW POSITION,%T,1,1,1,1", "%C = @OK()"}),
              0);
    // Variables 10, 11 and 12 are %A, %B and %C. @OK() yields an empty string on failure, so the
    // joined text is empty if none of the lines found the window, while the script itself still
    // ends with 0.
    EXPECT_EQ(Engine().Variables[10] + Engine().Variables[11] + Engine().Variables[12], "");
}

TEST_F(WindowCommandTest, SendTypesCharactersAndKeys) {
    ASSERT_EQ(Run({"WINDOW SEND,%T,abc@CR()"}), 0);
    EXPECT_TRUE(Engine().OkFlag);
    // @CR() arrives as the Enter key, for which the edit control inserts both a carriage return
    // and a line feed.
    EXPECT_EQ(EditText(), "abc\r\n");
    const std::vector<std::string> lines = LogLines();
    // The second number is the message's lParam: repeat count 1 in the low word and the scan code,
    // 1e for the A key, above it.
    EXPECT_TRUE(Contains(lines, "char 0061 001e0001")) << Joined(lines);
    EXPECT_TRUE(Contains(lines, "keydown 000d 001c0001")) << Joined(lines);
    // A key release carries the two top bits, "was down" and "is going up", so scan code 1c
    // appears as c01c.
    EXPECT_TRUE(Contains(lines, "keyup 000d c01c0001")) << Joined(lines);

    // Home, then a character typed while Shift is held.
    ASSERT_EQ(Run({"WINDOW SEND,%T,@KEY(UP)@KEY(HOME)x@SHIFT(y)"}), 0);
    // After Enter the caret is on the second line; Up and Home bring it to the very start, so x
    // and the shifted y land before abc.
    EXPECT_EQ(EditText(), "xYabc\r\n");
    EXPECT_TRUE(Contains(LogLines(), "keydown 0059 00150001 +shift")) << Joined(LogLines());
}

TEST_F(WindowCommandTest, SendWithControlAndAlt) {
    // Shift+Home selects the line, Ctrl+C copies it, End and Ctrl+V paste it.
    ASSERT_EQ(Run({"WINDOW SEND,%T,abc@SHIFT(@KEY(HOME))@CTRL(c)@KEY(END)@CTRL(v)"}), 0);
    // Depends on the target seeing the modifiers as held: without Ctrl, the c and v would not copy
    // and paste. The copy goes through the real clipboard and replaces its contents.
    EXPECT_EQ(EditText(), "abcabc") << Joined(LogLines());
    ASSERT_EQ(Run({"WINDOW SEND,%T,@ALT(f)"}), 0);
    const std::vector<std::string> lines = LogLines();
    EXPECT_TRUE(Contains(lines, "keydown 0011 001d0001 +ctrl")) << Joined(lines);
    // While Alt is down, keys arrive as system key messages with bit 29 set, so scan code 38
    // appears as 2038.
    EXPECT_TRUE(Contains(lines, "syskeydown 0012 20380001 +alt")) << Joined(lines);
    EXPECT_TRUE(Contains(lines, "syskeydown 0046 20210001 +alt")) << Joined(lines);
    EXPECT_TRUE(Contains(lines, "syskeyup 0046 e0210001 +alt")) << Joined(lines);
    // The release of Alt itself comes as a plain keyup without bit 29: c038, where the F key
    // released under Alt has e021.
    EXPECT_TRUE(Contains(lines, "keyup 0012 c0380001")) << Joined(lines);
    BYTE state[256];
    ::GetKeyboardState(state);
    // The high bit of an entry means the key is down. A modifier left down in this thread's state
    // would alter the keys typed afterwards.
    EXPECT_FALSE(state[VK_CONTROL] & 0x80) << "released again";
    EXPECT_FALSE(state[VK_MENU] & 0x80);
}

TEST_F(WindowCommandTest, MessagesAreSentAndCutTo16Bits) {
    // The system gives the same number to each program that registers this name, from the range
    // C000 to FFFF, so it fits in 16 bits and other programs ignore the broadcast.
    const UINT probe = ::RegisterWindowMessageA("KvWindowCommandProbe");
    const std::string number = std::to_string(probe);
    const std::string above = std::to_string(probe + 65536);   // the same in 16 bits
    // 65538 is 65536 + 2 and arrives as 0002, while -5 keeps its 32 bits as fffffffb. The second
    // line leaves out the last value, which arrives as 0.
    ASSERT_EQ(Run({"WINDOW MESSAGE,%T," + number + ",65538,-5",
                   "WINDOW MESSAGE,BROADCAST," + above + ",7"}),
              0);
    const std::vector<std::string> lines = LogLines();
    // Room for four digits and the terminator, since a registered message number does not exceed
    // ffff.
    char hex[8];
    wsprintfA(hex, "%04x", probe);
    EXPECT_TRUE(Contains(lines, std::string("message ") + hex + " 0002 fffffffb")) << Joined(lines);
    EXPECT_TRUE(Contains(lines, std::string("message ") + hex + " 0007 00000000")) << Joined(lines);
}

TEST_F(WindowCommandTest, BadTitlesFindNothing) {
    const std::string huge(100000, 'x');
    Engine().OkFlag = true;
    // An empty title is an error of the script, code 2. A title that matches nothing, however
    // long, ends with 0 and leaves @OK() empty.
    EXPECT_EQ(Run({"WINDOW ACTIVATE,"}), 2);
    EXPECT_EQ(Run({"WINDOW ACTIVATE," + huge, "%A = @OK()", "WINDOW SEND,#" + huge + ",abc",
                   "%B = @OK()", "WINDOW MESSAGE," + huge + ",16"}),
              0);
    EXPECT_EQ(Engine().Variables[10] + Engine().Variables[11], "");
    EXPECT_TRUE(::IsWindow(window));
}

TEST_F(WindowCommandTest, SendOfEveryByteEnds) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. The string also holds the zero byte, as characters are appended one at a time.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    // Set before Run, which adds the line for %T but does not reset the other variables.
    Engine().Variables[10] = all;   // %A: a line cannot hold a line break
    ASSERT_EQ(Run({"WINDOW SEND,%T,%A"}), 0);
    EXPECT_TRUE(Engine().OkFlag);
    DWORD_PTR answer = 0;
    // A plain send would block the test if the target hung; with the timeout the call returns 0
    // instead and the expectation fails.
    EXPECT_NE(::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0)
        << "the target still answers";
    BYTE state[256];
    ::GetKeyboardState(state);
    // Combining the three entries lets one test of the high bit catch whichever modifier is still
    // down.
    EXPECT_FALSE((state[VK_SHIFT] | state[VK_CONTROL] | state[VK_MENU]) & 0x80);
    ASSERT_EQ(Run({"WINDOW CLOSE,%T"}), 0);
    EXPECT_FALSE(::IsWindow(window));
}

// WINDOW lines against windows of the test process itself.
class WindowCommandInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        SetHost(host);
        InstallLanguage();
        PrepareRun("");
    }

    void RunLines(const std::vector<std::string>& lines) {
        std::optional<FinishReport> report = RunScript(lines);
        code = report ? report->Code : -1;
    }

    Win32Host host;
    std::int32_t code = -1;
};

// The script's own windows need no attaching: the keys arrive through the
// pauses' message pump.
TEST_F(WindowCommandInProcess, SendTypesIntoOwnEdit) {
    HWND frame = ::CreateWindowExA(0, "STATIC", "Kestovane own window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                   10, 10, 200, 100, nullptr, nullptr, nullptr, nullptr);
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 150, 30, frame,
                                  nullptr, nullptr, nullptr);
    ::SetFocus(edit);
    RunLines({"WINDOW SEND,Kestovane own window,hi"});
    char text[64] = {};
    ::GetWindowTextA(edit, text, sizeof text);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Engine().OkFlag);
    EXPECT_STREQ(text, "hi");
    ::DestroyWindow(frame);
}

struct HungWindow {
    // Both events are manual-reset and start unsignalled. Ready says that Window has been filled
    // in, Release lets the thread finish; the test closes both handles.
    HANDLE Ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE Release = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HWND Window = nullptr;
};

// The window is created and destroyed here because a window can be destroyed only by the thread
// that created it. The HungWindow behind data must outlive this thread.
DWORD WINAPI HungWindowThread(void* data) {
    auto& hung = *static_cast<HungWindow*>(data);
    hung.Window = ::CreateWindowExA(0, "STATIC", "Kestovane hung probe", WS_OVERLAPPEDWINDOW, 10,
                                    10, 200, 100, nullptr, nullptr, nullptr, nullptr);
    ::SetEvent(hung.Ready);
    ::WaitForSingleObject(hung.Release, INFINITE);   // takes no messages meanwhile
    ::DestroyWindow(hung.Window);
    return 0;
}

// A window whose thread has stopped taking messages: CLOSE and MESSAGE give it
// up instead of holding the script (and a debug run's environment) for good.
TEST_F(WindowCommandInProcess, CloseAndMessageDoNotWaitForAWindowThatDoesNotAnswer) {
    HungWindow hung;
    HANDLE thread = ::CreateThread(nullptr, 0, HungWindowThread, &hung, 0, nullptr);
    ASSERT_EQ(::WaitForSingleObject(hung.Ready, 10000), WAIT_OBJECT_0);
    ::Sleep(5500);   // the system counts a thread as hung after 5 s without taking messages

    const DWORD start = ::GetTickCount();
    RunLines({"WINDOW CLOSE,Kestovane hung probe", "WINDOW MESSAGE,Kestovane hung probe,$400",
               "WINDOW MESSAGE,BROADCAST,$400"});
    const DWORD spent = ::GetTickCount() - start;
    EXPECT_EQ(code, 0);
    EXPECT_LT(spent, 10000u) << "the lines waited for the hung window";
    EXPECT_TRUE(::IsWindow(hung.Window));

    ::SetEvent(hung.Release);
    ::WaitForSingleObject(thread, 10000);
    for (HANDLE handle : {thread, hung.Ready, hung.Release}) ::CloseHandle(handle);
}

}  // namespace
}  // namespace kv
