// The editor's status bar texts.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// Panel 1, from the caret's 0-based line and column.
std::string CursorPositionText(std::int32_t cursorLine, std::int32_t cursorCol);
// Panel 2.
std::string ModifiedText(bool modified);

}  // namespace kv
