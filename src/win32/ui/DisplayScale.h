// Designed sizes are pixels at 96 pixels per inch; the programs are aware of
// the system's scaling (their manifest says so) and scale every designed
// place, size and pixel font by the screen's pixels per inch.
#pragma once

#include "win32/host/WinApi.h"

namespace kv::ui {

// The screen's pixels per logical inch.
int ScreenPixelsPerInch();
// A designed length, in pixels at 96 pixels per inch, at the screen's.
int Scaled(int designed);
// A window's designed outer rectangle, scaled, and cut and moved where
// needed to lie within the screen's work area.
RECT ScaledFrame(int left, int top, int width, int height);

}  // namespace kv::ui
