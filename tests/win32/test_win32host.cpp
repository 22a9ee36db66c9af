// Win32Host against the real system: the pumps, boxes, processes, files and
// the script dialog hooks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Win32TestSupport.h"
#include "win32/host/ShutdownPrivilege.h"
#include "win32/host/Win32Host.h"

namespace kv {
namespace {

using test::ProbeWindow;
using test::TempFolder;

// Lies in the range from WM_APP up that Windows leaves to applications, so the probe's count is
// not disturbed by system messages.
constexpr UINT ProbeMessage = WM_APP + 1;

// --- message pumps ---

// The clock the throttled pump reads; the tests move it by hand.
std::uint32_t fakeNow = 0;
// Stands in for the system clock in the host's constructor. It reads the global at each call, so a
// change to fakeNow counts from the host's next look at the time.
std::uint32_t FakeTicks() { return fakeNow; }

// A posted message stays in the queue until a pump dispatches it to the probe window, so the
// probe's count tells whether the host looked at the queue.
class PumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe.Watch(ProbeMessage);
        // The tests share fakeNow, and one leaves it near zero after wrapping. The host member is
        // already constructed when SetUp runs, so this value applies from its first pump onwards.
        fakeNow = 1000;
    }
    // Posted rather than sent: a send to a window of the same thread would call its procedure
    // directly and bypass the pump under test.
    void Post() { ::PostMessageA(probe.Handle(), ProbeMessage, 0, 0); }
    int Dispatched() const { return probe.Count(ProbeMessage); }

    ProbeWindow probe;
    Win32Host host{FakeTicks};
};

TEST_F(PumpTest, FirstProcessMessagesChecksTheQueue) {
    Post();
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 1);
}

TEST_F(PumpTest, ProcessMessagesLooksAtMostOncePerInterval) {
    // Uses up the unthrottled first look. Although the queue has nothing from the test yet, the
    // look starts the interval at tick 1000.
    host.ProcessMessages();
    Post();
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 0) << "checked again at the same tick";
    fakeNow += Win32Host::PumpIntervalMs - 1;
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 0) << "checked again before the interval was over";
    // The limit is inclusive: with an interval of 5, tick 1004 is too early and 1005, exactly 5
    // after the look at 1000, is enough.
    fakeNow += 1;
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 1);
}

TEST_F(PumpTest, DeferredCheckWaitsAFullIntervalEvenBeforeTheFirstCheck) {
    Post();
    // Without this call the first ProcessMessages would look at once, as the first test shows.
    // Deferring starts an interval at tick 1000 although no look has taken place.
    host.DeferQueueCheck();
    fakeNow += Win32Host::PumpIntervalMs - 1;
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 0) << "checked before the deferred interval was over";
    fakeNow += 1;
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 1);
}

TEST_F(PumpTest, ThrottleSurvivesTheTickCountWrapping) {
    // Two ticks before the 32-bit counter returns to 0. Elapsed time has to be taken in unsigned
    // 32-bit arithmetic, where 3 - 0xFFFFFFFE gives 5; a wider type would give a negative number.
    fakeNow = 0xFFFFFFFEu;
    host.ProcessMessages();
    Post();
    fakeNow += Win32Host::PumpIntervalMs;  // wraps to 3
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 1);
}

TEST_F(PumpTest, PumpMessagesAlwaysDrainsAndRestartsTheInterval) {
    host.ProcessMessages();
    Post();
    Post();
    // Runs at the same tick as the look before it, so the throttle does not hold PumpMessages
    // back. One call takes both messages, not just the first.
    host.PumpMessages();
    EXPECT_EQ(Dispatched(), 2);
    Post();
    fakeNow += Win32Host::PumpIntervalMs - 1;
    host.ProcessMessages();
    EXPECT_EQ(Dispatched(), 2) << "the drain of PumpMessages counts as the last check";
    host.PumpMessages();
    EXPECT_EQ(Dispatched(), 3);
}

TEST_F(PumpTest, FilteredMessagesAreNotDispatched) {
    int filtered = 0;
    // A filter that returns true has consumed the message, and the host does not dispatch it. The
    // lambda refers to a local variable, so the host must not pump after the test body has ended.
    host.SetMessageFilter([&](MSG& msg) {
        if (msg.message != ProbeMessage || msg.wParam != 1) return false;
        ++filtered;
        return true;
    });
    ::PostMessageA(probe.Handle(), ProbeMessage, 1, 0);
    Post();
    host.PumpMessages();
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(Dispatched(), 1);
}

