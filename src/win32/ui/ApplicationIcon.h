// The program's icon, for its windows' classes and the script's pictures.
#pragma once

#include "win32/host/WinApi.h"

namespace kv::ui {

// The icon of this program's resources, or the system's application icon
// for a program built without one. Shared: never destroyed.
HICON ApplicationIcon();

}  // namespace kv::ui
