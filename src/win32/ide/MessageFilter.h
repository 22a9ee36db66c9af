// The environment's message filter, for every pump of the program: the
// application's own loop and the engine's (ProcessMessages, Delay, WAIT).
#pragma once

#include "win32/host/WinApi.h"

namespace kv {

class TMainWin;

// The find-and-replace dialog's keys, and the accelerators while the main
// window, the editor or the debug window is active (so that F8 steps on
// while the variables are watched; a script dialog's keys stay its own),
// and the menu keys of the editor and the debug window, which open the main
// window's menus. True when the message was taken.
bool FilterEnvironmentMessage(TMainWin& main, MSG& message);

}  // namespace kv