TEST_F(PumpTest, QuitIsRememberedAndLeftForTheApplicationLoop) {
    ::PostQuitMessage(7);
    // Posted after the quit and still delivered before it: Windows hands out WM_QUIT when no
    // posted messages are left in the queue.
    Post();
    host.PumpMessages();
    EXPECT_TRUE(host.QuitReceived());
    EXPECT_EQ(Dispatched(), 1) << "messages queued with the quit still arrive";
    MSG msg{};
    // Also clears the quit from the thread's queue. Left there, it would reach the pumps and
    // message boxes of later tests on this thread.
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
}

// --- message boxes ---

struct BoxCase {
    BoxStyle Style;
    int Press;                  // the button the user presses
    BoxButton Expected;
    // Listed in the order in which BoxPresser probes the ids (OK, Cancel, Yes, No), because the
    // two vectors are compared element by element.
    std::vector<int> Buttons;   // the buttons the box shows
};
void PrintTo(const BoxCase& c, std::ostream* os) {
    static const char* const styles[] = {"Info", "Warning", "YesNoQuestion", "OkCancelQuestion"};
    *os << styles[static_cast<int>(c.Style)] << " answered with button " << c.Press;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

// Waits for the message box of the given thread, notes its caption, buttons
// and text, and presses one of its buttons.
struct BoxPresser {
    // Must be set before Run starts. It limits the search to one thread's windows, so dialogs of
    // other programs are not pressed.
    DWORD Thread = 0;
    int Press = 0;
    std::string Caption;
    std::vector<int> Found;
    std::string Text;
    // Set after the other results, so a reader that sees true also sees the finished Caption,
    // Found and Text.
    std::atomic<bool> Seen{false};

    // Callback for EnumThreadWindows; found carries the address of the caller's HWND. Returning
    // TRUE goes on to the next window, FALSE ends the search with the match stored.
    static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
        char className[16] = {};
        ::GetClassNameA(window, className, sizeof className);
        // "#32770" is the system's window class for dialogs, message boxes included. A box that
        // exists but is not yet visible is passed over and found on a later attempt.
        if (std::string(className) != "#32770" || !::IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    void Run() {
        // 1000 attempts with 10 ms pauses give the box about 10 seconds to appear; after that Run
        // returns with Seen still false.
        for (int attempt = 0; attempt < 1000; ++attempt) {
            HWND box = nullptr;
            ::EnumThreadWindows(Thread, FindBox, reinterpret_cast<LPARAM>(&box));
            if (box) {
                char text[256] = {};
                ::GetWindowTextA(box, text, sizeof text);
                Caption = text;
                for (int id : {IDOK, IDCANCEL, IDYES, IDNO})
                    if (::GetDlgItem(box, id)) Found.push_back(id);
                ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                Text = text;
                // Reading is finished before the press is posted, since the box goes away once it
                // handles the click.
                Seen = true;
                ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(Press, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(box, Press)));
                return;
            }
            ::Sleep(10);
        }
    }
};

TEST_P(MessageBoxTest, ShowsTheStyleButtonsAndReportsThePressedOne) {
    const BoxCase& c = GetParam();
    Win32Host host;
    BoxPresser presser;
    // Taken here because the box will belong to this thread; inside Run the same call would give
    // the watcher's id.
    presser.Thread = ::GetCurrentThreadId();
    presser.Press = c.Press;
    // Has to start before ShowMessageBox, which blocks this thread until a button is pressed.
    std::thread watcher(&BoxPresser::Run, &presser);
    BoxButton pressed = host.ShowMessageBox("Line one", "Box caption", c.Style);
    // The join comes before the plain fields of presser are read, and before presser goes out of
    // scope while the thread might use it.
    watcher.join();
    ASSERT_TRUE(presser.Seen) << "no message box appeared";
    EXPECT_EQ(presser.Caption, "Box caption");
    EXPECT_EQ(presser.Found, c.Buttons);
    EXPECT_EQ(presser.Text, "Line one");
    EXPECT_EQ(pressed, c.Expected);
}

// Both question styles appear once for each of their buttons, so a host that reported a fixed
// answer would fail one of the two rows.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxTest,
    ::testing::Values(BoxCase{BoxStyle::Info, IDOK, BoxButton::Ok, {IDOK}},
                      BoxCase{BoxStyle::Warning, IDOK, BoxButton::Ok, {IDOK}},
                      BoxCase{BoxStyle::YesNoQuestion, IDYES, BoxButton::Yes, {IDYES, IDNO}},
                      BoxCase{BoxStyle::YesNoQuestion, IDNO, BoxButton::No, {IDYES, IDNO}},
                      BoxCase{BoxStyle::OkCancelQuestion, IDOK, BoxButton::Ok, {IDOK, IDCANCEL}},
                      BoxCase{BoxStyle::OkCancelQuestion, IDCANCEL, BoxButton::Cancel,
                              {IDOK, IDCANCEL}}));

