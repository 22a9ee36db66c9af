// Real key input for the environment's windows: keys pressed as a person
// presses them (through the system's input queue, into the foreground
// window), then the queue settled through the environment's own message
// filter, as its message loop does.
#pragma once

#include <initializer_list>
#include <vector>

#include "IdeTestSupport.h"
#include "win32/ide/MessageFilter.h"

namespace kv::test {

// The keys of a chord pressed in order and released in reverse, such as
// {VK_SHIFT, VK_TAB} or {VK_MENU, VK_F4}.
inline void PressKeys(TMainWin& main, std::initializer_list<WORD> chord) {
    std::vector<INPUT> input;
    auto add = [&input](WORD key, DWORD flags) {
        INPUT one{};
        one.type = INPUT_KEYBOARD;
        one.ki.wVk = key;
        one.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
        one.ki.dwFlags = flags;
        input.push_back(one);
    };
    for (WORD key : chord) add(key, 0);
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) add(*key, KEYEVENTF_KEYUP);
    ::SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    FlushEvents(50, [&main](MSG& message) { return FilterEnvironmentMessage(main, message); });
}

// Brings the window to the front, so that the keys go to it; false when the
// desktop refuses.
inline bool MakeForeground(HWND window) {
    ::SetForegroundWindow(window);
    Settle();
    return ::GetForegroundWindow() == window;
}

}  // namespace kv::test
