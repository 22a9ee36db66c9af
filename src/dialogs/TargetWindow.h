// Finding the top-level window that WINDOW, @WINEXISTS and @WINPOS name.
#pragma once

#include <string>

#include "host/SystemTypes.h"

namespace kv {

// "#" and a class name, or an exact title (case ignored); 0 when there is no
// such top-level window or the text is empty.
WindowHandle FindTargetWindow(const std::string& text);

}  // namespace kv
