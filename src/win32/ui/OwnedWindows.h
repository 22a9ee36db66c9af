// Windows keeps the windows a window owns above it. Under Wine's virtual
// desktop the display driver raises a window that takes the focus on its own,
// over the windows it owns (the find dialog under the editor a click went
// to): once the activation has run its course, they are put back above it.
#pragma once

#include "win32/host/WinApi.h"

namespace kv::ui {

// For a window procedure, before its own handling: on activation the window
// asks itself to put its owned windows back above it; true when the message
// was that request, which this has handled.
bool KeepOwnedWindowsAbove(HWND window, UINT message, WPARAM wParam);

}  // namespace kv::ui
