// Dialogs laid out in pixels: a resource's dialog units depend on the font
// the system has, so such a dialog puts its controls at their designed
// places, scaled to the screen's pixels per inch, when it starts.
#pragma once

#include <span>

#include "win32/host/WinApi.h"

namespace kv::ui {

struct ControlPlace {
    int Id;
    int Left, Top, Width, Height;
};

// Moves each control to its place and gives the dialog that client size,
// centred on the screen; places and sizes are at 96 pixels per inch.
void PlaceAsDesigned(HWND dialog, std::span<const ControlPlace> places, int clientWidth,
                     int clientHeight);

}  // namespace kv::ui
