#include "win32/runtime/kvrun/HiddenStart.h"

#include "win32/host/WinApi.h"

namespace kv {

void TakeHiddenStartShowCommand() {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    ::GetStartupInfoA(&startup);
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW) || startup.wShowWindow != SW_HIDE) return;
    HWND taker = ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
    // SW_SHOWDEFAULT is the start's own command: the window stays hidden.
    ::ShowWindow(taker, SW_SHOWDEFAULT);
    ::DestroyWindow(taker);
}

}  // namespace kv
