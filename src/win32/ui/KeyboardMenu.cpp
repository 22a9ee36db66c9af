#include "win32/ui/KeyboardMenu.h"

namespace kv::ui {

namespace {

// Alt went down, and no other key since.
bool altAlone = false;
// F10 went down with Shift: the pop-up menu's key, whichever key is let go first.
bool f10WithShift = false;

}  // namespace

std::optional<LPARAM> KeyboardMenuKey(const MSG& message) {
    switch (message.message) {
        case WM_SYSKEYDOWN:
            // A held Alt repeats; it is still alone.
            if (message.wParam != VK_MENU) altAlone = false;
            else if (!(message.lParam & (1 << 30))) altAlone = true;
            if (message.wParam == VK_F10 && !(message.lParam & (1 << 30)))
                f10WithShift = ::GetKeyState(VK_SHIFT) < 0;
            return std::nullopt;
        case WM_KEYDOWN:
            altAlone = false;
            return std::nullopt;
        case WM_SYSCHAR:
            if (message.wParam == ' ') return std::nullopt;
            return static_cast<LPARAM>(message.wParam);
        case WM_SYSKEYUP: {
            // Shift+F10 asks for the pop-up menu.
            const bool f10 = message.wParam == VK_F10 && !f10WithShift && ::GetKeyState(VK_SHIFT) >= 0;
            const bool alt = message.wParam == VK_MENU && altAlone;
            altAlone = false;
            if (f10 || alt) return 0;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

void MaximizeBelow(HWND menuWindow, HWND window, MINMAXINFO& info) {
    if (!menuWindow || !::IsWindowVisible(menuWindow) || ::IsIconic(menuWindow)) return;
    RECT bar{};
    ::GetWindowRect(menuWindow, &bar);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoA(::MonitorFromWindow(menuWindow, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    if (bar.bottom <= work.top || bar.bottom >= work.bottom) return;
    // A maximized frame reaches past the screen's edges by its border; the
    // top stays below the bar.
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongA(window, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(window, GWL_EXSTYLE)));
    const int border = -frame.left;
    info.ptMaxPosition = {work.left - monitor.rcMonitor.left - border,
                          bar.bottom - monitor.rcMonitor.top};
    info.ptMaxSize = {work.right - work.left + 2 * border, work.bottom - bar.bottom + border};
}

}  // namespace kv::ui
