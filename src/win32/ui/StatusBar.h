// A status bar at the bottom of its parent window.
#pragma once

#include <span>

#include "win32/host/WinApi.h"

namespace kv::ui {

// Lets the status bar take its place along the parent's bottom edge after
// the parent was sized; returns the height of the client area above it.
int PlaceStatusBar(HWND parent, HWND statusBar);
// Divides the bar into panels ending at these designed offsets (pixels at 96
// pixels per inch), scaled to the screen's.
void SetStatusPanels(HWND statusBar, std::span<const int> designedEnds);

}  // namespace kv::ui
