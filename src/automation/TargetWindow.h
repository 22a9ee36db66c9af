// Finding the top-level window that WINDOW, @WINEXISTS and @WINPOS name, and
// the WINDOW actions on it.
#pragma once

#include <cstdint>
#include <string>

#include "host/SystemTypes.h"

namespace kv {

// "#" and a class name, or an exact title (case ignored); 0 when there is no
// such top-level window or the text is empty.
WindowHandle FindTargetWindow(const std::string& text);

// The window the last WINDOW action found (0 for none); while keys are being
// sent, the window that has the keyboard focus. Kept between statements.
WindowHandle& LastTargetWindow();

enum class WindowAction { Activate, Maximize, Iconize, Normal, OnTop, Close, Hide };

// Finds the window, keeps it in LastTargetWindow and, when there is one,
// performs the action; true when the window was found.
bool ShowTargetWindow(const std::string& text, WindowAction action);

// The place POSITION gives a window now at current: a width or height above
// 0, and a top or left of 0 or more, replace the current one.
WindowPlace NewWindowPlace(const WindowRect& current, std::int32_t top, std::int32_t left,
                           std::int32_t width, std::int32_t height);

// Moves and sizes the window as NewWindowPlace says; false when there is none.
bool MoveTargetWindow(const std::string& text, std::int32_t top, std::int32_t left,
                      std::int32_t width, std::int32_t height);

}  // namespace kv
