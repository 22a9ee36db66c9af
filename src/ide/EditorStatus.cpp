#include "ide/EditorStatus.h"

namespace kv {

std::string CursorPositionText(std::int32_t cursorLine, std::int32_t cursorCol) {
    return "  Line: " + std::to_string(static_cast<std::int64_t>(cursorLine) + 1) +
           "  Col: " + std::to_string(static_cast<std::int64_t>(cursorCol) + 1);
}

std::string ModifiedText(bool modified) { return modified ? "  Modified" : ""; }

std::string ReplacedCountText(std::size_t count) { return "  " + std::to_string(count) + " replaced"; }

}  // namespace kv
