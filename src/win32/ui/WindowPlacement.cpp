#include "win32/ui/WindowPlacement.h"

#include "win32/host/SettingsStore.h"

namespace kv {

namespace {

// Window states as the settings store them.
enum PlacementState : std::int32_t { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

std::int32_t WindowState(HWND window) {
    if (::IsIconic(window)) return StateMinimized;
    if (::IsZoomed(window)) return StateMaximized;
    return StateNormal;
}

// The rectangle the system gives the window when it maximizes it: the work
// area of its monitor with the frame hanging over the edges, unless the
// window's WM_GETMINMAXINFO says otherwise.
RECT MaximizedRect(HWND window) {
    LONG style = ::GetWindowLongA(window, GWL_STYLE);
    // The frame without the caption (WS_CAPTION is WS_DLGFRAME | WS_BORDER).
    LONG frameStyle = (style & WS_CAPTION) == WS_CAPTION ? style & ~WS_BORDER : style;
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(frameStyle), FALSE,
                         static_cast<DWORD>(::GetWindowLongA(window, GWL_EXSTYLE)));
    const POINT inset{-frame.left, -frame.top};
    const POINT screenSize{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};

    MINMAXINFO limits{};
    limits.ptMaxSize = {screenSize.x + 2 * inset.x, screenSize.y + 2 * inset.y};
    limits.ptMaxPosition = {-inset.x, -inset.y};
    limits.ptMinTrackSize = {::GetSystemMetrics(SM_CXMINTRACK), ::GetSystemMetrics(SM_CYMINTRACK)};
    limits.ptMaxTrackSize = {::GetSystemMetrics(SM_CXMAXTRACK), ::GetSystemMetrics(SM_CYMAXTRACK)};
    const MINMAXINFO defaults = limits;
    ::SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));

    // Values the window left alone are fitted to its monitor's work area.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    if (limits.ptMaxSize.x == defaults.ptMaxSize.x && limits.ptMaxSize.y == defaults.ptMaxSize.y)
        limits.ptMaxSize = {work.right - work.left + 2 * inset.x,
                            work.bottom - work.top + 2 * inset.y};
    if (limits.ptMaxPosition.x == defaults.ptMaxPosition.x &&
        limits.ptMaxPosition.y == defaults.ptMaxPosition.y)
        limits.ptMaxPosition = {work.left - inset.x, work.top - inset.y};
    return {limits.ptMaxPosition.x, limits.ptMaxPosition.y,
            limits.ptMaxPosition.x + limits.ptMaxSize.x,
            limits.ptMaxPosition.y + limits.ptMaxSize.y};
}

// Puts a hidden window in the maximized or normal state without showing it
// (ShowWindow would make it visible); it shows in that state later.
void SetHiddenState(HWND window, bool maximized) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!::GetWindowPlacement(window, &placement)) return;
    LONG style = ::GetWindowLongA(window, GWL_STYLE) & ~(WS_MINIMIZE | WS_MAXIMIZE);
    placement.showCmd = SW_HIDE;
    if (!maximized) {
        // In the normal state SetWindowPlacement moves the window to its normal rectangle.
        ::SetWindowLongA(window, GWL_STYLE, style);
        ::SetWindowPlacement(window, &placement);
        return;
    }
    // Fix the normal rectangle for the later restore before the style changes.
    ::SetWindowPlacement(window, &placement);
    ::SetWindowLongA(window, GWL_STYLE, style | WS_MAXIMIZE);
    RECT rect = MaximizedRect(window);
    ::SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
                   rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void SetWindowState(HWND window, bool maximized) {
    if ((::IsZoomed(window) != FALSE) == maximized && !::IsIconic(window)) return;
    if (!::IsWindowVisible(window))
        SetHiddenState(window, maximized);
    else
        ::ShowWindow(window, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNOACTIVATE);
}

}  // namespace

bool LoadPlacement(const std::string& section, HWND window, bool withSize) {
    std::int32_t top = ReadSettingNumber(section, "Top", 9999);
    if (top >= ::GetSystemMetrics(SM_CYSCREEN)) return false;
    std::int32_t state = ReadSettingNumber(section, "State", StateNormal) & 0xFF;
    // A minimized window is not restored minimized; it keeps its designed place.
    if (state == StateMinimized) return true;
    // Any other value is no window state; the placement counts as a normal one.
    if (state == StateMaximized) {
        SetWindowState(window, true);
        return true;
    }
    SetWindowState(window, false);

    RECT rect{};
    ::GetWindowRect(window, &rect);
    int left = rect.left;
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    std::int32_t storedLeft = ReadSettingNumber(section, "Left", 0);
    if (storedLeft < ::GetSystemMetrics(SM_CXSCREEN)) left = storedLeft;
    if (withSize) {
        std::int32_t storedWidth = ReadSettingNumber(section, "Width", 0);
        std::int32_t storedHeight = ReadSettingNumber(section, "Height", 0);
        if (storedWidth > 100) width = storedWidth;
        if (storedHeight > 100) height = storedHeight;
    }
    ::SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void SavePlacement(const std::string& section, HWND window, bool withSize) {
    std::int32_t state = WindowState(window);
    WriteSettingNumber(section, "State", state);
    // The last normal position stays stored while the window is minimized or maximized.
    if (state != StateNormal) return;
    RECT rect{};
    ::GetWindowRect(window, &rect);
    WriteSettingNumber(section, "Top", rect.top);
    WriteSettingNumber(section, "Left", rect.left);
    if (withSize) {
        WriteSettingNumber(section, "Width", rect.right - rect.left);
        WriteSettingNumber(section, "Height", rect.bottom - rect.top);
    }
}

}  // namespace kv
