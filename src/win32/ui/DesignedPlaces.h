// Dialogs laid out in pixels: a resource's dialog units depend on the font
// the system has, so such a dialog puts its controls at their designed
// places when it starts.
#pragma once

#include <span>

#include "win32/host/WinApi.h"

namespace kv::ui {

struct ControlPlace {
    int Id;
    int Left, Top, Width, Height;
};

// Moves each control to its place and gives the dialog that client size,
// centred on the screen.
void PlaceAsDesigned(HWND dialog, std::span<const ControlPlace> places, int clientWidth,
                     int clientHeight);

}  // namespace kv::ui
