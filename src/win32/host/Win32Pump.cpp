// Win32Host: the message pumps and the clock.
#include "win32/host/Win32Host.h"

namespace kv {

void Win32Host::ProcessMessages() {
    // Called before every script line: a queue check costs far more than a
    // line, so look only when the last check is a few milliseconds old.
    std::uint32_t now = ticks_();
    if (queueChecked_ && now - lastQueueCheck_ < PumpIntervalMs) return;
    DrainQueue(now);
}

void Win32Host::PumpMessages() { DrainQueue(ticks_()); }

void Win32Host::DeferQueueCheck() {
    lastQueueCheck_ = ticks_();
    queueChecked_ = true;
}

void Win32Host::DrainQueue(std::uint32_t now) {
    lastQueueCheck_ = now;
    queueChecked_ = true;
    BeforeQueueCheck();
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Leave it in the queue for the application's own loop; taking it
            // again at once would never end this one.
            quitReceived_ = true;
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (TranslateWindowMessage(msg)) continue;
        if (filter_ && filter_(msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

std::uint32_t Win32Host::TickCount() { return ::GetTickCount(); }

void Win32Host::Sleep(int milliseconds) {
    ::Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0);
}

}  // namespace kv
