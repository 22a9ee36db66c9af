// The environment's message filter, for every pump of the program: the
// application's own loop and the engine's (ProcessMessages, Delay, WAIT).
#pragma once

#include "win32/host/WinApi.h"

namespace kv {

class TMainWin;

// The find-and-replace dialog's keys, and the accelerators while the main
// window or the editor is active (a script dialog's or the debug window's
// keys stay theirs). True when the message was taken.
bool FilterEnvironmentMessage(TMainWin& main, MSG& message);

}  // namespace kv
