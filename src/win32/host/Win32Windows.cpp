// Win32Host: other programs' top-level windows, and typing into them.
#include <vector>

#include "host/KeyMessages.h"
#include "win32/host/SystemText.h"
#include "win32/host/Win32Host.h"

namespace kv {

// Message numbers are handed to Windows below without translation, so the build has to stop if one
// of these constants ever differs from the system's value.
static_assert(KeyMessage::KeyDown == WM_KEYDOWN && KeyMessage::KeyUp == WM_KEYUP &&
              KeyMessage::Char == WM_CHAR && KeyMessage::SysKeyDown == WM_SYSKEYDOWN &&
              KeyMessage::SysKeyUp == WM_SYSKEYUP && KeyMessage::SysChar == WM_SYSCHAR);

namespace {

HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle AsHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// How long a sent message may take to be handled before the script goes on.
constexpr DWORD MessageWaitMs = 30'000;

// A window that does not answer (hung) or takes too long counts as one that
// did not handle the message.
void SendAndWait(HWND window, std::uint32_t message, std::uint32_t first, std::int32_t second,
                 DWORD waitMs) {
    // The call needs a place for the reply, but both the reply and the success result are dropped,
    // so callers cannot tell a timeout from a handled message.
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutA(window, message, first, second, SMTO_NORMAL | SMTO_ABORTIFHUNG, waitMs,
                          &answer);
}

// EnumWindows passes its second argument through as list, here the address of the caller's vector.
// Returning FALSE would end the enumeration early.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

int ShowCommand(WindowShow show) {
    switch (show) {
        case WindowShow::Restore: return SW_RESTORE;
        case WindowShow::Maximized: return SW_SHOWMAXIMIZED;
        case WindowShow::Minimized: return SW_SHOWMINIMIZED;
        case WindowShow::Normal: return SW_SHOWNORMAL;
        case WindowShow::Hidden: return SW_HIDE;
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return SW_SHOWNORMAL;
}

}  // namespace

// A non-empty class name wins and the title is then ignored; the title is searched only when the
// class name is empty. The result is 0 when SystemTakes refuses the texts or no window matches.
WindowHandle Win32Host::FindTopLevelWindow(const std::string& title,
                                           const std::string& className) {
    if (!SystemTakes(title, className)) return 0;
    HWND window = className.empty() ? ::FindWindowA(nullptr, title.c_str())
                                    : ::FindWindowA(className.c_str(), nullptr);
    return AsHandle(window);
}

// The values are screen edges, not sizes, while MoveWindowTo takes a width and height: edges 100
// and 500 mean a width of 400. A failed query, such as for a window already closed, gives nullopt.
std::optional<WindowRect> Win32Host::WindowRectangle(WindowHandle window) {
    RECT rect;
    if (!::GetWindowRect(AsHwnd(window), &rect)) return std::nullopt;
    return WindowRect{rect.left, rect.top, rect.right, rect.bottom};
}

// A window that is neither minimized nor maximized counts as Normal, and that includes a hidden
// one.
int Win32Host::WindowShowState(WindowHandle window) {
    if (::IsIconic(AsHwnd(window))) return ShowState::Minimized;
    if (::IsZoomed(AsHwnd(window))) return ShowState::Maximized;
    return ShowState::Normal;
}

void Win32Host::ShowWindowAs(WindowHandle window, WindowShow show) {
    ::ShowWindow(AsHwnd(window), ShowCommand(show));
}

void Win32Host::BringToForeground(WindowHandle window) { ::SetForegroundWindow(AsHwnd(window)); }

// The four zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the place in the window
// order changes.
void Win32Host::KeepOnTop(WindowHandle window) {
    ::SetWindowPos(AsHwnd(window), HWND_TOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW);
}

void Win32Host::MoveWindowTo(WindowHandle window, const WindowPlace& place) {
    ::MoveWindow(AsHwnd(window), place.Left, place.Top, place.Width, place.Height, TRUE);
}

void Win32Host::SendWindowMessage(WindowHandle window, std::uint32_t message,
                                  std::uint32_t first, std::int32_t second) {
    SendAndWait(AsHwnd(window), message, first, second, MessageWaitMs);
}

void Win32Host::BroadcastWindowMessage(std::uint32_t message, std::uint32_t first,
                                       std::int32_t second) {
    // One by one rather than HWND_BROADCAST, whose wait is per window: a few
    // slow windows would hold the script for long.
    std::vector<HWND> windows;
    ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    // All windows share one budget of 30,000 ms. The unsigned subtraction below stays right when
    // the tick count wraps: from 0xFFFFFFF0 to 0x10 gives 0x20, or 32 ms.
    const DWORD start = ::GetTickCount();
    for (HWND window : windows) {
        const DWORD spent = ::GetTickCount() - start;
        // Once the budget is used up, the remaining windows do not get the message at all.
        if (spent >= MessageWaitMs) break;
        // Each window may use only what is left: after 12,000 ms the next one gets at most 18,000.
        SendAndWait(window, message, first, second, MessageWaitMs - spent);
    }
}

std::uint32_t Win32Host::WindowThread(WindowHandle window) {
    return ::GetWindowThreadProcessId(AsHwnd(window), nullptr);
}

std::uint32_t Win32Host::CurrentThread() { return ::GetCurrentThreadId(); }

// Joins or separates the calling thread's input state and that of the given thread. Each
// successful attach needs a matching call with attach false.
bool Win32Host::AttachInput(std::uint32_t thread, bool attach) {
    return ::AttachThreadInput(::GetCurrentThreadId(), thread, attach) != FALSE;
}

// GetFocus sees only windows of the calling thread's input queue, so for another program's window
// AttachInput must have succeeded first.
WindowHandle Win32Host::FocusWindow() { return AsHandle(::GetFocus()); }

// The low byte is the virtual key; the shift state in the high byte is dropped. A character with
// no key on the layout gives -1 from the system and so 0xFF here.
std::uint8_t Win32Host::CharacterKey(unsigned char character) {
    return LOBYTE(::VkKeyScanA(static_cast<CHAR>(character)));
}

std::uint32_t Win32Host::KeyScanCode(std::uint8_t virtualKey) {
    return ::MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
}

void Win32Host::SetKeyPressed(std::uint8_t virtualKey, bool pressed) {
    BYTE state[256];
    if (!::GetKeyboardState(state)) return;
    // Bit 0x80 means held down and bit 0x01 means toggled on. The other 255 keys are written back
    // as they were read.
    state[virtualKey] = pressed ? 0x81 : 0;
    ::SetKeyboardState(state);
}

void Win32Host::PostWindowMessage(WindowHandle window, std::uint32_t message,
                                  std::uint32_t wParam, std::uint32_t lParam) {
    ::PostMessageA(AsHwnd(window), message, wParam, static_cast<LPARAM>(lParam));
}

}  // namespace kv
