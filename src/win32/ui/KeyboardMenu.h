// Windows whose menus live in another window's menu bar: Alt, Alt+letter and
// F10 in them open that bar, as they would in a window of its own.
#pragma once

#include "win32/host/WinApi.h"

namespace kv::ui {

// For WM_SYSCOMMAND: hands SC_KEYMENU (but Alt+Space, the window's own
// system menu) to menuWindow. True when it was handed on.
bool HandOnKeyboardMenu(HWND menuWindow, WPARAM wParam, LPARAM lParam);

// For WM_GETMINMAXINFO of a window that maximizes below menuWindow, on the
// work area of menuWindow's screen, so that the menus and toolbar stay in reach.
void MaximizeBelow(HWND menuWindow, HWND window, MINMAXINFO& info);

}  // namespace kv::ui
