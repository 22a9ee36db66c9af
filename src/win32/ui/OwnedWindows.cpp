#include "win32/ui/OwnedWindows.h"

#include <vector>

namespace kv::ui {

namespace {

const UINT RaiseOwnedMessage = ::RegisterWindowMessageA("KvRaiseOwnedWindows");
constexpr UINT SettleTime = 100;   // ms

// The shown windows that owner owns, from the top of the desktop down.
std::vector<HWND> OwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT))
        if (::GetWindow(window, GW_OWNER) == owner && ::IsWindowVisible(window)) owned.push_back(window);
    return owned;
}

bool OfThisThread(HWND window) {
    return ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

// Every shown window of this thread that lies below its owner goes back just
// above it, the windows of one owner in their own order.
void PutOwnedWindowsAbove() {
    std::vector<HWND> order;
    for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT))
        if (::IsWindowVisible(window)) order.push_back(window);
    for (std::size_t at = 0; at < order.size(); ++at) {
        HWND owner = order[at];
        if (!OfThisThread(owner)) continue;
        HWND after = at == 0 ? HWND_TOP : order[at - 1];
        for (std::size_t below = at + 1; below < order.size(); ++below) {
            if (::GetWindow(order[below], GW_OWNER) != owner) continue;
            ::SetWindowPos(order[below], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            after = order[below];
        }
    }
}

void CALLBACK SettledTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    PutOwnedWindowsAbove();
}

}  // namespace

bool KeepOwnedWindowsAbove(HWND window, UINT message, WPARAM wParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        ::PostMessageA(window, RaiseOwnedMessage, 0, 0);
        return false;
    }
    if (message != RaiseOwnedMessage) return false;
    // Above everything, as the window itself has just been raised.
    HWND after = HWND_TOP;
    for (HWND owned : OwnedWindows(window)) {
        ::SetWindowPos(owned, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = owned;
    }
    // The driver's raise may reach the order only once the display has
    // answered it; then whatever it put over its owned windows is mended.
    ::SetTimer(nullptr, 0, SettleTime, SettledTimer);
    return true;
}

}  // namespace kv::ui
