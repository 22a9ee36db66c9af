// The editor's status bar texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kv {

// Panel 1, from the caret's 0-based line and column.
std::string CursorPositionText(std::int32_t cursorLine, std::int32_t cursorCol);
// Panel 2.
std::string ModifiedText(bool modified);
// Panel 1 after Replace All, until the caret next moves.
std::string ReplacedCountText(std::size_t count);

}  // namespace kv
