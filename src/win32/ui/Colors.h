// Colours as the settings and the script's styles keep them.
#pragma once

#include <cstdint>

#include "win32/host/WinApi.h"

namespace kv::ui {

// A kept colour: 0x00BBGGRR, or a system colour, 0x80 in the top byte and
// the colour's index in the low byte.
COLORREF ColorOf(std::uint32_t kept);

}  // namespace kv::ui
