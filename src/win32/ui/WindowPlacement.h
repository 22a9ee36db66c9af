// A window's place and state kept in the settings store between sessions.
#pragma once

#include <string>

#include "win32/host/WinApi.h"

namespace kv {

// Gives the window its stored state and, in the normal state, its stored
// position (and size); true when a placement was stored. A hidden window
// stays hidden and shows in the restored state when it is shown.
bool LoadPlacement(const std::string& section, HWND window, bool withSize);
// Stores the window's state and, in the normal state, its position (and size).
void SavePlacement(const std::string& section, HWND window, bool withSize);

}  // namespace kv
