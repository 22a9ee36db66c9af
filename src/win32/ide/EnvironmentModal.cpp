#include "win32/ide/EnvironmentModal.h"

#include <algorithm>

#include "win32/ide/EnvironmentBoxes.h"

namespace kv {

namespace {

bool OfThisThread(HWND window) {
    return window && ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

BOOL CALLBACK CollectShown(HWND window, LPARAM windows) {
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The mouse hook while a box is up, and how many boxes are up.
HHOOK lockedClickHook = nullptr;
int boxesUp = 0;

bool IsButtonDown(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN:
        case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN: case WM_NCXBUTTONDOWN:
            return true;
        default: return false;
    }
}

// A press on a window that a box locks (the system finds no part of a
// disabled window under the mouse) brings the box to the front, as Windows
// does for the owner of a dialog; here the box locks every window of the
// environment, not its owner alone. The system still sends the locked
// window its WM_SETCURSOR, whose default beeps.
LRESULT CALLBACK LockedClick(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && IsButtonDown(message) &&
        reinterpret_cast<const MOUSEHOOKSTRUCT*>(data)->wHitTestCode == static_cast<UINT>(HTERROR)) {
        if (HWND box = FrontModalWindow()) ::SetForegroundWindow(box);
    }
    return ::CallNextHookEx(nullptr, code, message, data);
}

}  // namespace

bool IsModalWindow(HWND window) {
    HWND owner = ::GetWindow(window, GW_OWNER);
    return owner && ::IsWindowVisible(window) && ::IsWindowEnabled(window) && !::IsWindowEnabled(owner);
}

HWND FrontModalWindow() {
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT))
        if (OfThisThread(window) && IsModalWindow(window)) return window;
    return nullptr;
}

EnvironmentModal::EnvironmentModal(HWND fallbackOwner) {
    // The person is in the active window; a box of a window that cannot
    // take input would come up where nobody looks for it.
    HWND active = ::GetActiveWindow();
    owner_ = OfThisThread(active) && ::IsWindowVisible(active) && ::IsWindowEnabled(active)
                 ? active
                 : fallbackOwner;
    std::vector<HWND> shown;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectShown, reinterpret_cast<LPARAM>(&shown));
    for (HWND window : shown) {
        if (window == owner_) continue;
        ::EnableWindow(window, FALSE);
        disabled_.push_back(window);
    }
    if (boxesUp++ == 0)
        lockedClickHook = ::SetWindowsHookExA(WH_MOUSE, LockedClick, nullptr, ::GetCurrentThreadId());
}

EnvironmentModal::~EnvironmentModal() {
    if (--boxesUp == 0 && lockedClickHook) {
        ::UnhookWindowsHookEx(lockedClickHook);
        lockedClickHook = nullptr;
    }
    // A window that went meanwhile is not brought back.
    std::for_each(disabled_.rbegin(), disabled_.rend(), [](HWND window) {
        if (::IsWindow(window)) ::EnableWindow(window, TRUE);
    });
}

void EnvironmentWarning(HWND fallbackOwner, const std::string& text) {
    ShowEnvironmentModal(fallbackOwner, [&text](HWND owner) { WarningBoxCall(owner, text); });
}

}  // namespace kv
