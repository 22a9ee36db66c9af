#include "win32/ui/ApplicationCursor.h"

#include "win32/host/WinApi.h"

namespace kv::ui {

namespace {

HHOOK hook = nullptr;

// Runs after every window of this thread has answered WM_SETCURSOR, so the
// hourglass wins over the shape the window chose.
LRESULT CALLBACK AfterWindowProcedure(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (call->message == WM_SETCURSOR) ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    }
    return ::CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

void SetBusyCursor(bool busy) {
    if (busy && !hook) {
        hook = ::SetWindowsHookExA(WH_CALLWNDPROCRET, AfterWindowProcedure, nullptr,
                                   ::GetCurrentThreadId());
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    } else if (!busy && hook) {
        ::UnhookWindowsHookEx(hook);
        hook = nullptr;
        // Let the window under the mouse choose its shape again.
        POINT mouse;
        if (::GetCursorPos(&mouse)) ::SetCursorPos(mouse.x, mouse.y);
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    }
}

bool BusyCursor() { return hook != nullptr; }

}  // namespace kv::ui