// --- processes ---

class ProcessTest : public ::testing::Test {
protected:
    // Starts the helper hidden, so no console window flashes up. The caller owns the returned
    // process and hands it to CloseProcess.
    ShellStartResult Start(const std::string& parameters) {
        return host.ShellStart({"open", test::ExitWithProgram(), parameters, "", SW_HIDE});
    }

    Win32Host host;
};

TEST_F(ProcessTest, ExitCodesKeepAllTheirBits) {
    struct Case {
        const char* Parameters;
        std::int32_t Code;
    };
    // 259 is STILL_ACTIVE, which an ended program may return as well.
    for (Case c : {Case{"0", 0}, Case{"3", 3}, Case{"259", 259}, Case{"8197", 8197},
                   Case{"-1", -1}}) {
        ShellStartResult start = Start(c.Parameters);
        ASSERT_TRUE(start.Started) << c.Parameters;
        ASSERT_NE(start.Process, 0u);
        // An exit code is meaningful once the process has ended. For 259 the wait is what tells an
        // ended program from a running one, as the system reports the same number for both.
        EXPECT_EQ(host.WaitForProcess(start.Process, -1), WaitOutcome::Ended);
        // Compared as an optional, so a missing code is not mistaken for 0. The value 8197 would
        // shrink to 5 if cut to 8 bits, and -1 checks that the sign survives the unsigned DWORD of
        // the system.
        EXPECT_EQ(host.ProcessExitCode(start.Process), std::optional<std::int32_t>(c.Code))
            << c.Parameters;
        host.CloseProcess(start.Process);
    }
}

TEST_F(ProcessTest, RunningProcessHasNoExitCodeUntilTerminated) {
    // The second parameter keeps the program running well past the 10 ms wait below.
    ShellStartResult start = Start("0 20000");
    ASSERT_TRUE(start.Started);
    EXPECT_EQ(host.WaitForProcess(start.Process, 10), WaitOutcome::TimedOut);
    EXPECT_EQ(host.ProcessExitCode(start.Process), std::nullopt);
    host.TerminateProcess(start.Process, 77);
    // Termination is asynchronous: the system call returns before the process has ended, so the
    // code 77 is read after a wait.
    EXPECT_EQ(host.WaitForProcess(start.Process, 10000), WaitOutcome::Ended);
    EXPECT_EQ(host.ProcessExitCode(start.Process), std::optional<std::int32_t>(77));
    host.CloseProcess(start.Process);
}

TEST_F(ProcessTest, MissingProgramFailsWithoutABox) {
    // The shell would otherwise show a modal error box, and this call would not return.
    ShellStartResult start = host.ShellStart({"", "C:\\no\\such\\program.exe", "", "", SW_SHOW});
    EXPECT_FALSE(start.Started);
    EXPECT_EQ(start.Process, 0u);
}

// 0 is what a failed start leaves in Process, so a caller that goes on regardless gets Failed and
// no exit code.
TEST_F(ProcessTest, ClosedOrNoProcessCannotBeWaitedFor) {
    EXPECT_EQ(host.WaitForProcess(0, 10), WaitOutcome::Failed);
    EXPECT_EQ(host.ProcessExitCode(0), std::nullopt);
    host.CloseProcess(0);  // nothing to close, no failure
}

