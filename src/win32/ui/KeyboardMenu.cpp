#include "win32/ui/KeyboardMenu.h"

namespace kv::ui {

bool HandOnKeyboardMenu(HWND menuWindow, WPARAM wParam, LPARAM lParam) {
    if ((wParam & 0xFFF0) != SC_KEYMENU || lParam == ' ' || !menuWindow || !::GetMenu(menuWindow))
        return false;
    // The person stays in their window: a command chosen there acts, and a
    // box it brings up is owned, where they are.
    ::SendMessageA(menuWindow, WM_SYSCOMMAND, SC_KEYMENU, lParam);
    return true;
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
