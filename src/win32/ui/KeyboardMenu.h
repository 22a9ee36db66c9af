// Windows whose menus live in another window's menu bar: Alt, Alt+letter and
// F10 in them open that bar, as they would in a window of its own, and they
// maximize below it, so that the menus and the toolbar stay in reach.
#pragma once

#include <optional>

#include "win32/host/WinApi.h"

namespace kv::ui {

// The SC_KEYMENU argument a key message stands for, as the system's default
// handling would send it: the letter of Alt+letter, 0 for F10 and for Alt
// pressed and released alone. Nothing for other messages and for Alt+Space
// (the window's own system menu). Reads every key message, to tell Alt alone.
std::optional<LPARAM> KeyboardMenuKey(const MSG& message);

// For WM_GETMINMAXINFO of window: maximized, it fills the work area below
// menuWindow.
void MaximizeBelow(HWND menuWindow, HWND window, MINMAXINFO& info);

}  // namespace kv::ui
