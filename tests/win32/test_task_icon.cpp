// TTaskIcon against a recording shell: what reaches Shell_NotifyIcon, and the
// events the callback message produces when sent to the component's window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Win32TestSupport.h"
#include "win32/dialogs/TaskIcon.h"

namespace kv {
namespace {

// One call to the shell, with the record's fields copied out, so a test can still compare them
// after the component has changed its record or is gone.
struct ShellCall {
    DWORD Command;
    DWORD Size;
    HWND Window;
    UINT Id;
    UINT Flags;
    UINT CallbackMessage;
    HICON Icon;
    std::string Tip;
};

// Global because the shell function is a plain function pointer without a context argument.
std::vector<ShellCall> shellCalls;
// The answer RecordingShell gives; false plays a shell that refuses the request.
bool shellAccepts = true;

// Stands in for Shell_NotifyIcon. In a 32-bit program the 88 bytes are six four-byte fields and a
// tip of 64. The tip is read with a bound, so a missing NUL cannot lead past the field. Refused
// calls are recorded too.
BOOL WINAPI RecordingShell(DWORD command, NOTIFYICONDATAA* record) {
    // Only the 88-byte layout may be read.
    std::string tip(record->szTip, strnlen(record->szTip, TTaskIcon::TipFieldSize));
    shellCalls.push_back({command, record->cbSize, record->hWnd, record->uID, record->uFlags,
                          record->uCallbackMessage, record->hIcon, tip});
    return shellAccepts;
}

class TaskIconTest : public ::testing::Test {
protected:
    // The globals outlive a test, so the log and the answer are reset here.
    void SetUp() override {
        shellCalls.clear();
        shellAccepts = true;
    }
    std::vector<DWORD> Commands() const {
        std::vector<DWORD> commands;
        for (const ShellCall& call : shellCalls) commands.push_back(call.Command);
        return commands;
    }
    test::ProbeWindow owner;
};

// The second SetActive(true) must send nothing, which is why a single NIM_ADD is expected.
TEST_F(TaskIconTest, AddsOnceWithTheRecordItFills) {
    TTaskIcon icon(owner.Handle(), RecordingShell);
    icon.SetToolTip("Backup");
    icon.SetIcon(::LoadIconA(nullptr, IDI_APPLICATION));
    icon.SetActive(true);
    icon.SetActive(true);
    EXPECT_TRUE(icon.Active());
    ASSERT_EQ(Commands(), std::vector<DWORD>{NIM_ADD});
    const ShellCall& add = shellCalls[0];
    EXPECT_EQ(add.Size, 88u);
    EXPECT_EQ(add.Window, icon.Handle());
    EXPECT_EQ(add.Id, 0u);
    // NIF_MESSAGE 1, NIF_ICON 2 and NIF_TIP 4: all three fields are marked as valid.
    EXPECT_EQ(add.Flags, 7u);
    // 1024 is WM_USER.
    EXPECT_EQ(add.CallbackMessage, 1024u);
    EXPECT_EQ(add.Icon, icon.Icon());
    EXPECT_NE(add.Icon, nullptr);
    EXPECT_EQ(add.Tip, "Backup");
    EXPECT_EQ(::GetParent(icon.Handle()), owner.Handle());
    EXPECT_FALSE(::IsWindowVisible(icon.Handle()));
}

// The component keeps 64 of the 70 characters, but the record's last tip byte is needed for the
// NUL, so 63 reach the shell.
TEST_F(TaskIconTest, TipKeeps64CharactersAndTheShellSees63) {
    TTaskIcon icon(owner.Handle(), RecordingShell);
    const std::string tip70(70, 'x');
    icon.SetToolTip(tip70);
    EXPECT_EQ(icon.ToolTip(), std::string(64, 'x'));
    icon.SetActive(true);
    EXPECT_EQ(shellCalls.at(0).Tip, std::string(63, 'x'));
}

TEST_F(TaskIconTest, ChangesReachTheShellOnlyWhileActive) {
    TTaskIcon icon(owner.Handle(), RecordingShell);
    icon.SetToolTip("one");
    // Set while inactive, the ID is only remembered; it goes out with the add and is still 3 in
    // the later modify.
    icon.SetTaskIconID(3);
    EXPECT_TRUE(shellCalls.empty());
    icon.SetActive(true);
    icon.SetToolTip("one");   // unchanged: nothing sent
    icon.SetToolTip("One");   // compared case-sensitively
    ASSERT_EQ(Commands(), (std::vector<DWORD>{NIM_ADD, NIM_MODIFY}));
    EXPECT_EQ(shellCalls[1].Tip, "One");
    EXPECT_EQ(shellCalls[1].Id, 3u);
    icon.SetTaskIconID(5);
    EXPECT_EQ(shellCalls.back().Command, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(shellCalls.back().Id, 5u);
}

// Active follows the shell's answer, not the request: a refused add leaves the icon inactive and a
// refused delete leaves it active.
TEST_F(TaskIconTest, RefusalsLeaveTheStateAlone) {
    TTaskIcon icon(owner.Handle(), RecordingShell);
    shellAccepts = false;
    icon.SetActive(true);
    EXPECT_FALSE(icon.Active());
    shellAccepts = true;
    icon.SetActive(true);
    shellAccepts = false;
    icon.SetActive(false);
    EXPECT_TRUE(icon.Active());
    // The icon is still active here and sends its delete when it goes out of scope, so the shell
    // has to accept again.
    shellAccepts = true;
}

TEST_F(TaskIconTest, DeleteUsesTheRecordOfTheAdd) {
    {
        // The inner scope destroys the icon before the checks, so the delete comes from the
        // destructor.
        TTaskIcon icon(owner.Handle(), RecordingShell);
        icon.SetActive(true);
    }
    ASSERT_EQ(Commands(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(shellCalls[1].Window, shellCalls[0].Window);
    EXPECT_EQ(shellCalls[1].Id, shellCalls[0].Id);
    EXPECT_EQ(shellCalls[1].Size, 88u);
}

TEST_F(TaskIconTest, LeavesTheTrayWithItsOwner) {
    // Held by pointer so that the owner can be destroyed while the icon object lives on.
    auto owner2 = std::make_unique<test::ProbeWindow>();
    TTaskIcon icon(owner2->Handle(), RecordingShell);
    icon.SetActive(true);
    owner2.reset();
    EXPECT_FALSE(icon.Active());
    // Destroying the owner takes the icon's window with it, and that alone must send the delete,
    // exactly once.
    EXPECT_EQ(Commands(), (std::vector<DWORD>{NIM_ADD, NIM_DELETE}));
    EXPECT_EQ(icon.Handle(), nullptr);
}

TEST_F(TaskIconTest, CallbackMessageGivesEvents) {
    TTaskIcon icon(owner.Handle(), RecordingShell);
    // A nonzero ID, so that the message with ID 0 further down belongs to another icon and must be
    // ignored.
    icon.SetTaskIconID(2);
    std::vector<std::string> events;
    icon.OnClick = [&](TTaskIcon& sender) { events.push_back(&sender == &icon ? "click" : "?"); };
    icon.OnDblClick = [&](TTaskIcon&) { events.push_back("double"); };
    POINT reported{};
    icon.OnRightClick = [&](TTaskIcon&, TTaskIcon::MouseButton button, UINT shift, int x, int y) {
        events.push_back(button == TTaskIcon::MouseButton::Right && shift == 0 ? "right" : "?");
        reported = {x, y};
    };
    ::SetCursorPos(123, 234);
    // The position is read back because the system may have placed the cursor elsewhere than
    // asked.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    struct Message {
        WPARAM Id;
        LPARAM Mouse;
    } messages[] = {
        {2, WM_LBUTTONUP}, {2, WM_LBUTTONDOWN}, {2, WM_MOUSEMOVE}, {2, WM_LBUTTONDBLCLK},
        {2, WM_RBUTTONUP}, {0, WM_LBUTTONUP},  {2, WM_RBUTTONDOWN},
    };
    // SendMessage returns only after the window has handled the message, so the events are
    // complete after the loop. Seven messages give three events: releasing a button and the double
    // click count, while presses, moves and the foreign ID give nothing.
    for (const Message& m : messages)
        ::SendMessageA(icon.Handle(), TTaskIcon::CallbackMessage, m.Id, m.Mouse);
    EXPECT_EQ(events, (std::vector<std::string>{"click", "double", "right"}));
    // The callback message carries only an ID and a mouse message, so the coordinates have to come
    // from the cursor.
    EXPECT_EQ(reported.x, cursor.x);
    EXPECT_EQ(reported.y, cursor.y);
}

}  // namespace
}  // namespace kv