TEST(ShutdownPrivilegeTest, EnablesTheShutdownPrivilege) {
    KernelHandle token;
    // Adjusting is needed to switch the privilege off, querying for PrivilegeCheck. The handle
    // refers to the process's own token, so a change made elsewhere in the process shows up
    // through it.
    ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                                   token.Receive()));
    LUID shutdown{};
    ASSERT_TRUE(::LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &shutdown));
    // Asks whether the privilege is enabled, not merely present in the token. If the call itself
    // fails, result stays FALSE.
    auto enabled = [&] {
        PRIVILEGE_SET check{};
        check.PrivilegeCount = 1;
        check.Privilege[0].Luid = shutdown;
        BOOL result = FALSE;
        ::PrivilegeCheck(token.Get(), &check, &result);
        return result != FALSE;
    };
    TOKEN_PRIVILEGES off{};
    off.PrivilegeCount = 1;
    off.Privileges[0].Luid = shutdown;
    // Zero disables the privilege but leaves it in the token, so it can be enabled again.
    off.Privileges[0].Attributes = 0;
    ASSERT_TRUE(::AdjustTokenPrivileges(token.Get(), FALSE, &off, 0, nullptr, nullptr));
    // AdjustTokenPrivileges can return success without having changed the privilege, so the state
    // is read back. Were it still on, the checks below would pass with nothing done.
    ASSERT_FALSE(enabled()) << "the privilege could not be switched off for the test";

    EXPECT_TRUE(EnableShutdownPrivilege());
    EXPECT_TRUE(enabled());
}

// --- files ---

class FilesTest : public ::testing::Test {
protected:
    Win32Host host;
    TempFolder folder;
};

TEST_F(FilesTest, FileExistsOnlyForFiles) {
    std::string file = folder.AddFile("present.txt");
    EXPECT_TRUE(host.FileExists(file));
    EXPECT_FALSE(host.FileExists(folder.Path())) << "a folder is not a file";
    EXPECT_FALSE(host.FileExists(folder.Path() + "\\absent.txt"));
    EXPECT_FALSE(host.FileExists(""));
}

TEST_F(FilesTest, RelativeNamesResolveAgainstTheCurrentDirectory) {
    // The current directory belongs to the whole process. It is put back before the expectations
    // run, and before the folder goes, since Windows does not remove a directory that is in use as
    // a current one.
    std::string saved = host.CurrentDirectory();
    ASSERT_TRUE(::SetCurrentDirectoryA(folder.Path().c_str()));
    std::string current = host.CurrentDirectory();
    folder.AddFile("here.txt");
    bool exists = host.FileExists("here.txt");
    std::string full = host.FullPathName("here.txt");
    ::SetCurrentDirectoryA(saved.c_str());

    // Compared without regard to case, as Windows treats paths.
    EXPECT_EQ(::lstrcmpiA(current.c_str(), folder.Path().c_str()), 0) << current;
    EXPECT_TRUE(exists);
    EXPECT_EQ(::lstrcmpiA(full.c_str(), (folder.Path() + "\\here.txt").c_str()), 0) << full;
}

TEST_F(FilesTest, ShortPathNameOfALongName) {
    std::string file = folder.AddFile("A rather long file name.text");
    std::optional<std::string> shortName = host.ShortPathName(file);
    ASSERT_TRUE(shortName.has_value());
    std::string last = shortName->substr(shortName->find_last_of('\\') + 1);
    std::size_t dot = last.find('.');
    // A short name has at most 8 characters before the dot and no blanks. The exact name is not
    // tested, because its number depends on what else is in the folder.
    EXPECT_LE(last.substr(0, dot).size(), 8u) << *shortName;
    EXPECT_EQ(last.find(' '), std::string::npos) << *shortName;
    // The way back: expanding the short name must lead to the very file it was made from.
    char longName[MAX_PATH] = {};
    ::GetLongPathNameA(shortName->c_str(), longName, MAX_PATH);
    EXPECT_EQ(::lstrcmpiA(longName, file.c_str()), 0) << longName;
}

TEST_F(FilesTest, ShortPathNameOfAMissingPathIsNothing) {
    EXPECT_EQ(host.ShortPathName(folder.Path() + "\\no such file.txt"), std::nullopt);
}

// --- script dialog view ---

TEST(ScriptDialogHookTest, ResetCursorShowsTheArrow) {
    Win32Host host;
    ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    host.ResetCursor();
    // System cursors are shared, so loading the arrow again gives the same handle and the two can
    // be compared directly. The wait cursor set beforehand makes sure there was something to
    // change.
    EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace kv
