// What the script dialog's window reports: each handler stores the event text
// (and the click or drop details) for the script to read.
#pragma once

#include <cstdint>

namespace kv {

enum class MouseButton { Left, Right, Middle };

void ButtonClickEvent(std::int32_t position);
void MenuClickEvent(std::int32_t position);
void TaskIconClickEvent(std::int32_t position);
// x and y in the control's own pixels.
void MouseClickEvent(std::int32_t position, MouseButton button, std::int32_t x, std::int32_t y);
// The focus left a combo box: a new text becomes its first item.
void ComboExitEvent(std::int32_t position);
// Files were dropped on the window; the drop is the script's until LIST reads it.
void FilesDroppedEvent(std::uintptr_t drop);

}  // namespace kv
