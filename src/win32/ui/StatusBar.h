// A status bar at the bottom of its parent window.
#pragma once

#include "win32/host/WinApi.h"

namespace kv::ui {

// Lets the status bar take its place along the parent's bottom edge after
// the parent was sized; returns the height of the client area above it.
int PlaceStatusBar(HWND parent, HWND statusBar);

}  // namespace kv::ui
